#pragma once
// The game's small log: one line a message, "floebound: level subsystem:
// text", on standard error. Errors and warnings are written unless the level
// is lowered; the tests keep it silent unless they listen.
#include <string>

enum class LogLevel { Silent = 0, Error = 1, Warning = 2, Info = 3, Debug = 4 };

// Messages above `level` are dropped; Warning unless set.
void SetLogLevel(LogLevel level);
LogLevel CurrentLogLevel();

// Receives every message that passes the level instead of standard error;
// nullptr writes to standard error again.
using LogSink = void (*)(LogLevel level, const char* subsystem, const std::string& text);
void SetLogSink(LogSink sink);

void Log(LogLevel level, const char* subsystem, const char* format, ...) __attribute__((format(printf, 3, 4)));

const char* LogLevelName(LogLevel level);
