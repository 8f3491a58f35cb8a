#pragma once
// The uninstaller program: shows the dialog, or with "--unattended" removes
// the game at once and prints the message instead (for scripts and tests).
// Either way a folder that is not an installation is refused first.

class CUninstallApp {
public:
    // Returns the program's exit code: 0 when nothing failed.
    int Run(int argc, char** argv);

private:
    int RunUnattended();
    int RunDialog(int& argc, char**& argv);
};
