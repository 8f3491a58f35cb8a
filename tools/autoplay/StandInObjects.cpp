/*
 * Builds a minimal set of game assets on disk and registers an object definition for each object
 * name the gameplay asks for. A triangle frame with one key per animation frame is the building
 * block. ModelText turns a root frame into mesh text, with or without the three named child
 * frames. AddStandInObjects writes both models and two 2×2 bitmaps first. Only after all four
 * writes succeed does it append a definition per name to objectDefinitions.
 */
#include "tools/autoplay/StandInObjects.h"
#include "platform/Files.h"
#include "resources/ObjectDefinitions.h"
#include "scene/Mesh.h"
#include "tools/meshwriters/MeshWriters.h"

#include <stb_image_write.h>

#include <cctype>
#include <memory>
#include <string>

namespace {

// Each model's file name is also the name of its root frame and the value put in a definition's
// meshFile.
constexpr const char* kModelFile = "MODEL.TXT";
constexpr const char* kSingleFrameFile = "SINGLE.TXT";

// Every object the gameplay makes by name.
const char* const kObjectNames[] = {
    "Heroe",
    "SlotFish1",
    "Wife",
    "Fish1",
    "Fish2",
    "Fish3",
    "Fish4",
    "Fish5",
    "Marlin",
    "AddLifeBonus",
    "VikingHelmetBonus",
    "SuperHeroeBonus",
    "SnowStormBonus",
    "FastMoveBonus",
    "MoreFishesBonus",
    "SmallDiamondBonus",
    "LargeDiamondBonus",
    "Mine",
    "Floe",
    "MovingFloe",
    "L1_ENEMY1",
    "L2_ENEMY1",
    "L3_ENEMY1",
    "L1_ENEMY2",
    "L3_ENEMY2",
    "L4_ENEMY2",
    "L5_ENEMY2",
    "Iceberg",
};

// A triangle frame that stands still through every animation frame.
std::unique_ptr<CMesh> Frame(const std::string& name)
{
    // Frame names here must match what the game looks up exactly, since the children are found by
    // name.
    auto frame = std::make_unique<CMesh>();
    frame->name = name;
    frame->flags = MESH_DRAWN;
    D3DXMatrixIdentity(&frame->matrix);
    MeshVertex a, b, c;
    // Only b and c are given a coordinate, along x and z, so the triangle lies flat with an upward
    // normal (ny = 1).
    b.x = 8;
    c.z = 8;
    for (MeshVertex* v : {&a, &b, &c}) {
        v->ny = 1;
        v->diffuse = 0xFFFFFFFF;
    }
    b.u = 1;
    c.v = 1;
    frame->vertices = {a, b, c};
    frame->vertexCount = 3;
    frame->indices = {0, 1, 2};
    frame->faceCount = 1;
    frame->keyCount = kStandInFrames;
    // Every frame index gets identical position and rotation keys, so any clip frame below
    // kStandInFrames holds the frame still instead of running off the end of the keys.
    for (int i = 0; i < kStandInFrames; ++i) {
        frame->positionKeys.push_back({i, 0, 0, 0});
        frame->rotationKeys.push_back({i, 0, 1, 0, 0});
    }
    return frame;
}

// A root, with the frames the hero ("SLOT1") and the wife ("kokarda",
// "korale") look up when `framed`.
bool ModelText(const char* name, bool framed, std::string& text)
{
    auto root = Frame(name);
    if (framed)
        for (const char* child : {"SLOT1", "kokarda", "korale"})
            root->AddChild(Frame(child));
    std::string error;
    // The formatting error text is discarded; the caller only learns success or failure. Both
    // models name SKIN.BMP as their one texture.
    return FormatTextMesh(*root, {{"SKIN.BMP"}}, text, error);
}

bool NeedsFrames(const std::string& object) { return object == "Heroe" || object == "Wife"; }

std::string Bitmap(unsigned char r, unsigned char g, unsigned char b)
{
    // Four identical RGB pixels (12 bytes) for a 2×2, 3-channel image; the writer's callback
    // appends each chunk it produces to `out`.
    const unsigned char pixels[] = {r, g, b, r, g, b, r, g, b, r, g, b};
    std::string out;
    stbi_write_bmp_to_func([](void* context, void* data,
                              int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
                           &out, 2, 2, 3, pixels);
    return out;
}

bool WriteInto(const std::filesystem::path& path, const std::string& bytes)
{
    std::error_code ignored;
    // A directory that cannot be created is not reported here; it surfaces as the atomic write
    // failing.
    std::filesystem::create_directories(path.parent_path(), ignored);
    return WriteFileAtomically(path.string(), bytes.data(), bytes.size());
}

} // namespace

bool AddStandInObjects(const std::filesystem::path& folder, int classId, StandInFrames frames)
{
    std::string model, single;
    // The conditions short-circuit in this order, so the first failed write stops the rest and no
    // definitions are added.
    if (!ModelText(kModelFile, true, model) || !ModelText(kSingleFrameFile, false, single) ||
        !WriteInto(folder / "OBX" / kModelFile, model) || !WriteInto(folder / "OBX" / kSingleFrameFile, single) ||
        !WriteInto(folder / "Textures" / "SKIN.BMP", Bitmap(200, 220, 255)) ||
        !WriteInto(folder / "Textures" / "FROZEN.BMP", Bitmap(120, 160, 255)))
        return false;
    for (const char* object : kObjectNames) {
        ObjectDefinition definition;
        definition.name = object;
        // Names are upper-cased byte by byte, e.g. "Heroe" becomes "HEROE"; names already in
        // capitals such as "L1_ENEMY1" stay as they are.
        for (char& c : definition.name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // This parses as (Everywhere || NeedsFrames) ? MODEL : SINGLE. With HeroAndWife, only
        // "Heroe" and "Wife" get the framed model. NeedsFrames sees the original mixed-case name,
        // not the upper-cased copy.
        definition.meshFile = frames == StandInFrames::Everywhere || NeedsFrames(object) ? kModelFile
                                                                                         : kSingleFrameFile;
        definition.texture1 = "SKIN.BMP";
        definition.texture2 = "FROZEN.BMP";
        definition.classId = classId;
        // Definitions are appended, so a second call adds a second set for the same names.
        objectDefinitions.push_back(definition);
    }
    return true;
}
