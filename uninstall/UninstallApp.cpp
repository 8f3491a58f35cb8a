/*
 * Runs the uninstaller in one of two ways. With --unattended alone it runs without a window and
 * prints each progress line to stdout. With no arguments it opens the GTK dialog. Any other
 * arguments print the usage and exit with 2.
 */
#include "uninstall/UninstallApp.h"

#include "uninstall/UninstallDialog.h"
#include "uninstall/core/LanguageFile.h"
#include "uninstall/core/Uninstall.h"

#include <cstdio>
#include <cstring>
#include <gtk/gtk.h>
#include <string>

int CUninstallApp::Run(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--unattended") == 0)
        return RunUnattended();
    if (argc > 1) {
        std::fprintf(stderr, "usage: %s [--unattended]\n", argv[0]);
        return 2;
    }
    return RunDialog(argc, argv);
}

int CUninstallApp::RunUnattended()
{
    UninstallPaths paths{RunningProgramFolder(), std::string()};
    // The language number is read from the game folder, and each message is flushed at once so
    // progress shows while the removal is under way.
    const bool done = UninstallGame(paths, ReadLanguageNumber(paths.gameFolder), [](std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    return done ? 0 : 1;
}

int CUninstallApp::RunDialog(int& argc, char**& argv)
{
    // Unlike gtk_init, gtk_init_check returns false when no display can be opened, so the program
    // exits with 1 here.
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    CUninstallDialog dialog(RunningProgramFolder());
    // The exit status is 0 whatever happened in the dialog.
    dialog.DoModal();
    return 0;
}
