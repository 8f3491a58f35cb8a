/*
 * Builds the HUD fixture on the gameplay fixture: after the board fixture is up it installs the
 * game flow, puts a null sound output in place, writes a sound archive holding one generated tone
 * and a definition naming it, then starts sound and creates the warning sound from that
 * definition. TearDown undoes these steps in reverse before the board fixture's own teardown.
 * Frame advances the shared test clock and the frame clock, clears the draw lists and runs one
 * state update. FramesUntil repeats Frame until a condition holds or a frame limit is reached.
 */
#include "HudPlayTest.h"

#include "app/GameFlow.h"
#include "state/GameState.h"
#include "audio/Sound.h"
#include "audio/WaveSound.h"
#include "game/WarningSound.h"
#include "platform/sound/SoundOutput.h"
#include "gfx/DrawLists.h"
#include "gfx/RenderGlobals.h"
#include "resources/ObjectDefinitions.h"
#include "tools/oggencode/OggEncoder.h"
#include "tools/oggencode/Tone.h"
#include "tools/resourcewriters/FolderFileWriter.h"

namespace {

// Two seconds of stereo tone: long enough to loop.
std::string WarningTone()
{
    const auto bytes = EncodeOggVorbis(MakeTone(440.0, 0.5, 44100, 2, 22050), 2, 22050);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

void HudPlayTest::SetUp()
{
    PlayBoardTest::SetUp();
    InstallGameFlow();

    soundOutput = std::make_unique<NullSoundOutput>(1, SOUND_CAPS_PRIMARY_STEREO | SOUND_CAPS_PRIMARY_16BIT);
    SetSoundOutput(soundOutput.get());
    // Static, so the tone is encoded once and reused by every test's SetUp.
    static const std::string tone = WarningTone();
    std::string error;
    std::filesystem::create_directories(dir.Path() / "Sound");
    ASSERT_TRUE(WriteFolderFile((dir.Path() / "Sound" / "SOUND.ff").string(), {{"TIME.OGG", tone}}, error)) << error;
    // The definition names TIME.OGG, the entry just written into SOUND.ff, so the warning sound
    // created below can find its data.
    objectDefinitions.push_back({"WAVE_TIMEOVER", "TIME.OGG", 0.5f, "NONE", "NONE", 0, CLASS_ID_WAVE, "e", 0});
    ASSERT_TRUE(InitSound(&soundWindow));
    effectVolume = 255;
    CreateWarningSound();
    ASSERT_NE(WarningSound(), nullptr);
}

void HudPlayTest::TearDown()
{
    // Reverse of SetUp: the warning sound goes before sound shuts down, and the output is detached
    // before it is destroyed.
    ReleaseWarningSound();
    ShutdownSound();
    SetSoundOutput(nullptr);
    soundOutput.reset();
    PlayBoardTest::TearDown();
}

void HudPlayTest::Frame(int milliseconds)
{
    clock.Advance(static_cast<DWORD>(milliseconds));
    // The frame clock is set as the main loop sets it, and the draw lists are cleared so entries
    // do not pile up across frames.
    frameClock.frameTime = milliseconds;
    frameClock.lastFrameTick = timeGetTime();
    ++frameClock.frameNumber;
    ClearFrameLists();
    UpdateGameState();
}

bool HudPlayTest::FramesUntil(const std::function<bool()>& done, int limit, int milliseconds)
{
    // done is checked before each frame, so a limit of 0 or an already-true condition runs no
    // frames; the result is done() after the last frame.
    for (int frame = 0; frame < limit && !done(); ++frame)
        Frame(milliseconds);
    return done();
}

bool HudPlayTest::WarningPlays() { return WarningSound() && WarningSound()->IsPlaying(); }
