#pragma once
// Hands a drawn picture to GTK.
#include "uninstall/core/Pictures.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

// A new pixbuf with its own copy of the pixels; the caller owns the reference.
GdkPixbuf* PixbufFromPicture(const Picture& picture);
