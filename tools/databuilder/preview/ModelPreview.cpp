/*
 * Draws preview sheets for each model among the loaded object definitions. WriteModelPreviews
 * enters the data folder, opens one PreviewStage that every model shares, creates each object and
 * dresses the wife's nodes. PreviewModel draws a four-turn sheet plus one key-frame strip for each
 * clip from PreviewClipsOf, and writes each as a PNG. Objects without drawable geometry are
 * gathered and reported only after the rest have been written.
 */
#include "tools/databuilder/preview/ModelPreview.h"

#include "tools/databuilder/art/Widgets.h"
#include "tools/databuilder/encode/PictureWriters.h"
#include "tools/databuilder/preview/PreviewClips.h"
#include "tools/databuilder/preview/PreviewStage.h"

#include "platform/Files.h"
#include "resources/ObjectDefinitions.h"
#include "scene/Mesh.h"
#include "scene/Model.h"
#include "scene/ModelInstance.h"
#include "scene/Object.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int cell = 256;
constexpr int framesPerStrip = 6;
// Definitions of this class are skipped, as are all class ids of 100 or more.
constexpr int classWave = 200;
// The strips show a character turned a little towards the light.
constexpr float stripYaw = -0.6f;

// The wife's ribbon and beads wear her second texture and she is drawn
// node by node; the preview dresses her the same way.
constexpr const char* wifeDefinition = "WIFE";
constexpr const char* wifeSecondTextureFrames[] = {"kokarda", "korale"};

bool IsModel(const ObjectDefinition& definition)
{
    const std::string& file = definition.meshFile;
    // The mesh file must be longer than its four-character extension, and the comparison is
    // case-sensitive.
    const bool effectFile = file.size() > 4 && file.compare(file.size() - 4, 4, ".PAR") == 0;
    return definition.classId != classWave && definition.classId < 100 && !effectFile;
}

// Each picture of a row side by side, with a caption in the bottom left.
Image Sheet(const std::vector<Image>& pictures, const std::vector<std::string>& captions, const Font& font)
{
    // One 256-pixel cell per picture, e.g. four turns make a 1024 by 256 sheet; captions needs an
    // entry for each picture.
    Image sheet(cell * static_cast<int>(pictures.size()), cell);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int left = cell * static_cast<int>(i);
        sheet.Draw(pictures[i], left, 0);
        // Each caption box is inset 6 pixels and 20 pixels tall at the cell's bottom.
        const Rect box{static_cast<float>(left) + 6, cell - 26.0f, static_cast<float>(left) + cell - 6, cell - 6.0f};
        DrawLabel(sheet, font, captions[i], box, 12, Tone::Normal, Align::Left);
    }
    return sheet;
}

bool WritePng(const Image& image, const fs::path& path, std::string& error)
{
    const std::string bytes = EncodePng(image, false);
    if (!WriteFileAtomically(path.string(), bytes.data(), bytes.size())) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

void DressLikeTheGame(CGObject& object)
{
    CModelInstance& instance = *object.instance;
    // Only the wife is dressed: every node takes textures[0], then the named nodes take
    // textures[1].
    if (object.name != wifeDefinition || !instance.model)
        return;
    instance.model->SetTextureAll(instance.textures[0]);
    for (const char* frame : wifeSecondTextureFrames)
        if (CModel* node = instance.model->FindNode(frame))
            node->texture = instance.textures[1];
}

bool PreviewModel(PreviewStage& stage, CGObject& object, const fs::path& out, const Font& font, std::string& error)
{
    const bool nodeTextures = object.name == wifeDefinition;
    CModelInstance& instance = *object.instance;
    // The turntable is framed for frame 0 only, the frame each turn is drawn at.
    stage.Frame(object, 0, 0);
    std::vector<Image> turns;
    for (int turn = 0; turn < 4; ++turn) {
        instance.SetFrame(0);
        Image picture(cell, cell);
        // Quarter turns of 1.5708 radians, so turns 0 to 3 match the captions 0, 90, 180 and 270.
        if (!stage.Draw(object, 1.5708f * static_cast<float>(turn), nodeTextures, picture, error))
            return false;
        turns.push_back(std::move(picture));
    }
    const std::string name = object.name;
    if (!WritePng(Sheet(turns, {name + " 0", "90", "180", "270"}, font), out / (name + ".png"), error))
        return false;
    for (const PreviewClip& clip : PreviewClipsOf(name)) {
        // Each clip is framed again so the model fits across all of its frames.
        stage.Frame(object, clip.first, clip.last);
        std::vector<Image> frames;
        std::vector<std::string> captions;
        for (int i = 0; i < framesPerStrip; ++i) {
            // Spreads six frames from first to last, both included: first 10, last 35 gives 10,
            // 15, 20, 25, 30, 35.
            const int frame = clip.first + (clip.last - clip.first) * i / (framesPerStrip - 1);
            instance.SetFrame(static_cast<float>(frame));
            Image picture(cell, cell);
            if (!stage.Draw(object, stripYaw, nodeTextures, picture, error))
                return false;
            frames.push_back(std::move(picture));
            // Only the first caption of a strip names the clip.
            captions.push_back((i == 0 ? clip.name + " " : std::string()) + std::to_string(frame));
        }
        if (!WritePng(Sheet(frames, captions, font), out / (name + "_" + clip.name + ".png"), error))
            return false;
    }
    return true;
}

} // namespace

bool WriteModelPreviews(const std::string& dataFolder, const std::string& outFolder, const Font& font,
                        std::string& error, const std::vector<std::string>& only)
{
    std::error_code ec;
    fs::create_directories(outFolder, ec);
    // The output path is made absolute before EnterDataFolder changes the working folder, so a
    // relative outFolder stays relative to the caller's folder.
    const fs::path out = fs::absolute(outFolder, ec);
    // Restores the caller's working folder on every return below.
    WorkingFolder working;
    if (!EnterDataFolder(dataFolder, error))
        return false;
    const std::vector<ObjectDefinition> definitions = objectDefinitions;
    PreviewStage stage;
    // A single stage is opened once and reused for every model.
    if (!stage.Open(cell, cell, error))
        return false;
    std::string missing;
    for (const ObjectDefinition& definition : definitions) {
        if (!IsModel(definition) ||
            (!only.empty() && std::find(only.begin(), only.end(), definition.name) == only.end()))
            continue;
        std::unique_ptr<CGObject> object = CreateObject(definition.name);
        // A model counts as drawable when the object, instance, model and mesh exist and either
        // the mesh has vertices or the model has children.
        if (!object || !object->instance || !object->instance->model || !object->instance->model->mesh ||
            (object->instance->model->mesh->vertices.empty() && object->instance->model->children.empty())) {
            missing += (missing.empty() ? "" : ", ") + definition.name;
            continue;
        }
        DressLikeTheGame(*object);
        // A drawing or writing failure stops the run at once, unlike missing models, which only
        // end it after the loop.
        if (!PreviewModel(stage, *object, out, font, error))
            return false;
    }
    if (!missing.empty()) {
        error = "no model for " + missing;
        return false;
    }
    return true;
}
