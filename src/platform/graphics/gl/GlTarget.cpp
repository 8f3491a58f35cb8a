// The GL context, the back buffer and presenting it.
#include "platform/graphics/gl/GlTarget.h"

#include "platform/WindowSystem.h"
#include "platform/sdl/SdlWindow.h"

#include <cstring>
#include <set>

namespace {

// One device per window: a second context would fight the first for it.
std::set<HWND>& WindowsInUse()
{
    static std::set<HWND> windows;
    return windows;
}

} // namespace

GlTarget::~GlTarget() { Close(); }

HRESULT GlTarget::Open(const D3DPRESENT_PARAMETERS& parameters)
{
    sdlWindow_ = GetSdlWindow(parameters.hDeviceWindow);
    if (!sdlWindow_ || WindowsInUse().count(parameters.hDeviceWindow))
        return D3DERR_INVALIDCALL;
    context_ = SDL_GL_CreateContext(sdlWindow_);
    if (!context_)
        return D3DERR_NOTAVAILABLE;
    if (SDL_GL_MakeCurrent(sdlWindow_, context_) != 0) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
        return D3DERR_NOTAVAILABLE;
    }
    window_ = parameters.hDeviceWindow;
    WindowsInUse().insert(window_);
    glGetError(); // a fresh context may hold an error from its making
    s3tc_ = HasGlExtension("GL_EXT_texture_compression_s3tc");
    fences_ = HasGlExtension("GL_ARB_sync");
    glGetError();
    SDL_GL_SetSwapInterval(parameters.FullScreen_PresentationInterval == D3DPRESENT_INTERVAL_IMMEDIATE ? 0 : 1);
    return Configure(parameters);
}

HRESULT GlTarget::Configure(const D3DPRESENT_PARAMETERS& parameters)
{
    width_ = parameters.BackBufferWidth;
    height_ = parameters.BackBufferHeight;
    keepsAlpha_ = parameters.BackBufferFormat == D3DFMT_A8R8G8B8 || parameters.BackBufferFormat == D3DFMT_A1R5G5B5;
    depth16_ = parameters.EnableAutoDepthStencil && parameters.AutoDepthStencilFormat == D3DFMT_D16;
    DropFramebuffer();
    return NeedsFramebuffer() ? MakeFramebuffer() : D3D_OK;
}

bool GlTarget::NeedsFramebuffer() const
{
    // A full-screen window's real size arrives when the desktop gets round
    // to it, maybe only after this: it always gets the framebuffer, and each
    // present scales to the size the window has then.
    if (window_ && window_->fullScreen)
        return true;
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GL_GetDrawableSize(sdlWindow_, &drawableWidth, &drawableHeight);
    return UINT(drawableWidth) != width_ || UINT(drawableHeight) != height_;
}

HRESULT GlTarget::MakeFramebuffer()
{
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, keepsAlpha_ ? GL_RGBA8 : GL_RGB8, GLsizei(width_), GLsizei(height_));
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, depth16_ ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8, GLsizei(width_),
                          GLsizei(height_));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (!depth16_)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        DropFramebuffer();
        return D3DERR_OUTOFVIDEOMEMORY;
    }
    return D3D_OK;
}

void GlTarget::DropFramebuffer()
{
    if (!framebuffer_)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
}

void GlTarget::LimitFramesAhead()
{
    if (!fences_) {
        glFinish();
        return;
    }
    if (lastFrame_)
        glClientWaitSync(lastFrame_, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    DropFrameFence();
    lastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

void GlTarget::DropFrameFence()
{
    if (lastFrame_)
        glDeleteSync(lastFrame_);
    lastFrame_ = nullptr;
}

void GlTarget::Close()
{
    if (!context_)
        return;
    DropFrameFence();
    DropFramebuffer();
    SDL_GL_MakeCurrent(sdlWindow_, nullptr);
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    WindowsInUse().erase(window_);
    window_ = nullptr;
}

HRESULT GlTarget::Present()
{
    if (framebuffer_ && window_) {
        // Scale the back buffer into the window where the mouse mapping
        // expects it, with black around it.
        const ViewportRect shown = CurrentWindowSystem().Viewport(*window_);
        int windowWidth = 0;
        int windowHeight = 0;
        SDL_GL_GetDrawableSize(sdlWindow_, &windowWidth, &windowHeight);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const int top = windowHeight - shown.y - shown.height; // GL rows count from the bottom
        glBlitFramebuffer(0, 0, GLint(width_), GLint(height_), shown.x, top, shown.x + shown.width, top + shown.height,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
        if (scissor)
            glEnable(GL_SCISSOR_TEST);
        SDL_GL_SwapWindow(sdlWindow_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    } else {
        SDL_GL_SwapWindow(sdlWindow_);
        // The window no longer has the back buffer's size: from the next
        // frame on the picture is drawn aside and scaled into it.
        if (window_ && NeedsFramebuffer())
            MakeFramebuffer();
    }
    LimitFramesAhead();
    CheckGlErrors("present");
    return D3D_OK;
}

HRESULT GlTarget::Read(std::vector<DWORD>* pixels, UINT* width, UINT* height)
{
    std::vector<DWORD> rows(std::size_t(width_) * height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    if (!framebuffer_)
        glReadBuffer(GL_BACK);
    glReadPixels(0, 0, GLsizei(width_), GLsizei(height_), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
    // GL gives the bottom row first.
    pixels->resize(rows.size());
    for (UINT y = 0; y < height_; ++y)
        std::memcpy(pixels->data() + std::size_t(y) * width_, rows.data() + std::size_t(height_ - 1 - y) * width_,
                    width_ * sizeof(DWORD));
    // The window's own buffer may keep alpha that the format has not.
    if (!keepsAlpha_)
        for (DWORD& pixel : *pixels)
            pixel |= 0xFF000000;
    *width = width_;
    *height = height_;
    CheckGlErrors("read back");
    return D3D_OK;
}
