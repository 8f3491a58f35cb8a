#pragma once
// Stand-ins for every object the gameplay makes by name: one small model
// with the frames the hero and the wife look up and more animation frames
// than any clip of the game uses, and two plain textures (the second is an
// enemy's frozen look). Enough to play boards headless, where nothing is
// seen, without the game's data folder.
#include <filesystem>

// Animation frames of the stand-in model.
constexpr int kStandInFrames = 800;

enum class StandInFrames {
    Everywhere,  // every object's model has the hero's and the wife's frames
    HeroAndWife, // only theirs; the rest are a single frame, cheaper to run
};

// Writes the models under "OBX" and the textures under "Textures" of
// `folder` and adds a definition for every object to the object
// definitions, of the given class (1..5 are unloaded between levels).
// False when a file cannot be written.
bool AddStandInObjects(const std::filesystem::path& folder, int classId,
                       StandInFrames frames = StandInFrames::Everywhere);
