#pragma once
// What is bound in the GL context right now, so that binds that change
// nothing are skipped, and so that uploads can borrow a binding and put
// back what was there.
#include "platform/graphics/Enums.h"
#include "platform/graphics/gl/GlApi.h"

class GlBindings {
public:
    void ActiveUnit(DWORD unit);
    void BindTexture(DWORD unit, GLuint name);
    GLuint BoundTexture(DWORD unit) const { return textures_[unit]; }
    void BindArrayBuffer(GLuint name);
    void BindElementBuffer(GLuint name);
    // Forget a name that GL just deleted (GL unbinds it itself).
    void Forget(GLuint textureName);
    void ForgetBuffer(GLuint bufferName);
    // Binds a texture for an upload on the active unit; Restore puts the
    // previous one back.
    GLuint BorrowTextureUnit(GLuint name);
    void RestoreTextureUnit(GLuint previous);

private:
    DWORD activeUnit_ = 0;
    GLuint textures_[MAX_TEXTURE_STAGES]{};
    GLuint arrayBuffer_ = 0;
    GLuint elementBuffer_ = 0;
};
