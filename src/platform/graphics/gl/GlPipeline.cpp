// Fixed-function GL state from the pipeline parts.
#include "platform/graphics/gl/GlPipeline.h"

#include "platform/Log.h"
#include "platform/graphics/gl/GlResources.h"

#include <algorithm>

namespace {

// Compare, blend, fill and shade values are checked when they are set, so
// the defaults below are never reached with another value.
GLenum CompareFunc(DWORD func)
{
    switch (func) {
    case D3DCMP_NEVER: return GL_NEVER;
    case D3DCMP_LESS: return GL_LESS;
    case D3DCMP_EQUAL: return GL_EQUAL;
    case D3DCMP_LESSEQUAL: return GL_LEQUAL;
    case D3DCMP_GREATER: return GL_GREATER;
    case D3DCMP_NOTEQUAL: return GL_NOTEQUAL;
    case D3DCMP_GREATEREQUAL: return GL_GEQUAL;
    case D3DCMP_ALWAYS: return GL_ALWAYS;
    default:
        // An unknown function is logged and compares as ALWAYS, so nothing is discarded by the
        // test.
        Log(LogLevel::Warning, "graphics", "unknown compare function %lu, comparing as ALWAYS",
            static_cast<unsigned long>(func));
        return GL_ALWAYS;
    }
}

// destAlpha: whether the back buffer keeps alpha; without it destination
// alpha is 1.
GLenum BlendFactor(DWORD factor, bool destAlpha)
{
    switch (factor) {
    case D3DBLEND_ZERO: return GL_ZERO;
    case D3DBLEND_SRCCOLOR: return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA: return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    // Without back-buffer alpha the destination alpha counts as 1, so DESTALPHA becomes ONE and
    // INVDESTALPHA becomes ZERO.
    case D3DBLEND_DESTALPHA: return destAlpha ? GL_DST_ALPHA : GL_ONE;
    case D3DBLEND_INVDESTALPHA: return destAlpha ? GL_ONE_MINUS_DST_ALPHA : GL_ZERO;
    case D3DBLEND_DESTCOLOR: return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
    // With a destination alpha of 1, min(As, 1 - Ad) is always 0, hence ZERO.
    case D3DBLEND_SRCALPHASAT: return destAlpha ? GL_SRC_ALPHA_SATURATE : GL_ZERO; // min(As, 1 - Ad)
    case D3DBLEND_ONE: return GL_ONE;
    default:
        Log(LogLevel::Warning, "graphics", "unknown blend factor %lu, blending with ONE",
            static_cast<unsigned long>(factor));
        return GL_ONE;
    }
}

// The source and destination factors; the two "both" factors set both.
void SetBlendFunc(DWORD source, DWORD dest, bool destAlpha)
{
    // BOTHSRCALPHA sets source SRCALPHA and destination INVSRCALPHA, and BOTHINVSRCALPHA the
    // reverse; either way dest is ignored.
    if (source == D3DBLEND_BOTHSRCALPHA)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    else if (source == D3DBLEND_BOTHINVSRCALPHA)
        glBlendFunc(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
    else
        glBlendFunc(BlendFactor(source, destAlpha), BlendFactor(dest, destAlpha));
}

void ToFloats(D3DCOLOR colour, GLfloat out[4])
{
    // The same A8R8G8B8 unpacking as in Clear, giving red, green, blue, alpha from 0 to 1.
    out[0] = float((colour >> 16) & 0xFF) / 255.0f;
    out[1] = float((colour >> 8) & 0xFF) / 255.0f;
    out[2] = float(colour & 0xFF) / 255.0f;
    out[3] = float(colour >> 24) / 255.0f;
}

// D3DCOLORVALUE holds r, g, b and a as four floats in a row, so its address serves as the
// four-float array GL reads.
const GLfloat* ToFloats(const D3DCOLORVALUE& colour) { return &colour.r; }

void Toggle(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

GLenum ColourMaterialMode(DWORD source)
{
    switch (source) {
    case COLOUR_MATERIAL_AMBIENT: return GL_AMBIENT;
    case COLOUR_MATERIAL_AMBIENT_AND_DIFFUSE: return GL_AMBIENT_AND_DIFFUSE;
    case COLOUR_MATERIAL_EMISSIVE: return GL_EMISSION;
    // Any other source gives GL_DIFFUSE; ApplyLighting never calls this with COLOUR_MATERIAL_NONE.
    default: return GL_DIFFUSE;
    }
}

// One combiner function (colour or alpha) of a texture unit.
struct Combiner {
    GLenum mode;
    GLfloat scale;
    // Entries past those a mode reads are zero and are never read.
    DWORD args[3];
};

Combiner CombinerFor(DWORD op, DWORD arg1, DWORD arg2)
{
    switch (op) {
    // Selecting an argument is GL_REPLACE with that argument alone.
    case D3DTOP_SELECTARG1: return {GL_REPLACE, 1, {arg1}};
    case D3DTOP_SELECTARG2: return {GL_REPLACE, 1, {arg2}};
    // The scale multiplies the product; e.g. 0.5 times 0.6 under MODULATE2X gives 0.6.
    case D3DTOP_MODULATE2X: return {GL_MODULATE, 2, {arg1, arg2}};
    case D3DTOP_MODULATE4X: return {GL_MODULATE, 4, {arg1, arg2}};
    case D3DTOP_ADD: return {GL_ADD, 1, {arg1, arg2}};
    case D3DTOP_ADDSIGNED: return {GL_ADD_SIGNED, 1, {arg1, arg2}};
    case D3DTOP_ADDSIGNED2X: return {GL_ADD_SIGNED, 2, {arg1, arg2}};
    case D3DTOP_SUBTRACT: return {GL_SUBTRACT, 1, {arg1, arg2}};
    // GL_INTERPOLATE gives arg0 times arg2 plus arg1 times (1 - arg2), so a third argument holding
    // an alpha a gives arg1 times a plus arg2 times (1 - a).
    case D3DTOP_BLENDDIFFUSEALPHA: return {GL_INTERPOLATE, 1, {arg1, arg2, D3DTA_DIFFUSE | D3DTA_ALPHAREPLICATE}};
    case D3DTOP_BLENDTEXTUREALPHA: return {GL_INTERPOLATE, 1, {arg1, arg2, D3DTA_TEXTURE | D3DTA_ALPHAREPLICATE}};
    case D3DTOP_BLENDFACTORALPHA: return {GL_INTERPOLATE, 1, {arg1, arg2, D3DTA_TFACTOR | D3DTA_ALPHAREPLICATE}};
    case D3DTOP_BLENDCURRENTALPHA: return {GL_INTERPOLATE, 1, {arg1, arg2, D3DTA_CURRENT | D3DTA_ALPHAREPLICATE}};
    case D3DTOP_DISABLE:
        // Only the alpha function gets here: it passes on what came in.
        return {GL_REPLACE, 1, {D3DTA_CURRENT}};
    // Any op not listed above, MODULATE included, becomes a plain modulate of the two arguments.
    default: return {GL_MODULATE, 1, {arg1, arg2}};
    }
}

GLenum ArgumentSource(DWORD arg)
{
    // Only the select bits choose the source, and the modifier bits are read by ArgumentOperand;
    // any other source, diffuse included, maps to the primary colour.
    switch (arg & D3DTA_SELECTMASK) {
    case D3DTA_CURRENT: return GL_PREVIOUS;
    case D3DTA_TEXTURE: return GL_TEXTURE;
    case D3DTA_TFACTOR: return GL_CONSTANT;
    default: return GL_PRIMARY_COLOR; // diffuse
    }
}

GLenum ArgumentOperand(DWORD arg, bool alpha)
{
    const bool complement = arg & D3DTA_COMPLEMENT;
    // The alpha combiner always reads alpha, ALPHAREPLICATE makes the colour combiner read alpha
    // too, and COMPLEMENT picks one minus the value.
    if (alpha || (arg & D3DTA_ALPHAREPLICATE))
        return complement ? GL_ONE_MINUS_SRC_ALPHA : GL_SRC_ALPHA;
    return complement ? GL_ONE_MINUS_SRC_COLOR : GL_SRC_COLOR;
}

void SetCombiner(const Combiner& c, bool alpha)
{
    static const GLenum sources[2][3] = {{GL_SRC0_RGB, GL_SRC1_RGB, GL_SRC2_RGB},
                                         {GL_SRC0_ALPHA, GL_SRC1_ALPHA, GL_SRC2_ALPHA}};
    static const GLenum operands[2][3] = {{GL_OPERAND0_RGB, GL_OPERAND1_RGB, GL_OPERAND2_RGB},
                                          {GL_OPERAND0_ALPHA, GL_OPERAND1_ALPHA, GL_OPERAND2_ALPHA}};
    // These settings go to the environment of the active unit, so the caller selects the unit
    // first.
    glTexEnvi(GL_TEXTURE_ENV, alpha ? GL_COMBINE_ALPHA : GL_COMBINE_RGB, GLint(c.mode));
    glTexEnvf(GL_TEXTURE_ENV, alpha ? GL_ALPHA_SCALE : GL_RGB_SCALE, c.scale);
    // Only the arguments the mode reads are set: one for REPLACE, three for INTERPOLATE and two
    // for the other modes.
    const int used = c.mode == GL_REPLACE ? 1 : c.mode == GL_INTERPOLATE ? 3 : 2;
    for (int i = 0; i < used; ++i) {
        glTexEnvi(GL_TEXTURE_ENV, sources[alpha][i], GLint(ArgumentSource(c.args[i])));
        glTexEnvi(GL_TEXTURE_ENV, operands[alpha][i], GLint(ArgumentOperand(c.args[i], alpha)));
    }
}

GLint MinFilter(DWORD min, DWORD mip)
{
    // Any min filter other than POINT and NONE, e.g. LINEAR or ANISOTROPIC, samples linearly
    // within a level.
    const bool linear = min != D3DTEXF_POINT && min != D3DTEXF_NONE;
    if (mip == D3DTEXF_NONE)
        return linear ? GL_LINEAR : GL_NEAREST;
    if (mip == D3DTEXF_POINT)
        return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    // Any mip filter other than NONE and POINT blends two levels; e.g. min LINEAR with mip LINEAR
    // gives GL_LINEAR_MIPMAP_LINEAR.
    return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
}

GLint AddressMode(DWORD address)
{
    switch (address) {
    case D3DTADDRESS_MIRROR: return GL_MIRRORED_REPEAT;
    case D3DTADDRESS_CLAMP: return GL_CLAMP_TO_EDGE;
    case D3DTADDRESS_BORDER: return GL_CLAMP_TO_BORDER;
    // WRAP and any other mode repeat.
    default: return GL_REPEAT;
    }
}

void SetLight(GLenum light, const D3DLIGHT8& l)
{
    glLightfv(light, GL_DIFFUSE, ToFloats(l.Diffuse));
    glLightfv(light, GL_SPECULAR, ToFloats(l.Specular));
    glLightfv(light, GL_AMBIENT, ToFloats(l.Ambient));
    if (l.Type == D3DLIGHT_DIRECTIONAL) {
        // GL wants the direction towards the light.
        const GLfloat towards[4] = {-l.Direction.x, -l.Direction.y, -l.Direction.z, 0};
        glLightfv(light, GL_POSITION, towards);
        // A cutoff of 180 turns off GL's spot cone, and constant attenuation 1 with the others 0
        // keeps the light from fading.
        glLightf(light, GL_SPOT_CUTOFF, 180);
        glLightf(light, GL_CONSTANT_ATTENUATION, 1);
        glLightf(light, GL_LINEAR_ATTENUATION, 0);
        glLightf(light, GL_QUADRATIC_ATTENUATION, 0);
        return;
    }
    const GLfloat position[4] = {l.Position.x, l.Position.y, l.Position.z, 1};
    glLightfv(light, GL_POSITION, position);
    // D3D's three attenuation terms map in order onto GL's constant, linear and quadratic terms.
    glLightf(light, GL_CONSTANT_ATTENUATION, l.Attenuation0);
    glLightf(light, GL_LINEAR_ATTENUATION, l.Attenuation1);
    glLightf(light, GL_QUADRATIC_ATTENUATION, l.Attenuation2);
    if (l.Type == D3DLIGHT_SPOT) {
        const GLfloat direction[3] = {l.Direction.x, l.Direction.y, l.Direction.z};
        glLightfv(light, GL_SPOT_DIRECTION, direction);
        // Phi is the full cone in radians and GL's cutoff is half of it in degrees, kept within 0
        // to 90; e.g. a Phi of 1.0 gives about 28.6.
        glLightf(light, GL_SPOT_CUTOFF, std::clamp(l.Phi * 0.5f * 57.29578f, 0.0f, 90.0f));
        // Falloff is kept within 0 to 128, the range GL takes for the spot exponent.
        glLightf(light, GL_SPOT_EXPONENT, std::clamp(l.Falloff, 0.0f, 128.0f));
    } else {
        glLightf(light, GL_SPOT_CUTOFF, 180);
    }
}

} // namespace

float AlphaReference(DWORD func, DWORD ref)
{
    // Only the low byte of ref counts, and it is moved by a quarter step so the float compare
    // against 8-bit alpha decides exact matches the intended way; e.g. GREATEREQUAL 128 compares
    // with 127.75/255, so an alpha of 128 passes.
    float byte = float(ref & 0xFF);
    if (func == D3DCMP_GREATEREQUAL || func == D3DCMP_LESS)
        byte -= 0.25f;
    else if (func == D3DCMP_GREATER || func == D3DCMP_LESSEQUAL)
        byte += 0.25f;
    return byte / 255.0f;
}

void GlPipeline::Initialise()
{
    // With an alignment of 1, rows are taken as tightly packed in uploads and reads, whatever
    // their width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    glHint(GL_FOG_HINT, GL_NICEST);
    // Specular light is added after the texture stages, not lit into the
    // colour the stages modulate.
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    // Flat shading takes the first vertex's colour.
    if (HasGlExtension("GL_EXT_provoking_vertex") || HasGlExtension("GL_ARB_provoking_vertex"))
        glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
    glMatrixMode(GL_MODELVIEW);
    // This 1 by 1 opaque white texture is bound on active units that have no texture, so their
    // stages read white.
    glGenTextures(1, &white_);
    const GLuint previous = bindings_.BorrowTextureUnit(white_);
    const GLubyte texel[4] = {255, 255, 255, 255};
    // MAX_LEVEL 0 and a NEAREST min filter make the single level complete without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    // The borrowed unit gets its earlier texture back so the binding shadow stays true.
    bindings_.RestoreTextureUnit(previous);
    for (DWORD unit = 0; unit < MAX_TEXTURE_STAGES; ++unit) {
        bindings_.ActiveUnit(unit);
        // Every unit uses the combine environment, so the settings from SetCombiner take effect.
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    }
    CheckGlErrors("pipeline start");
}

void GlPipeline::Shutdown()
{
    glDeleteTextures(1, &white_);
    // The name is dropped from the binding shadow right after deletion so a reused name is bound
    // again.
    bindings_.Forget(white_);
    white_ = 0;
}

void GlPipeline::ApplyDepth(const DepthPart& now, const DepthPart* before)
{
    // A null before means the whole part is sent; otherwise only the fields that changed.
    if (!before || now.test != before->test)
        Toggle(GL_DEPTH_TEST, now.test);
    if (!before || now.func != before->func)
        glDepthFunc(CompareFunc(now.func));
    if (!before || now.write != before->write)
        glDepthMask(now.write ? GL_TRUE : GL_FALSE);
    // The depth-write flag is recorded on every call so that Clear can put the mask back after
    // forcing it on.
    depthWrites_ = now.write;
}

void GlPipeline::ApplyCull(const CullPart& now)
{
    // The picture is not mirrored on the way, so the winding the game sees
    // is the one GL sees: counter-clockwise culling keeps clockwise faces.
    Toggle(GL_CULL_FACE, now.mode != D3DCULL_NONE);
    // The cull part is sent in full on every call, with no comparison to the earlier state.
    if (now.mode != D3DCULL_NONE) {
        glFrontFace(now.mode == D3DCULL_CCW ? GL_CW : GL_CCW);
        glCullFace(GL_BACK);
    }
    glPolygonMode(GL_FRONT_AND_BACK, now.fill == D3DFILL_POINT       ? GL_POINT
                                     : now.fill == D3DFILL_WIREFRAME ? GL_LINE
                                                                     : GL_FILL);
    glShadeModel(now.shade == D3DSHADE_FLAT ? GL_FLAT : GL_SMOOTH);
}

void GlPipeline::ApplyBlend(const BlendPart& now, const BlendPart* before)
{
    if (!before || now.enable != before->enable)
        Toggle(GL_BLEND, now.enable);
    if (now.enable && (!before || now.source != before->source || now.dest != before->dest))
        SetBlendFunc(now.source, now.dest, backBufferAlpha_);
    // The write mask is kept on every call so that Clear and Present can reapply it.
    writeMask_ = now.writeMask;
    if (!before || now.writeMask != before->writeMask)
        RestoreColourMask();
}

void GlPipeline::RestoreColourMask() const
{
    glColorMask((writeMask_ & D3DCOLORWRITEENABLE_RED) ? GL_TRUE : GL_FALSE,
                (writeMask_ & D3DCOLORWRITEENABLE_GREEN) ? GL_TRUE : GL_FALSE,
                (writeMask_ & D3DCOLORWRITEENABLE_BLUE) ? GL_TRUE : GL_FALSE,
                (writeMask_ & D3DCOLORWRITEENABLE_ALPHA) ? GL_TRUE : GL_FALSE);
}

void GlPipeline::ApplyAlphaTest(const AlphaTestPart& now, const AlphaTestPart* before)
{
    if (!before || now.enable != before->enable)
        Toggle(GL_ALPHA_TEST, now.enable);
    // The alpha function and its adjusted reference are sent only while the test is on.
    if (now.enable && (!before || now.func != before->func || now.ref != before->ref))
        glAlphaFunc(CompareFunc(now.func), AlphaReference(now.func, now.ref));
}

void GlPipeline::ApplyFog(const FogPart& now, const FogPart* before)
{
    if (!before || now.enable != before->enable)
        Toggle(GL_FOG, now.enable);
    if (!now.enable)
        return;
    if (!before || now.mode != before->mode)
        glFogi(GL_FOG_MODE, now.mode == D3DFOG_EXP ? GL_EXP : now.mode == D3DFOG_EXP2 ? GL_EXP2 : GL_LINEAR);
    if (!before || now.start != before->start)
        glFogf(GL_FOG_START, now.start);
    if (!before || now.end != before->end)
        glFogf(GL_FOG_END, now.end);
    if (!before || now.density != before->density)
        glFogf(GL_FOG_DENSITY, now.density);
    if (!before || now.colour != before->colour) {
        GLfloat colour[4];
        ToFloats(now.colour, colour);
        glFogfv(GL_FOG_COLOR, colour);
    }
}

void GlPipeline::ApplyLighting(const LightingPart& now, const LightingPart* before)
{
    if (!before || now.enable != before->enable)
        Toggle(GL_LIGHTING, now.enable);
    // With lighting off, the other lighting settings are not sent.
    if (!now.enable)
        return;
    if (!before || now.ambient != before->ambient) {
        GLfloat ambient[4];
        ToFloats(now.ambient, ambient);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    }
    if (!before || now.colourMaterial != before->colourMaterial) {
        // The tracked property is chosen before colour material is switched on.
        if (now.colourMaterial != COLOUR_MATERIAL_NONE)
            glColorMaterial(GL_FRONT_AND_BACK, ColourMaterialMode(now.colourMaterial));
        Toggle(GL_COLOR_MATERIAL, now.colourMaterial != COLOUR_MATERIAL_NONE);
    }
    if (!before || now.localViewer != before->localViewer)
        glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, now.localViewer ? GL_TRUE : GL_FALSE);
    if (!before || now.normalize != before->normalize)
        Toggle(GL_NORMALIZE, now.normalize);
}

void GlPipeline::ApplyMaterial(const MaterialPart& now)
{
    const D3DMATERIAL8& m = now.material;
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ToFloats(m.Ambient));
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, ToFloats(m.Diffuse));
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, ToFloats(m.Specular));
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, ToFloats(m.Emissive));
    // Power is kept within 0 to 128, the range GL takes for shininess.
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::clamp(m.Power, 0.0f, 128.0f));
}

void GlPipeline::ApplyLights(const LightsPart& now, const LightsPart* before)
{
    // GL places lights with the model-view matrix current when they are
    // set: the view alone, as the game's lights are in world space.
    glPushMatrix();
    glLoadMatrixf(&now.view._11);
    for (DWORD i = 0; i < LIGHT_SLOTS; ++i) {
        const GLenum light = GL_LIGHT0 + i;
        // A light is skipped only when its enable flag, its parameters if on, and the view all
        // match; a changed view places every enabled light again.
        if (before && before->enabled[i] == now.enabled[i] &&
            (!now.enabled[i] || SamePart(before->lights[i], now.lights[i])) && SamePart(before->view, now.view))
            continue;
        Toggle(light, now.enabled[i]);
        if (now.enabled[i])
            SetLight(light, now.lights[i]);
    }
    glPopMatrix();
}

void GlPipeline::ApplyTransform(const TransformPart& now, const TransformPart* before)
{
    if (!before || !SamePart(now.projection, before->projection)) {
        // The projection is loaded in projection mode, then the mode returns to model-view, which
        // the rest of the code expects.
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixf(&now.projection._11);
        glMatrixMode(GL_MODELVIEW);
    }
    if (!before || !SamePart(now.modelView, before->modelView))
        glLoadMatrixf(&now.modelView._11);
    const D3DVIEWPORT8& v = now.viewport;
    if (!before || !SamePart(v, before->viewport) || now.targetHeight != before->targetHeight) {
        // GL counts rows from the bottom.
        glViewport(GLint(v.X), GLint(now.targetHeight) - GLint(v.Y + v.Height), GLsizei(v.Width), GLsizei(v.Height));
        glDepthRange(v.MinZ, v.MaxZ);
    }
}

void GlPipeline::ApplyCombiners(const CombinerPart& now, const CombinerPart* before)
{
    for (DWORD unit = 0; unit < now.activeStages; ++unit) {
        const StagePart& s = now.stages[unit];
        // The one texture factor is written into the constant colour of each active unit, so a
        // change to it touches all of them.
        const bool factorChanged = !before || before->factor != now.factor;
        // A unit that was inactive before has no earlier stage to compare, so it counts as
        // changed.
        const bool stageChanged = !before || unit >= before->activeStages || !SamePart(s, before->stages[unit]);
        if (!factorChanged && !stageChanged)
            continue;
        bindings_.ActiveUnit(unit);
        if (stageChanged) {
            SetCombiner(CombinerFor(s.colourOp, s.colourArg1, s.colourArg2), false);
            SetCombiner(CombinerFor(s.alphaOp, s.alphaArg1, s.alphaArg2), true);
        }
        // One texture factor for the device, one constant colour per unit.
        if (factorChanged || stageChanged) {
            GLfloat factor[4];
            ToFloats(now.factor, factor);
            glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, factor);
        }
    }
}

void GlPipeline::ApplyTextures(const TextureBindings& now, const TextureBindings* before)
{
    // With no earlier state every unit up to MAX_TEXTURE_STAGES is visited, so units past the
    // active ones are switched off.
    const DWORD previouslyActive = before ? before->activeStages : MAX_TEXTURE_STAGES;
    for (DWORD unit = 0; unit < std::max(now.activeStages, previouslyActive); ++unit) {
        const bool active = unit < now.activeStages;
        if (!before || active != (unit < before->activeStages)) {
            bindings_.ActiveUnit(unit);
            Toggle(GL_TEXTURE_2D, active);
        }
        if (active) {
            const auto* texture = static_cast<const GlTexture*>(now.textures[unit]);
            // An active stage without a texture samples the white texture.
            bindings_.BindTexture(unit, texture ? texture->Name() : white_);
        }
    }
}

void GlPipeline::ApplySampler(DWORD stage, INativeTexture& native, const SamplerState& s)
{
    const auto& texture = static_cast<const GlTexture&>(native);
    // glTexParameter changes the texture bound on this unit, so that must be this texture.
    bindings_.ActiveUnit(stage);
    // The record of what was last sent is kept on the native texture; until it is marked applied
    // every parameter is sent.
    const bool first = !native.samplerApplied;
    const SamplerState& old = native.applied;
    if (first || old.magFilter != s.magFilter)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, s.magFilter == D3DTEXF_POINT ? GL_NEAREST : GL_LINEAR);
    if (first || old.minFilter != s.minFilter || old.mipFilter != s.mipFilter)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(s.minFilter, s.mipFilter));
    if (first || old.addressU != s.addressU)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, AddressMode(s.addressU));
    if (first || old.addressV != s.addressV)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, AddressMode(s.addressV));
    if (first || old.borderColour != s.borderColour) {
        GLfloat colour[4];
        ToFloats(s.borderColour, colour);
        glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, colour);
    }
    // The most detailed level to use is GL's base level.
    if (first || old.maxMipLevel != s.maxMipLevel)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL,
                        GLint(std::min<DWORD>(s.maxMipLevel, texture.Levels() - 1)));
}
