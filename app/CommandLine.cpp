#include "app/CommandLine.h"

#include <cstdio>

CommandLine ParseCommandLine(const char* text)
{
    int first = 1;
    int second = 1;
    const int read = text ? std::sscanf(text, "%d %d", &first, &second) : 0;
    CommandLine result;
    // A lone number sets full screen only; the board needs both numbers.
    result.fullScreen = first;
    if (read == 2)
        result.firstLevel = second;
    return result;
}
