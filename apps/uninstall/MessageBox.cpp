/*
 * Shows one modal message box and blocks until it is dismissed.
 */
#include "uninstall/MessageBox.h"

#include <memory>

void ShowMessageBox(GtkWindow* owner, std::string_view text)
{
    // g_utf8_make_valid takes the length, so the view need not end in a NUL; the copy is freed on
    // return.
    const std::unique_ptr<gchar, decltype(&g_free)> shown(g_utf8_make_valid(text.data(),
                                                                            static_cast<gssize>(text.size())),
                                                          g_free);
    // The text goes through "%s", so a percent sign in it is shown rather than read as a format.
    GtkWidget* box = gtk_message_dialog_new(owner, GTK_DIALOG_MODAL, GTK_MESSAGE_OTHER, GTK_BUTTONS_OK, "%s",
                                            shown.get());
    gtk_window_set_title(GTK_WINDOW(box), "");
    // With no owner to centre on, the box is centred on the screen.
    if (!owner)
        gtk_window_set_position(GTK_WINDOW(box), GTK_WIN_POS_CENTER);
    gtk_dialog_run(GTK_DIALOG(box));
    gtk_widget_destroy(box);
}
