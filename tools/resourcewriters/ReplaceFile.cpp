/*
 * Wraps WriteFileAtomically and gives a reason naming the path when it fails.
 */
#include "tools/resourcewriters/ReplaceFile.h"

#include "platform/Files.h"

bool ReplaceFile(std::string_view path, const std::string& bytes, std::string& error)
{
    if (WriteFileAtomically(path, bytes.data(), bytes.size()))
        return true;
    error = "cannot write " + std::string(path);
    return false;
}
