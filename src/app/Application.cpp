/*
 * Runs the game process. StartUp probes DirectX, reads the command line and setup, and makes the
 * window and render device. LoadGame loads definitions, screens, saved files and sound, and picks
 * the first state. The paced main loop dispatches window messages and calls RunFrame. After a
 * display-mode change or a lost device, RunFrame rebuilds models, textures, water and screens,
 * then updates the attract mode, game state and music and presents. WindowProc writes input into
 * the shared state, and the attract mode sees clicks and keys first. ShutDown writes the files and
 * tears everything down.
 */
#include "app/Application.h"
#include "app/AttractMode.h"
#include "app/AutoplaySwitch.h"
#include "app/CommandLine.h"
#include "app/GameFlow.h"
#include "app/GameInput.h"
#include "app/MenuData.h"
#include "app/Screenshots.h"
#include "app/Screens.h"
#include "state/DisplaySetup.h"
#include "state/GameState.h"
#include "state/HighScores.h"
#include "state/Profiles.h"
#include "state/SaveFile.h"
#include "audio/Effects.h"
#include "audio/Music.h"
#include "audio/Sound.h"
#include "game/Level.h"
#include "game/PlacementSeed.h"
#include "game/WarningSound.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/Window.h"
#include "gfx/RenderDevice.h"
#include "render/particles/EffectPrototypes.h"
#include "gfx/RenderGlobals.h"
#include "gfx/RuntimeProbe.h"
#include "render/Water.h"
#include "resources/ObjectDefinitions.h"
#include "resources/TextureSet.h"
#include "scene/Model.h"
#include "ui/Screens.h"

#include <string>

namespace {

constexpr const char* kWindowClass = "Floebound";

} // namespace

bool StartUp(const char* commandLine, const RunOptions& run, HWND* window, bool* deviceCreated)
{
    std::uint32_t version = 0;
    char versionText[10];
    // A failed probe or a zero version ends start-up before any window exists, so RunGame returns
    // kExitFailure.
    if (ProbeDirectXVersion(&version, versionText, sizeof versionText) != 0 || version == 0) {
        MessageBox(nullptr, "DirectX not installed", "Message", MB_OK);
        return false;
    }
    if (version <= 0x000800FF) {
        MessageBox(nullptr, "This program needs DirectX 8.1", "Message", MB_OK);
        return false;
    }

    const CommandLine options = ParseCommandLine(commandLine);
    levelCounters.firstLevel = options.firstLevel;
    ReadAutoplaySwitch();
    if (run.saveFolder.empty())
        ChooseSaveFolder();
    else
        UseSaveFolder(run.saveFolder);
    LoadDisplaySetup();
    placementSeed = timeGetTime();

    EnumerateDisplayModes();
    if (renderDisplay.displayModes.empty()) {
        MessageBox(nullptr, "Cannot create Direct3D device.", "Error", MB_OK);
        return false;
    }
    // A saved index outside the list falls back to mode 0 before it is used to index displayModes.
    // For example, index 5 with three modes becomes 0.
    if (displaySetup.modeIndex < 0 ||
        displaySetup.modeIndex >= static_cast<std::int32_t>(renderDisplay.displayModes.size()))
        displaySetup.modeIndex = 0;
    if (!RegisterClass(WindowClass{kWindowClass, WindowProc}))
        return false;

    const D3DDISPLAYMODE& mode = renderDisplay.displayModes[displaySetup.modeIndex];
    renderDisplay.screenWidth = static_cast<std::int32_t>(mode.Width);
    renderDisplay.screenHeight = static_cast<std::int32_t>(mode.Height);
    // Full screen comes from the command line, not from the saved setup.
    renderDisplay.fullScreen = options.fullScreen;
    *window = CreateWindow(kWindowClass, "Floebound", renderDisplay.fullScreen != 0, renderDisplay.screenWidth,
                           renderDisplay.screenHeight);
    if (!*window)
        return false;
    ShowWindow(*window);
    UpdateWindow(*window);

    // If the saved mode fails, mode 0 is tried at its own size. If that fails too, StartUp still
    // returns true with *deviceCreated false, so RunGame skips play, calls ShutDown with played
    // false and returns kExitFailure.
    if (!CreateRenderDevice(*window, displaySetup.modeIndex)) {
        displaySetup.modeIndex = 0;
        renderDisplay.screenWidth = static_cast<std::int32_t>(renderDisplay.displayModes[0].Width);
        renderDisplay.screenHeight = static_cast<std::int32_t>(renderDisplay.displayModes[0].Height);
        if (!CreateRenderDevice(*window, 0)) {
            MessageBox(nullptr, "Cannot create Direct3D device.", "Error!", MB_OK);
            return true;
        }
    }
    *deviceCreated = true;
    // Reached only once a device exists.
    ConnectParticleEffects();
    return true;
}

void LoadGame()
{
    InstallGameFlow();
    LoadObjectDefinitions();
    // Uses the screen size that StartUp set from the chosen mode.
    SetCursorPos(renderDisplay.screenWidth / 2, renderDisplay.screenHeight / 2);
    LoadScreens();
    ReadHighScores();
    ReadProfiles();
    CreateWater();
    InitSound(mainWindow);
    LoadMusic();
    CreateWarningSound();
    // Must come after ReadProfiles. If currentUser is still below 0, play starts at GS_ENTER_NAME.
    SetGameState(profileState.currentUser < 0 ? GS_ENTER_NAME : GS_MAIN_MENU);
}

namespace {

void RunMainLoop(HWND window, MSG* message, const std::function<void()>& afterFrame)
{
    // Pacing starts now, so the first frame runs only after more than kFrameInterval has passed.
    frameClock.lastFrameTick = timeGetTime();
    DWORD lastFrame = static_cast<DWORD>(frameClock.lastFrameTick);
    *message = MSG{};
    // The continue returns to PeekMessage, so every pending message is dispatched before any frame
    // runs.
    while (message->message != WM_QUIT) {
        if (PeekMessage(message, true)) {
            TranslateMessage(message);
            DispatchMessage(message);
            continue;
        }
        // The loop can also end on GS_QUIT or a fatal error, so `message` need not be WM_QUIT
        // afterwards.
        if (gameFlow.gameState == GS_QUIT || (renderDisplay.renderStatus & RS_FATAL))
            break;
        const DWORD now = timeGetTime();
        // Unsigned subtraction gives the right interval even when timeGetTime wraps past zero.
        const DWORD sinceFrame = now - lastFrame;
        // With kFrameInterval 42: at 43 ms a frame runs; at 30 ms the loop waits up to 13 ms,
        // unless a message arrives sooner.
        if (sinceFrame > kFrameInterval) {
            RunFrame(window);
            if (afterFrame)
                afterFrame();
            lastFrame = now;
            Sleep(kSleepAfterFrame);
        } else {
            // Idle until the next message or the next frame's due time.
            WaitMessage(kFrameInterval + 1 - sinceFrame);
        }
    }
}

// Profiles, high scores and the setup are written as soon as they change (a
// level ends, a profile is made or renamed, options are accepted), so a crash
// or a power cut loses little; unchanged files are not touched.
void SaveChanges()
{
    // Only files whose contents changed are written; each frame outside a demonstration checks all
    // three.
    WriteDisplaySetup(SaveMode::IfChanged);
    WriteHighScores(SaveMode::IfChanged);
    WriteProfiles(SaveMode::IfChanged);
}

} // namespace

// Returns whether a fatal graphics error ended the game.
bool ShutDown(bool played, bool exitScreen, MSG* message)
{
    // Stopping the demonstration first puts back the player's profiles and scores, so the writes
    // below save the player's data and not the demonstration's.
    StopAttractMode();
    if (soundEnabled)
        musicThread.Stop();
    // The closing picture needs the window: after the player closed it,
    // the game ends without showing it.
    if (played && exitScreen && !(renderDisplay.renderStatus & RS_FATAL) && GetGameWindow())
        ShowExitScreen(message);
    WriteDisplaySetup();
    DestroyWater();
    WriteHighScores();
    WriteProfiles();
    ReleaseScreens();
    ReleaseWarningSound();
    if (soundEnabled)
        musicThread.Stop();
    ShutdownSound();
    // The fatal bit is read before the device is destroyed. The error box appears only after the
    // device, music and window class are gone.
    const bool fatal = (renderDisplay.renderStatus & RS_FATAL) != 0;
    DestroyRenderDevice();
    FreeMusic();
    UnregisterClass(kWindowClass);
    ShowCursor(TRUE);
    if (fatal)
        ShowRenderErrorBox();
    return fatal;
}

int RunGame(const char* commandLine, const RunOptions& run)
{
    // Without a display the game would run unseen until killed.
    std::string problem;
    if (!DisplayAvailable(problem)) {
        Log(LogLevel::Error, "app",
            "%s: set DISPLAY, start the game under Xvfb (xvfb-run) or choose a video driver with SDL_VIDEODRIVER",
            problem.c_str());
        return kExitFailure;
    }
    HWND window = nullptr;
    bool deviceCreated = false;
    if (!StartUp(commandLine, run, &window, &deviceCreated))
        return kExitFailure;
    MSG message{};
    // Short-circuit: CheckMenuData runs only when a device exists.
    const bool playable = deviceCreated && CheckMenuData();
    if (playable) {
        ShowCursor(FALSE);
        ShowWindow(window);
        UpdateWindow(window);
        renderDisplay.renderStatus &= ~0x06u;
        if (run.logos)
            PlayLogoSequence(&message);
        // Closing the window during the logos ends the game there.
        if (message.message != WM_QUIT) {
            LoadGame();
            // A custom loop replaces RunMainLoop entirely, and run.afterFrame is then never
            // called.
            if (run.mainLoop)
                run.mainLoop(window, &message);
            else
                RunMainLoop(window, &message, run.afterFrame);
        }
    }
    // Runs even when nothing was played, so the setup and saved files are still written.
    const bool fatal = ShutDown(playable, run.exitScreen, &message);
    if (GetGameWindow())
        DestroyWindow(window);
    // Success only when the game was playable and no fatal error occurred; a missing device or bad
    // menu data gives kExitFailure.
    return playable && !fatal ? kExitSuccess : kExitFailure;
}

void RunFrame(HWND window)
{
    // Runs every frame, even when the frame ends early below.
    UpdateEffects();
    // Everything on the device is released before the mode change and rebuilt after it. If the
    // change fails, the frame ends with nothing restored.
    if (renderDisplay.renderStatus & RS_MODE_CHANGE) {
        ReleaseAllModels();
        ReleaseAllTextures();
        ReleaseWater();
        UnloadScreens();
        if (!ChangeDisplayMode(displaySetup.modeIndex))
            return;
        RestoreAllModels();
        RestoreAllTextures();
        RestoreWater();
        ReloadScreens();
    }
    // Checked after the mode change, so one frame can handle both. On failure the frame ends
    // before drawing.
    if (renderDisplay.renderStatus & RS_DEVICE_LOST) {
        ReleaseAllModels();
        ReleaseAllTextures();
        ReleaseWater();
        SuspendScreens();
        if (!RestoreLostDevice(window))
            return;
        RestoreAllModels();
        RestoreAllTextures();
        ResumeScreens();
        RestoreWater();
    }
    if (renderDisplay.renderStatus & RS_FATAL)
        return;
    // When BeginFrame fails, state, music, drawing and present are all skipped for this frame.
    if (!BeginFrame())
        return;
    UpdateAttractMode();
    UpdateAutoplaySwitch();
    UpdateGameState();
    // A demonstration's game is not the player's.
    if (!AttractModeRunning())
        SaveChanges();
    // The music is told whether a board or its intro is showing.
    RotateMusic(static_cast<std::int64_t>(frameClock.frameNumber), frameClock.framesPerSecond,
                gameFlow.inLevel != 0 || gameFlow.gameState == GS_LEVEL_INTRO);
    mouseCursor.Draw();
    FinishScreenshotFrame();
    EndScene();
    PresentFrame();
}

LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY: PostQuitMessage(0); return 0;
    // The attract mode's idle and demonstration timers read lastFrameTick, which restarts here
    // when the game is reactivated.
    case WM_ACTIVATEAPP:
        if (wParam == 0) {
            windowInput.appPaused = 1;
        } else {
            frameClock.lastFrameTick = timeGetTime();
            windowInput.appPaused = 0;
        }
        break;
    // A move never stops a demonstration; it only restarts the main menu's idle time.
    case WM_MOUSEMOVE:
        windowInput.mouseX = LowWord(lParam);
        windowInput.mouseY = HighWord(lParam);
        windowInput.mouseMoved = 1;
        AttractModeTakesInput(UserInput::MouseMove);
        break;
    // When a click stops a demonstration it is swallowed, so OnClick does not see it. Position is
    // stored, but mouseMoved is not set.
    case WM_LBUTTONDOWN:
        windowInput.mouseX = LowWord(lParam);
        windowInput.mouseY = HighWord(lParam);
        if (!AttractModeTakesInput(UserInput::Click))
            OnClick();
        break;
    case WM_KEYDOWN:
        // F12 bypasses the attract mode: it neither stops a demonstration nor restarts the idle
        // time.
        if (wParam == VK_F12)
            RequestScreenshot();
        else if (!AttractModeTakesInput(UserInput::Key))
            DispatchKey(static_cast<int>(wParam));
        break;
    case WM_SYSKEYDOWN:
        // Alt+Enter: between a window and full screen, the picture kept.
        if (wParam == VK_RETURN) {
            // Flips the flag first, then applies it to the window.
            renderDisplay.fullScreen = renderDisplay.fullScreen ? 0 : 1;
            SetFullScreen(window, renderDisplay.fullScreen != 0);
        }
        break;
    default: break;
    }
    // Every message except WM_DESTROY also reaches the default handler.
    return DefWindowProc(window, message, wParam, lParam);
}
