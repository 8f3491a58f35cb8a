/*
 * Runs the uninstaller and returns its exit code to the system.
 */
#include "uninstall/UninstallApp.h"

int main(int argc, char** argv)
{
    CUninstallApp app;
    return app.Run(argc, argv);
}
