/*
 * Filters messages by a global level, formats each into a fixed buffer and hands it to the
 * installed sink or to standard error. A mutex keeps lines from different threads whole. The level
 * and sink are atomics, so they can be changed while another thread logs.
 */
#include "platform/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

std::atomic<LogLevel> logLevel{LogLevel::Warning};
std::atomic<LogSink> logSink{nullptr};
// Keeps the lines of the main and the music thread apart.
std::mutex logMutex;

} // namespace

void SetLogLevel(LogLevel level) { logLevel = level; }

LogLevel CurrentLogLevel() { return logLevel; }

void SetLogSink(LogSink sink) { logSink = sink; }

const char* LogLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Error: return "error";
    case LogLevel::Warning: return "warning";
    case LogLevel::Info: return "info";
    case LogLevel::Debug: return "debug";
    default: return "silent";
    }
}

void Log(LogLevel level, const char* subsystem, const char* format, ...)
{
    // Relies on the enum's order. A Silent message is never written, and a Silent level drops
    // everything.
    if (level == LogLevel::Silent || level > logLevel.load())
        return;
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    // Text longer than 511 characters is cut off.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);

    const std::lock_guard lock(logMutex);
    if (const LogSink sink = logSink.load())
        sink(level, subsystem, text);
    else
        std::fprintf(stderr, "floebound: %s %s: %s\n", LogLevelName(level), subsystem, text);
}
