// The game program. Its arguments form the command line "%d %d".
#include "app/Application.h"
#include "app/DataFolder.h"

#include <string>

int main(int argc, char** argv)
{
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    EnterDataFolder();
    return RunGame(commandLine.c_str());
}
