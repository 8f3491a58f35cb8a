/*
 * Sets up and undoes the shared state around each scene test case. SetUp clears the platform,
 * render and scene globals, moves into the temporary folder and opens the recording device.
 * TearDown undoes these steps in roughly reverse order. The Read helpers write a file into that
 * folder and return the mesh a reader built from it.
 */
#include "SceneTest.h"

#include "platform/PlatformState.h"
#include "gfx/DetailLevel.h"
#include "gfx/RenderGlobals.h"
#include "scene/SceneReset.h"
#include "support/RecordingDevice.h"

#include <cstring>

void ResetSceneGlobals()
{
    ResetSceneState();
    detailLevel = 1;
}

void SceneTest::SetUp()
{
    ResetPlatformState();
    ResetRenderGlobals();
    ResetSceneGlobals();
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    // Copies at most sizeof - 1 bytes, so a long path is cut short instead of overrunning
    // startDirectory; the last byte is never written here.
    std::strncpy(startDirectory, dir.Path().c_str(), sizeof startDirectory - 1);

    ASSERT_TRUE(recording.Open());
}

void SceneTest::TearDown()
{
    ResetSceneGlobals();
    recording.Close();
    std::filesystem::current_path(previousFolder);
    ResetRenderGlobals();
    ResetPlatformState();
}

std::unique_ptr<CMesh> SceneTest::ReadText(const std::string& contents, bool* loaded)
{
    auto mesh = std::make_unique<CMesh>();
    const bool result = mesh->LoadText(Write("mesh.txt", contents));
    // The mesh is returned even when loading fails, so tests can inspect what a failed read left
    // behind.
    if (loaded)
        *loaded = result;
    return mesh;
}

std::unique_ptr<CMesh> SceneTest::ReadX(const std::string& contents, const std::string& fileName, bool* loaded)
{
    auto mesh = std::make_unique<CMesh>();
    const bool result = mesh->LoadX(Write(fileName, contents));
    if (loaded)
        *loaded = result;
    return mesh;
}

std::unique_ptr<CMesh> SceneTest::ReadBinary(const std::string& bytes)
{
    auto mesh = std::make_unique<CMesh>();
    mesh->LoadBinaryBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return mesh;
}
