// The OpenGL backend: clears, presents and draws through the state cache
// and the fixed-function pipeline.
#include "platform/graphics/Buffers.h"
#include "platform/graphics/VertexLayout.h"
#include "platform/graphics/gl/GlPipeline.h"
#include "platform/graphics/gl/GlResources.h"
#include "platform/graphics/gl/GlTarget.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

GLenum PrimitiveMode(D3DPRIMITIVETYPE type)
{
    switch (type) {
    // Any other type, triangle lists included, draws as GL_TRIANGLES.
    case D3DPT_POINTLIST: return GL_POINTS;
    case D3DPT_LINELIST: return GL_LINES;
    case D3DPT_LINESTRIP: return GL_LINE_STRIP;
    case D3DPT_TRIANGLESTRIP: return GL_TRIANGLE_STRIP;
    case D3DPT_TRIANGLEFAN: return GL_TRIANGLE_FAN;
    default: return GL_TRIANGLES;
    }
}

DWORD ActiveStages(const DeviceState& state)
{
    DWORD stages = 0;
    // Counts stages from 0 up to the first whose colour op is DISABLE; e.g. MODULATE, DISABLE,
    // MODULATE gives 1, and stage 2 is not used.
    while (stages < MAX_TEXTURE_STAGES && state.Get(stages, D3DTSS_COLOROP) != D3DTOP_DISABLE)
        ++stages;
    return stages;
}

// Which client arrays are switched on, so that unchanged ones are left.
class ClientArrays {
public:
    void Set(GLenum array, bool on)
    {
        // The flags start false, as every client array is in a new GL context, and a call that
        // would change nothing is skipped.
        bool& current = Flag(array);
        if (current == on)
            return;
        if (on)
            glEnableClientState(array);
        else
            glDisableClientState(array);
        current = on;
    }
    void SetTexCoords(DWORD unit, bool on)
    {
        if (texCoords_[unit] == on)
            return;
        // Texture coordinate arrays are switched per unit, so the unit is selected first and stays
        // the client-active unit afterwards.
        glClientActiveTexture(GL_TEXTURE0 + unit);
        if (on)
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        else
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        texCoords_[unit] = on;
    }

private:
    bool& Flag(GLenum array)
    {
        // Any array other than the vertex and normal arrays maps to the colour flag.
        return array == GL_VERTEX_ARRAY ? vertex_ : array == GL_NORMAL_ARRAY ? normal_ : colour_;
    }
    bool vertex_ = false;
    bool normal_ = false;
    bool colour_ = false;
    bool texCoords_[MAX_TEXTURE_STAGES]{};
};

class GlBackend final : public IRenderBackend {
public:
    // The pipeline keeps a reference to bindings_, which is declared first and so is built first.
    GlBackend() : pipeline_(bindings_) {}
    ~GlBackend() override
    {
        // Shutdown deletes a GL texture, so it runs only after a successful Open and before the
        // target is closed.
        if (open_)
            pipeline_.Shutdown();
        target_.Close();
    }

    HRESULT Open(const D3DPRESENT_PARAMETERS& parameters) override
    {
        const HRESULT result = target_.Open(parameters);
        // On failure nothing else is set up and open_ stays false.
        if (FAILED(result))
            return result;
        pipeline_.Initialise();
        pipeline_.SetBackBufferAlpha(target_.KeepsAlpha());
        open_ = true;
        // In a new context the cache's record of GL state no longer holds, so it is dropped and
        // the next draw sends every part in full.
        cache_.Invalidate();
        return D3D_OK;
    }

    HRESULT Reset(const D3DPRESENT_PARAMETERS& parameters) override
    {
        // The cache is dropped and the back-buffer alpha setting refreshed even when Configure
        // fails.
        cache_.Invalidate();
        const HRESULT result = target_.Configure(parameters);
        pipeline_.SetBackBufferAlpha(target_.KeepsAlpha());
        return result;
    }

    HRESULT Clear(DWORD rectCount, const D3DRECT* rects, DWORD flags, D3DCOLOR colour, float z, DWORD stencil,
                  const D3DVIEWPORT8& viewport) override
    {
        GLbitfield mask = 0;
        if (flags & D3DCLEAR_TARGET) {
            mask |= GL_COLOR_BUFFER_BIT;
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE); // a clear writes every channel
            // D3DCOLOR holds alpha in bits 24 to 31, red in 16 to 23, green in 8 to 15 and blue in
            // 0 to 7; e.g. 0xFF0000FF clears to opaque blue.
            glClearColor(float((colour >> 16) & 0xFF) / 255.0f, float((colour >> 8) & 0xFF) / 255.0f,
                         float(colour & 0xFF) / 255.0f, float(colour >> 24) / 255.0f);
        }
        if (flags & D3DCLEAR_ZBUFFER) {
            mask |= GL_DEPTH_BUFFER_BIT;
            glClearDepth(z);
            glDepthMask(GL_TRUE); // a clear writes depth whatever the z-write state
        }
        if (flags & D3DCLEAR_STENCIL) {
            mask |= GL_STENCIL_BUFFER_BIT;
            glClearStencil(GLint(stencil));
        }
        // The viewport bounds every clear, and each rectangle within it.
        glEnable(GL_SCISSOR_TEST);
        const D3DRECT whole{int(viewport.X), int(viewport.Y), int(viewport.X + viewport.Width),
                            int(viewport.Y + viewport.Height)};
        // With no rectangles the loop runs once, over the whole viewport.
        for (DWORD i = 0; i < std::max<DWORD>(rectCount, 1); ++i) {
            const D3DRECT r = rectCount ? rects[i] : whole;
            // Each rectangle is cut to the viewport, and one with nothing left is skipped.
            const int left = std::max(r.x1, whole.x1), right = std::min(r.x2, whole.x2);
            const int top = std::max(r.y1, whole.y1), bottom = std::min(r.y2, whole.y2);
            if (left >= right || top >= bottom)
                continue;
            // GL counts rows from the bottom: on a 480-row target, top 10 and bottom 50 give a
            // scissor at y 430 with height 40.
            glScissor(left, int(target_.Height()) - bottom, right - left, bottom - top);
            glClear(mask);
        }
        glDisable(GL_SCISSOR_TEST);
        // The masks forced on for the clear go back to the pipeline's depth-write and colour-write
        // state so later draws see the game's settings.
        glDepthMask(pipeline_.DepthWrites() ? GL_TRUE : GL_FALSE);
        pipeline_.RestoreColourMask();
        CheckGlErrors("clear");
        return D3D_OK;
    }

    HRESULT Present() override
    {
        const HRESULT result = target_.Present();
        // The colour mask is set again from the pipeline's write mask after every present.
        pipeline_.RestoreColourMask();
        return result;
    }

    HRESULT ReadPixels(std::vector<DWORD>* pixels, UINT* width, UINT* height) override
    {
        return target_.Read(pixels, width, height);
    }

    HRESULT Draw(const DrawCommand& command, const DeviceState& state) override
    {
        // State reaches GL through the cache before the arrays are set; the target height lets the
        // viewport be flipped.
        cache_.Apply(state, command.fvf, target_.Height(), pipeline_);
        const VertexLayout layout = LayoutOfFvf(command.fvf);
        const std::uintptr_t base = PlaceVertices(command, layout, state.viewport);
        SetArrays(base, command.stride, layout, state);
        const GLenum mode = PrimitiveMode(command.type);
        // Without indices, elementCount vertices are drawn from vertex 0 at the base address.
        if (!command.indices) {
            glDrawArrays(mode, 0, GLsizei(command.elementCount));
        } else {
            // With a GL index buffer the indices are read from it at indexByteOffset, passed where
            // GL takes a pointer; otherwise binding 0 makes GL read command.indices from memory.
            const auto* indexBuffer = command.indexBuffer
                                          ? static_cast<const GlBuffer*>(command.indexBuffer->Storage().Native())
                                          : nullptr;
            bindings_.BindElementBuffer(indexBuffer ? indexBuffer->Name() : 0);
            const void* indices = indexBuffer ? reinterpret_cast<const void*>(std::uintptr_t(command.indexByteOffset))
                                              : command.indices;
            glDrawElements(mode, GLsizei(command.elementCount),
                           command.indexSize == 4 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, indices);
        }
        CheckGlErrors("draw");
        return D3D_OK;
    }

    std::unique_ptr<INativeTexture> CreateNativeTexture(const TextureLayout& layout) override
    {
        // The texture is told whether the target accepts compressed formats.
        return std::make_unique<GlTexture>(bindings_, layout, target_.TakesCompressedTextures());
    }

    std::unique_ptr<INativeBuffer> CreateNativeBuffer(bool indices, UINT size, DWORD fvf) override
    {
        // Screen-space vertices are converted on every draw from the
        // device's copy, so they need no GL buffer.
        if (!indices && LayoutOfFvf(fvf).screenSpace)
            return nullptr;
        return std::make_unique<GlBuffer>(bindings_, indices, size);
    }

private:
    // Binds the vertex source and returns the address (or buffer offset)
    // of vertex 0 of the draw. An integer: a buffer offset is no pointer,
    // and adding to a null pointer is undefined.
    std::uintptr_t PlaceVertices(const DrawCommand& command, const VertexLayout& layout, const D3DVIEWPORT8& viewport)
    {
        // Screen-space vertices always come from the converted copy in memory, never from a GL
        // buffer.
        if (layout.screenSpace)
            return reinterpret_cast<std::uintptr_t>(ConvertScreenVertices(command, layout, viewport));
        const auto* buffer = command.vertexBuffer
                                 ? static_cast<const GlBuffer*>(command.vertexBuffer->Storage().Native())
                                 : nullptr;
        if (buffer) {
            bindings_.BindArrayBuffer(buffer->Name());
            // With a GL buffer the base is a byte offset into it, not an address.
            return command.vertexByteOffset;
        }
        bindings_.BindArrayBuffer(0);
        return reinterpret_cast<std::uintptr_t>(command.vertices);
    }

    // Pixels with reciprocal w to clip space, in a copy drawn from memory.
    const BYTE* ConvertScreenVertices(const DrawCommand& command, const VertexLayout& layout,
                                      const D3DVIEWPORT8& viewport)
    {
        bindings_.BindArrayBuffer(0);
        // An indexed draw converts only minIndex up to vertexLimit, the range its indices reach;
        // each vertex keeps its own index in the copy, so the indices are used unchanged.
        const UINT first = command.indices ? command.minIndex : 0;
        const UINT end = command.indices ? command.vertexLimit : command.elementCount;
        // The copy is sized up to end so that vertex i sits at i times stride; entries before
        // first are left as they were.
        converted_.resize(std::size_t(end) * command.stride);
        for (UINT i = first; i < end; ++i) {
            const BYTE* source = command.vertices + std::size_t(i) * command.stride;
            BYTE* target = converted_.data() + std::size_t(i) * command.stride;
            // The whole vertex is copied, then its first 16 bytes (x, y, z, rhw) are replaced by
            // the clip-space position.
            std::memcpy(target, source, layout.size);
            float position[4];
            std::memcpy(position, source, sizeof position);
            float clip[4];
            ScreenToClip(viewport, position[0], position[1], position[2], position[3], clip);
            // The converted copy is reused by every draw, so the returned pointer holds only until
            // the next conversion.
            std::memcpy(target, clip, sizeof clip);
        }
        return converted_.data();
    }

    void SetArrays(std::uintptr_t base, UINT stride, const VertexLayout& layout, const DeviceState& state)
    {
        // The address (or buffer offset) of a vertex component.
        const auto at = [base](int offset) { return reinterpret_cast<const void*>(base + std::uintptr_t(offset)); };
        const GLsizei s = GLsizei(stride);
        arrays_.Set(GL_VERTEX_ARRAY, true);
        // Screen-space vertices carry four clip coordinates; the others carry x, y, z.
        glVertexPointer(layout.screenSpace ? 4 : 3, GL_FLOAT, s, at(0));
        arrays_.Set(GL_NORMAL_ARRAY, layout.normal >= 0);
        if (layout.normal >= 0)
            glNormalPointer(GL_FLOAT, s, at(layout.normal));
        else
            glNormal3f(0, 0, 0); // unlit by the lights, as without normals
        arrays_.Set(GL_COLOR_ARRAY, layout.diffuse >= 0);
        if (layout.diffuse >= 0)
            glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, s, at(layout.diffuse));
        else
            glColor4f(1, 1, 1, 1); // the default diffuse colour is opaque white
        const DWORD stages = ActiveStages(state);
        for (DWORD unit = 0; unit < MAX_TEXTURE_STAGES; ++unit) {
            // The low 16 bits of TEXCOORDINDEX choose the coordinate set.
            const DWORD set = state.Get(unit, D3DTSS_TEXCOORDINDEX) & 0xFFFF;
            // A unit gets a coordinate array only when its stage is active and the format has the
            // set it asks for; e.g. a one-set format with stage 1 asking for set 1 leaves unit 1
            // without one.
            const bool used = unit < stages && set < layout.texSets;
            arrays_.SetTexCoords(unit, used);
            if (used) {
                // SetTexCoords does not switch units when nothing changed, so the unit is selected
                // again before its pointer is set.
                glClientActiveTexture(GL_TEXTURE0 + unit);
                glTexCoordPointer(2, GL_FLOAT, s, at(layout.texCoords[set]));
            }
        }
    }

    GlBindings bindings_;
    GlPipeline pipeline_;
    GlTarget target_;
    PipelineCache cache_;
    ClientArrays arrays_;
    std::vector<BYTE> converted_;
    // Set once Open succeeds; it decides whether the destructor shuts the pipeline down.
    bool open_ = false;
};

} // namespace

std::unique_ptr<IRenderBackend> MakeGlBackend() { return std::make_unique<GlBackend>(); }
