#pragma once
// A small off-screen stage on which the game's own renderer draws one scene
// object at a time, under the game's light and fog, for the model previews.
// The device works in the current folder as the game works in its data
// folder: archives, definitions and textures are read from there.
#include "tools/databuilder/draw/Image.h"

#include <filesystem>
#include <memory>
#include <string>

// Restores the working folder however the previews end.
struct WorkingFolder {
    std::filesystem::path saved = std::filesystem::current_path();
    ~WorkingFolder()
    {
        std::error_code ec;
        std::filesystem::current_path(saved, ec);
    }
};

class CGObject;

// Makes `dataFolder` the working folder, as the game works in its own (a
// WorkingFolder kept by the caller comes back), and reads its object
// definitions; false with a reason when either fails.
bool EnterDataFolder(const std::string& dataFolder, std::string& error);

class PreviewStage {
public:
    // Opens the window and the device; false with a reason when it cannot.
    bool Open(int width, int height, std::string& error);
    ~PreviewStage();

    // Frames `object` (at the origin, turning about the vertical axis) so
    // that its model fits the picture at every frame from `first` to
    // `last`, seen from the game camera's height.
    void Frame(const CGObject& object, int first, int last);
    // Draws the object turned by `yaw` about the vertical axis at its
    // instance's current animation frame, through the draw passes or, with
    // `nodeTextures`, each node with its own texture as the wife is drawn;
    // false with a reason on failure.
    bool Draw(CGObject& object, float yaw, bool nodeTextures, Image& picture, std::string& error);
    // Reads the frame begun with BeginFrame and drawn since, and ends it.
    bool Capture(Image& picture, std::string& error);

private:
    int width_ = 0, height_ = 0;
    void* window_ = nullptr;
    float distance_ = 100, centreY_ = 0, radius_ = 1;
};
