/*
 * Builds the uninstaller's window by hand in a GtkFixed, sizing every control from dialog units
 * measured in the font in use. It then runs a nested GTK main loop until the uninstall button, the
 * cancel button, Escape or the close box ends it. DoModal creates the widgets and connects
 * signals, PlaceControls positions them, and OnInitDialog fills in icons, picture and the texts of
 * the language read from the game folder. Static handlers cast their user data back to the dialog.
 * Closing only hides the window; the destructor frees it.
 */
#include "uninstall/UninstallDialog.h"

#include "uninstall/MessageBox.h"
#include "uninstall/PixbufFromPicture.h"
#include "uninstall/core/DialogLayout.h"
#include "uninstall/core/LanguageFile.h"
#include "uninstall/core/Texts.h"

#include <algorithm>
#include <string>

namespace {

// Measures the dialog font the way dialog units are defined.
DialogBaseUnits MeasureBaseUnits(GtkWidget* widget)
{
    // The width of the 52 letters gives the average character width; the height is ascent plus
    // descent, rounded to pixels.
    PangoLayout* layout = gtk_widget_create_pango_layout(widget, dialogFontAlphabet);
    int alphabetWidth = 0;
    pango_layout_get_pixel_size(layout, &alphabetWidth, nullptr);
    PangoContext* context = pango_layout_get_context(layout);
    PangoFontMetrics* metrics = pango_context_get_metrics(context, pango_context_get_font_description(context),
                                                          nullptr);
    const int height = PANGO_PIXELS(pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics));
    pango_font_metrics_unref(metrics);
    g_object_unref(layout);
    return BaseUnitsFromFont(alphabetWidth, height);
}

void Place(GtkWidget* layout, GtkWidget* control, const DialogRect& rect, DialogBaseUnits units)
{
    const DialogRect pixels = DialogUnitsToPixels(rect, units);
    gtk_widget_set_size_request(control, pixels.width, pixels.height);
    gtk_fixed_put(GTK_FIXED(layout), control, pixels.x, pixels.y);
}

// A label that asks for no more width than its control's: the fixed layout
// would otherwise grow to the width of the whole text on one line.
void KeepLabelInControl(GtkLabel* label) { gtk_label_set_max_width_chars(label, 1); }

// A text wider than the button is cut short instead of widening it.
void SetButtonText(GtkWidget* button, std::string_view text)
{
    // The label exists only once gtk_button_set_label has made it, so it is fetched afterwards.
    gtk_button_set_label(GTK_BUTTON(button), std::string(text).c_str());
    GtkLabel* label = GTK_LABEL(gtk_bin_get_child(GTK_BIN(button)));
    gtk_label_set_ellipsize(label, PANGO_ELLIPSIZE_END);
    KeepLabelInControl(label);
}

} // namespace

CUninstallDialog::CUninstallDialog(std::string gameFolder, InstallManifest manifest) : manifest_(std::move(manifest))
{
    paths_.gameFolder = std::move(gameFolder);
}

// Both pointers stay null when DoModal never ran.
CUninstallDialog::~CUninstallDialog()
{
    if (window_)
        gtk_widget_destroy(window_);
    if (pictureBitmap_)
        g_object_unref(pictureBitmap_);
}

int CUninstallDialog::DoModal()
{
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_type_hint(GTK_WINDOW(window_), GDK_WINDOW_TYPE_HINT_DIALOG);
    gtk_window_set_resizable(GTK_WINDOW(window_), FALSE);
    gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
    // Closing the window and pressing Escape both end as Cancel.
    g_signal_connect(window_, "delete-event", G_CALLBACK(OnDeleteEvent), this);
    g_signal_connect(window_, "key-press-event", G_CALLBACK(OnKeyPress), this);

    layout_ = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(window_), layout_);
    picture_ = gtk_drawing_area_new();
    g_signal_connect(picture_, "draw", G_CALLBACK(OnDrawPicture), this);
    prompt_ = gtk_label_new("...");
    gtk_label_set_line_wrap(GTK_LABEL(prompt_), TRUE);
    gtk_label_set_justify(GTK_LABEL(prompt_), GTK_JUSTIFY_CENTER);
    gtk_label_set_xalign(GTK_LABEL(prompt_), 0.5f);
    gtk_label_set_yalign(GTK_LABEL(prompt_), 0.0f);
    KeepLabelInControl(GTK_LABEL(prompt_));
    uninstallButton_ = gtk_button_new();
    cancelButton_ = gtk_button_new();
    // The unary + turns each capture-free lambda into a plain function pointer for G_CALLBACK; the
    // swapped connect passes this as its only argument.
    g_signal_connect_swapped(uninstallButton_, "clicked", G_CALLBACK(+[](CUninstallDialog* self) { self->OnOK(); }),
                             this);
    g_signal_connect_swapped(cancelButton_, "clicked", G_CALLBACK(+[](CUninstallDialog* self) { self->OnCancel(); }),
                             this);
    // Measuring the font needs the window to exist, and OnInitDialog fills controls that are
    // already placed.
    PlaceControls();
    OnInitDialog();

    gtk_widget_show_all(window_);
    gtk_widget_grab_focus(uninstallButton_);
    // Blocks until EndDialog quits the loop.
    gtk_main();
    return result_;
}

void CUninstallDialog::PlaceControls()
{
    // Example: a 312-pixel alphabet and a 13-pixel font give units 6 × 13, so the 267 × 117 dialog
    // becomes 401 × 190 pixels.
    const DialogBaseUnits units = MeasureBaseUnits(window_);
    const DialogRect client = DialogUnitsToPixels(dialogRect, units);
    gtk_widget_set_size_request(layout_, client.width, client.height);
    Place(layout_, uninstallButton_, uninstallButtonRect, units);
    Place(layout_, cancelButton_, cancelButtonRect, units);
    Place(layout_, prompt_, promptRect, units);
    Place(layout_, picture_, pictureRect, units);
    // GTK accepts only a widget that can be default as the window's default, so the flag is set
    // first.
    gtk_widget_set_can_default(uninstallButton_, TRUE);
    gtk_window_set_default(GTK_WINDOW(window_), uninstallButton_);
}

void CUninstallDialog::OnInitDialog()
{
    GList* icons = nullptr;
    // The window takes its own references to the icons, so the list and its pixbufs are released
    // right after.
    for (int size : {32, 16})
        icons = g_list_append(icons, PixbufFromPicture(DrawIcon(size)));
    gtk_window_set_icon_list(GTK_WINDOW(window_), icons);
    g_list_free_full(icons, g_object_unref);
    pictureBitmap_ = PixbufFromPicture(DrawDialogPicture());

    // The same number picks the language of the removal's messages in OnOK.
    languageNumber_ = ReadLanguageNumber(paths_.gameFolder);
    gtk_window_set_title(GTK_WINDOW(window_), std::string(titleTexts[languageNumber_]).c_str());
    gtk_label_set_text(GTK_LABEL(prompt_), std::string(promptTexts[languageNumber_]).c_str());
    SetButtonText(uninstallButton_, uninstallTexts[languageNumber_]);
    SetButtonText(cancelButton_, cancelTexts[languageNumber_]);
}

void CUninstallDialog::OnOK()
{
    UninstallGame(paths_, manifest_, languageNumber_,
                  [this](std::string_view text) { ShowMessageBox(GTK_WINDOW(window_), text); });
    EndDialog(IDOK);
}

void CUninstallDialog::OnCancel() { EndDialog(IDCANCEL); }

void CUninstallDialog::EndDialog(int result)
{
    result_ = result;
    gtk_widget_hide(window_);
    gtk_main_quit();
}

gboolean CUninstallDialog::OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer self)
{
    static_cast<CUninstallDialog*>(self)->OnCancel();
    // TRUE keeps GTK from destroying the window itself.
    return TRUE;
}

gboolean CUninstallDialog::OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer self)
{
    // Other keys go on to normal handling.
    if (event->keyval != GDK_KEY_Escape)
        return FALSE;
    static_cast<CUninstallDialog*>(self)->OnCancel();
    return TRUE;
}

// The 200 x 200 picture scaled to fit its control with its shape kept.
gboolean CUninstallDialog::OnDrawPicture(GtkWidget* widget, cairo_t* cr, gpointer self)
{
    GdkPixbuf* bitmap = static_cast<CUninstallDialog*>(self)->pictureBitmap_;
    const double width = gtk_widget_get_allocated_width(widget);
    const double height = gtk_widget_get_allocated_height(widget);
    // Example: a 166 × 180 control and the 200-pixel picture give scale 0.83, so a 166-pixel
    // square is drawn, moved down by 7.
    const double scale = std::min(width / pictureSize, height / pictureSize);
    cairo_translate(cr, (width - pictureSize * scale) / 2, (height - pictureSize * scale) / 2);
    cairo_scale(cr, scale, scale);
    gdk_cairo_set_source_pixbuf(cr, bitmap, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    return TRUE;
}
