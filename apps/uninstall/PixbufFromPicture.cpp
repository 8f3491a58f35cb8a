/*
 * Wraps a Picture's RGBA bytes, eight bits a channel with alpha, as a pixbuf whose rows are width
 * × 4 bytes.
 */
#include "uninstall/PixbufFromPicture.h"

GdkPixbuf* PixbufFromPicture(const Picture& picture)
{
    GBytes* bytes = g_bytes_new(picture.rgba.data(), picture.rgba.size());
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, picture.width, picture.height,
                                                  picture.width * 4);
    // The pixbuf holds its own reference to the bytes.
    g_bytes_unref(bytes);
    return pixbuf;
}
