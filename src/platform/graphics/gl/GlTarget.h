#pragma once
// Where the GL backend draws: a GL context on the game window, drawing
// straight into it when the back buffer has the window's size, otherwise
// into a framebuffer of back-buffer size that Present scales into the
// window with its aspect kept. A window that changes size later (resized,
// switched to full screen) gets that framebuffer from the next frame on.
#include "platform/graphics/Structs.h"
#include "platform/graphics/Result.h"
#include "platform/graphics/gl/GlApi.h"

#include <SDL.h>

#include <vector>

class GlTarget {
public:
    ~GlTarget();
    HRESULT Open(const D3DPRESENT_PARAMETERS& parameters);
    // A new back-buffer size (also part of Open).
    HRESULT Configure(const D3DPRESENT_PARAMETERS& parameters);
    void Close();
    HRESULT Present();
    HRESULT Read(std::vector<DWORD>* pixels, UINT* width, UINT* height);
    UINT Width() const { return width_; }
    UINT Height() const { return height_; }
    bool TakesCompressedTextures() const { return s3tc_; }
    // Whether the back buffer's format keeps alpha; without it destination
    // alpha reads as 1.
    bool KeepsAlpha() const { return keepsAlpha_; }

private:
    // Whether the window differs from the back buffer, or may (full screen).
    bool NeedsFramebuffer() const;
    HRESULT MakeFramebuffer();
    void DropFramebuffer();
    // Lets the drawing run at most one frame ahead of the rasteriser, as a
    // swap chain would: a surface whose swap neither flushes nor waits (an
    // off-screen one) would otherwise queue every frame's commands and
    // vertices without bound.
    void LimitFramesAhead();
    void DropFrameFence();

    HWND window_ = nullptr;
    SDL_Window* sdlWindow_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    GLsync lastFrame_ = nullptr; // the fence after the previous frame
    bool fences_ = false;
    UINT width_ = 0;
    UINT height_ = 0;
    bool s3tc_ = false;
    bool keepsAlpha_ = false;
    bool depth16_ = false;
};
