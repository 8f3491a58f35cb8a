// Texture and buffer objects and their uploads.
#include "platform/graphics/gl/GlResources.h"

#include "platform/graphics/PixelFormats.h"

#include <vector>

namespace {

// The three values glTexImage2D takes for a format; compressed formats use only internalFormat and
// leave format and type at 0.
struct GlFormat {
    GLint internalFormat;
    GLenum format;
    GLenum type;
};

// How the texture formats' bytes are handed to GL. Internal formats are
// 8 bits a channel so that no precision is lost on the way.
GlFormat UploadFormat(D3DFORMAT format)
{
    // Packed 16-bit formats are read by GL's packed types, for example A1R5G5B5 through
    // GL_UNSIGNED_SHORT_1_5_5_5_REV with BGRA, where blue sits in the lowest bits and alpha in the
    // top one. Any format not listed is taken as 32-bit ARGB bytes.
    switch (format) {
    case D3DFMT_A8R8G8B8: return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE};
    case D3DFMT_X8R8G8B8: return {GL_RGB8, GL_BGRA, GL_UNSIGNED_BYTE};
    case D3DFMT_R5G6B5: return {GL_RGB8, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case D3DFMT_A1R5G5B5: return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV};
    case D3DFMT_X1R5G5B5: return {GL_RGB8, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV};
    case D3DFMT_A4R4G4B4: return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV};
    case D3DFMT_DXT1: return {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 0, 0};
    case D3DFMT_DXT3: return {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 0, 0};
    case D3DFMT_DXT5: return {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 0, 0};
    default: return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE};
    }
}

} // namespace

GlTexture::GlTexture(GlBindings& bindings, const TextureLayout& layout, bool compressedUploads)
    : bindings_(bindings), layout_(layout), compressedUploads_(compressedUploads)
{
    // The texture is bound only while its parameter is set, and the previous name goes back
    // afterwards. A MAX_LEVEL of levels - 1 (2 for a 3-level texture) stops GL from expecting mips
    // below the last level made.
    glGenTextures(1, &name_);
    const GLuint previous = bindings_.BorrowTextureUnit(name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(layout.levels) - 1);
    bindings_.RestoreTextureUnit(previous);
    // Every level exists from the start, so the texture is complete.
    for (UINT level = 0; level < layout.levels; ++level) {
        const UINT width = MipSize(layout.width, level);
        const UINT height = MipSize(layout.height, level);
        // Each level gets LevelBytes of zeros, so a level the game never fills still has defined
        // contents.
        const std::vector<BYTE> zeros(LevelBytes(layout.format, width, height), 0);
        UploadLevel(level, width, height, zeros.data(), UINT(zeros.size()));
    }
    CheckGlErrors("texture creation");
}

GlTexture::~GlTexture()
{
    // GL may hand this name out again, so bindings_ is told to forget it once it is deleted.
    glDeleteTextures(1, &name_);
    bindings_.Forget(name_);
}

void GlTexture::UploadLevel(UINT level, UINT width, UINT height, const BYTE* data, UINT size)
{
    const GLuint previous = bindings_.BorrowTextureUnit(name_);
    // Three paths. S3TC blocks go to GL as they are when the context takes them; otherwise
    // ReadArgb decodes them to one DWORD a texel, uploaded as BGRA bytes. Uncompressed formats are
    // handed over as UploadFormat describes.
    if (IsCompressed(layout_.format) && compressedUploads_) {
        glCompressedTexImage2D(GL_TEXTURE_2D, GLint(level), UploadFormat(layout_.format).internalFormat, GLsizei(width),
                               GLsizei(height), 0, GLsizei(size), data);
    } else if (IsCompressed(layout_.format)) {
        // One DWORD for each texel of this level, so a 64x64 level needs 4096.
        std::vector<DWORD> argb(std::size_t(width) * height);
        ReadArgb(layout_.format, data, width, height, argb.data());
        glTexImage2D(GL_TEXTURE_2D, GLint(level), GL_RGBA8, GLsizei(width), GLsizei(height), 0, GL_BGRA,
                     GL_UNSIGNED_BYTE, argb.data());
    } else {
        const GlFormat f = UploadFormat(layout_.format);
        glTexImage2D(GL_TEXTURE_2D, GLint(level), f.internalFormat, GLsizei(width), GLsizei(height), 0, f.format,
                     f.type, data);
    }
    bindings_.RestoreTextureUnit(previous);
}

GlBuffer::GlBuffer(GlBindings& bindings, bool indices, UINT size) : bindings_(bindings), indices_(indices), size_(size)
{
    glGenBuffers(1, &name_);
    if (indices_)
        bindings_.BindElementBuffer(name_);
    else
        bindings_.BindArrayBuffer(name_);
    // size bytes are allocated with no data, so the contents are undefined until Upload writes
    // them.
    glBufferData(indices_ ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER, size, nullptr, GL_DYNAMIC_DRAW);
    CheckGlErrors("buffer creation");
}

GlBuffer::~GlBuffer()
{
    glDeleteBuffers(1, &name_);
    bindings_.ForgetBuffer(name_);
}

void GlBuffer::Upload(UINT offset, UINT size, const BYTE* data)
{
    // The buffer is bound again because another buffer may have been bound since it was created.
    if (indices_)
        bindings_.BindElementBuffer(name_);
    else
        bindings_.BindArrayBuffer(name_);
    // A partial write keeps the existing storage, so offset + size must fit within size_.
    const GLenum target = indices_ ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    // A whole buffer (a skinned model's vertices, every frame) gets fresh
    // storage: writing into storage that draws of this frame still read
    // would make a software rasteriser finish them first.
    if (offset == 0 && size == size_)
        glBufferData(target, size, data, GL_DYNAMIC_DRAW);
    else
        glBufferSubData(target, offset, size, data);
}
