#pragma once
// Listens to the game's log while it lives, at every level; one at a time.
// Header only, so suites that do not link the game need not link the log.
#include "platform/Log.h"

#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture() : previousLevel_(CurrentLogLevel())
    {
        Lines().clear();
        SetLogLevel(LogLevel::Debug);
        SetLogSink(&Record);
    }
    ~LogCapture()
    {
        SetLogSink(nullptr);
        SetLogLevel(previousLevel_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // One line a message: "level subsystem: text".
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> lines;
        return lines;
    }

private:
    static void Record(LogLevel level, const char* subsystem, const std::string& text)
    {
        Lines().push_back(std::string(LogLevelName(level)) + " " + subsystem + ": " + text);
    }

    LogLevel previousLevel_;
};
