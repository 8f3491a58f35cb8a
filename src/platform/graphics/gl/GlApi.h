#pragma once
// OpenGL 2.1 with the extensions the backend uses, called directly: Mesa's
// libGL exports them all.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>

// Reports GL errors raised since the last check (debug builds only).
void CheckGlErrors(const char* where);
// Whether the current context offers the named extension.
bool HasGlExtension(const char* name);
