/*
 * Finds the OpenGL version a context reports, using a hidden 16×16 window and asking for a
 * compatibility context of version 1.0 so that any driver can answer. Both outputs start at 0. The
 * context and the window are destroyed before returning whenever they were created.
 */
#include "platform/GraphicsProbe.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL_opengl.h>

#include <cstdio>

bool QueryOpenGLVersion(int* major, int* minor)
{
    *major = 0;
    *minor = 0;
    if (!EnsureSdlVideo())
        return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window)
        return false;
    bool found = false;
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        // A string such as "2.1 Mesa" gives 2 and 1, while a null string or one without two
        // numbers makes the result false.
        found = version && std::sscanf(version, "%d.%d", major, minor) == 2;
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(window);
    return found;
}
