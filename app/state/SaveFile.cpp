#include "app/state/SaveFile.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <cerrno>
#include <cstring>

bool WriteSaveFile(const char* name, const std::string& bytes)
{
    errno = 0;
    if (WriteFileAtomically(name, bytes.data(), bytes.size()))
        return true;
    Log(LogLevel::Error, "save", "cannot write \"%s\": %s", name, errno ? std::strerror(errno) : "unknown error");
    return false;
}
