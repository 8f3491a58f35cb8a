/*
 * Picks the mode from the command line; both modes read the language number and check the
 * installation in the program's own folder before removing anything. Messages go to standard
 * output in the unattended mode and to message boxes otherwise.
 */
#include "uninstall/UninstallApp.h"

#include "uninstall/DialogStyle.h"
#include "uninstall/MessageBox.h"
#include "uninstall/UninstallDialog.h"
#include "uninstall/core/LanguageFile.h"
#include "uninstall/core/Uninstall.h"

#include <cstdio>
#include <cstring>
#include <gtk/gtk.h>
#include <string>

int CUninstallApp::Run(int argc, char** argv)
{
    // Only the single argument "--unattended" selects it; any other argument, or more than one, is
    // a usage error with exit code 2.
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
    // Each message is flushed at once, so a script reading the output sees it before the run ends.
    const auto print = [](std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    UninstallPaths paths{RunningProgramFolder(), std::string()};
    const int languageNumber = ReadLanguageNumber(paths.gameFolder);
    const std::optional<InstallManifest> manifest = CheckInstallation(paths.gameFolder, languageNumber, print);
    // Exit code 1 when the folder was refused or the removal reported failure.
    return manifest && UninstallGame(paths, *manifest, languageNumber, print) ? 0 : 1;
}

int CUninstallApp::RunDialog(int& argc, char**& argv)
{
    // Passed by reference because GTK removes the options it knows from argc and argv.
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    ApplyDialogFont();
    std::string gameFolder = RunningProgramFolder();
    // A folder that is not an installation is refused before anything is asked.
    std::optional<InstallManifest> manifest = CheckInstallation(gameFolder, ReadLanguageNumber(gameFolder),
                                                                [](std::string_view text) {
                                                                    ShowMessageBox(nullptr, text);
                                                                });
    if (!manifest)
        return 1;
    CUninstallDialog dialog(std::move(gameFolder), std::move(*manifest));
    dialog.DoModal();
    return 0;
}
