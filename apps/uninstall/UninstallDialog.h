#pragma once
// The uninstaller's one window: a picture, the question, and the buttons to
// uninstall or to leave. Laid out in dialog units of the dialog font.
#include "uninstall/core/Uninstall.h"

#include <gtk/gtk.h>
#include <string>

// Control ids, as the dialog's results and for the prompt text.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDC_PROMPT = 1000;

class CUninstallDialog {
public:
    // `manifest` is the game folder's record of what was installed.
    CUninstallDialog(std::string gameFolder, InstallManifest manifest);
    ~CUninstallDialog();
    CUninstallDialog(const CUninstallDialog&) = delete;
    CUninstallDialog& operator=(const CUninstallDialog&) = delete;

    // Shows the dialog and returns IDOK or IDCANCEL once it has closed.
    int DoModal();

private:
    void OnInitDialog();
    void PlaceControls();
    void OnOK();
    void OnCancel();
    void EndDialog(int result);

    static gboolean OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer self);
    static gboolean OnDrawPicture(GtkWidget* widget, cairo_t* cr, gpointer self);

    UninstallPaths paths_;
    InstallManifest manifest_;
    int languageNumber_ = 0;
    int result_ = IDCANCEL;
    GtkWidget* window_ = nullptr;
    GtkWidget* layout_ = nullptr;
    GtkWidget* picture_ = nullptr;
    GtkWidget* prompt_ = nullptr;          // IDC_PROMPT
    GtkWidget* uninstallButton_ = nullptr; // IDOK
    GtkWidget* cancelButton_ = nullptr;    // IDCANCEL
    GdkPixbuf* pictureBitmap_ = nullptr;
};
