#pragma once
// Fixture for the scene tests: a private working folder that is also the
// start directory, a recording device standing in as the renderer's device
// (inside a scene, so draws are accepted), and every global table of meshes,
// models, textures, materials, definitions and draw lists empty at the start
// and end of each case.
#include "platform/graphics/recording/GraphicsRecorder.h"
#include "scene/Mesh.h"
#include "support/RecordingDevice.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

// Empties the meshes, models, textures, materials, definitions and draw
// lists, and forgets effect hooks, the current vertex buffer and hit tests.
void ResetSceneGlobals();

class SceneTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    GraphicsRecorder& Recorder() { return GetGraphicsRecorder(); }
    // Writes a file under the working folder and returns its full path.
    std::string Write(const std::string& relative, const std::string& contents)
    {
        return dir.Write(relative, contents);
    }

    // A mesh read by one of the readers from a file holding `contents`.
    std::unique_ptr<CMesh> ReadText(const std::string& contents, bool* loaded = nullptr);
    std::unique_ptr<CMesh> ReadX(const std::string& contents, const std::string& fileName = "model.x",
                                 bool* loaded = nullptr);
    std::unique_ptr<CMesh> ReadBinary(const std::string& bytes);

    TempDir dir;

private:
    std::filesystem::path previousFolder;
    RecordingRenderDevice recording;
};
