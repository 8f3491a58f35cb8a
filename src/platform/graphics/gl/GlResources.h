#pragma once
// The GL side of textures (a texture object with every level allocated)
// and of vertex and index buffers (a buffer object).
#include "platform/graphics/Backend.h"
#include "platform/graphics/gl/GlBindings.h"

class GlTexture final : public INativeTexture {
public:
    // compressedUploads: false when the context cannot take S3TC blocks, so
    // that they are decoded here first.
    GlTexture(GlBindings& bindings, const TextureLayout& layout, bool compressedUploads);
    ~GlTexture() override;
    void UploadLevel(UINT level, UINT width, UINT height, const BYTE* data, UINT size) override;
    GLuint Name() const { return name_; }
    UINT Levels() const { return layout_.levels; }

private:
    GlBindings& bindings_;
    TextureLayout layout_;
    bool compressedUploads_;
    GLuint name_ = 0;
};

class GlBuffer final : public INativeBuffer {
public:
    GlBuffer(GlBindings& bindings, bool indices, UINT size);
    ~GlBuffer() override;
    void Upload(UINT offset, UINT size, const BYTE* data) override;
    GLuint Name() const { return name_; }

private:
    GlBindings& bindings_;
    bool indices_;
    UINT size_;
    GLuint name_ = 0;
};
