/*
 * Installs one CSS provider for the default screen at application priority, so its font and tight
 * button padding reach every window made afterwards.
 */
#include "uninstall/DialogStyle.h"

#include <gtk/gtk.h>

namespace {

constexpr const char* dialogCss = "* { font-family: Arial, \"Liberation Sans\", Arimo, sans-serif; font-size: 11px; }\n"
                                  "button { padding: 0 2px; min-height: 0; min-width: 0; }\n";

}

void ApplyDialogFont()
{
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, dialogCss, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The screen keeps its own reference, so the style stays in force.
    g_object_unref(provider);
}
