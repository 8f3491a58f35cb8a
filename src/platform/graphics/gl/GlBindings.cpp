// Binding shadow of the GL context.
#include "platform/graphics/gl/GlBindings.h"

#include <cstdio>
#include <cstring>

void CheckGlErrors(const char* where)
{
#ifndef NDEBUG
    // In debug builds every queued error is read and printed, as GL can hold several; release
    // builds do nothing.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        std::fprintf(stderr, "GL error 0x%04X after %s\n", error, where);
#else
    (void)where;
#endif
}

bool HasGlExtension(const char* name)
{
    GLint count = 0;
    // Contexts without the GL_NUM_EXTENSIONS query raise an error or leave count at 0, and the
    // code then searches the single extension string instead.
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    if (glGetError() == GL_NO_ERROR && count > 0) {
        for (GLint i = 0; i < count; ++i)
            if (std::strcmp(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i))), name) == 0)
                return true;
        return false;
    }
    const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // The single string lists all names separated by spaces; the name is looked for anywhere in
    // it, and a null string means no extensions.
    return all && std::strstr(all, name) != nullptr;
}

void GlBindings::ActiveUnit(DWORD unit)
{
    // A call for the unit already active does nothing.
    if (unit == activeUnit_)
        return;
    glActiveTexture(GL_TEXTURE0 + unit);
    activeUnit_ = unit;
}

void GlBindings::BindTexture(DWORD unit, GLuint name)
{
    // An unchanged binding skips both the unit switch and the bind; otherwise the bind leaves this
    // unit active.
    if (textures_[unit] == name)
        return;
    ActiveUnit(unit);
    glBindTexture(GL_TEXTURE_2D, name);
    textures_[unit] = name;
}

void GlBindings::BindArrayBuffer(GLuint name)
{
    if (arrayBuffer_ == name)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, name);
    arrayBuffer_ = name;
}

void GlBindings::BindElementBuffer(GLuint name)
{
    if (elementBuffer_ == name)
        return;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
    elementBuffer_ = name;
}

void GlBindings::Forget(GLuint textureName)
{
    // GL unbinds a deleted name itself; clearing it here keeps a later bind of a reused name from
    // being skipped as unchanged.
    for (GLuint& bound : textures_)
        if (bound == textureName)
            bound = 0;
}

void GlBindings::ForgetBuffer(GLuint bufferName)
{
    // Clearing a deleted buffer's name keeps the next bind of that name from being skipped as a
    // bind that changes nothing.
    if (arrayBuffer_ == bufferName)
        arrayBuffer_ = 0;
    if (elementBuffer_ == bufferName)
        elementBuffer_ = 0;
}

GLuint GlBindings::BorrowTextureUnit(GLuint name)
{
    // Borrow and Restore both use whatever unit is active, so the unit must not change between
    // them.
    const GLuint previous = textures_[activeUnit_];
    BindTexture(activeUnit_, name);
    return previous;
}

void GlBindings::RestoreTextureUnit(GLuint previous) { BindTexture(activeUnit_, previous); }
