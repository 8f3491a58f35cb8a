/*
 * Runs the game process from start to end: RunGame calls StartUp to check the graphics runtime,
 * read the settings, pick a display mode and create the window and device. It then plays the
 * logos, loads the game data and enters the main loop, and ShutDown finally writes the save files
 * and releases everything. The main loop pumps window messages first and runs a frame only when
 * the queue is empty and more than kFrameInterval milliseconds have passed. RunFrame rebuilds
 * device resources after a mode change or a lost device before it draws. WindowProc turns mouse
 * and key messages into input-handler calls through shared globals such as mouseX, appPaused and
 * gameState.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/GameFlow.h"
#include "app/GameInput.h"
#include "app/Screens.h"
#include "app/state/DisplaySetup.h"
#include "app/state/GameState.h"
#include "app/state/HighScores.h"
#include "app/state/Profiles.h"
#include "audio/Effects.h"
#include "audio/Music.h"
#include "audio/Sound.h"
#include "game/Level.h"
#include "game/PlacementSeed.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/Window.h"
#include "render/device/RenderDevice.h"
#include "render/particles/EffectPrototypes.h"
#include "render/device/RenderGlobals.h"
#include "render/device/RuntimeProbe.h"
#include "render/Water.h"
#include "resources/ObjectDefinitions.h"
#include "resources/TextureSet.h"
#include "scene/Model.h"
#include "ui/Screens.h"

namespace {

constexpr const char* kWindowClass = "Floebound";

bool StartUp(const char* commandLine, HWND* window, bool* deviceCreated)
{
    std::uint32_t version = 0;
    char versionText[10];
    // A failed probe and a zero version both count as no usable runtime, and the caller returns
    // before anything is created.
    if (ProbeDirectXVersion(&version, versionText, sizeof versionText) != 0 || version == 0) {
        MessageBox(nullptr, "DirectX not installed", "Message", MB_OK);
        return false;
    }
    if (version <= 0x000800FF) {
        MessageBox(nullptr, "This program needs DirectX 8.1", "Message", MB_OK);
        return false;
    }

    // The command line sets full screen and the first board. The display setup read next may hold
    // a mode index that does not exist here; it is clamped once the modes are enumerated.
    const CommandLine options = ParseCommandLine(commandLine);
    firstLevel = options.firstLevel;
    ReadDisplaySetup();
    // The placement seed comes from the millisecond clock, so it differs from run to run.
    placementSeed = timeGetTime();

    EnumerateDisplayModes();
    if (displayModes.empty()) {
        MessageBox(nullptr, "Cannot create Direct3D device.", "Error", MB_OK);
        return false;
    }
    // A saved mode index from another machine or monitor may be out of range; it then falls back
    // to the first enumerated mode.
    if (displaySetup.modeIndex < 0 || displaySetup.modeIndex >= static_cast<std::int32_t>(displayModes.size()))
        displaySetup.modeIndex = 0;
    if (!RegisterClass(WindowClass{kWindowClass, WindowProc}))
        return false;

    const D3DDISPLAYMODE& mode = displayModes[displaySetup.modeIndex];
    screenWidth = static_cast<std::int32_t>(mode.Width);
    screenHeight = static_cast<std::int32_t>(mode.Height);
    fullScreen = options.fullScreen;
    *window = CreateWindow(kWindowClass, "Floebound", fullScreen != 0, screenWidth, screenHeight);
    if (!*window)
        return false;
    ShowWindow(*window);
    UpdateWindow(*window);

    // If the chosen mode fails, mode 0 is tried, and the screen size is reset to that mode so the
    // game lays out for the mode actually in use. When both attempts fail, deviceCreated stays
    // false, so RunGame skips the logos and the game and goes straight to ShutDown.
    if (!CreateRenderDevice(*window, displaySetup.modeIndex)) {
        displaySetup.modeIndex = 0;
        screenWidth = static_cast<std::int32_t>(displayModes[0].Width);
        screenHeight = static_cast<std::int32_t>(displayModes[0].Height);
        if (!CreateRenderDevice(*window, 0)) {
            MessageBox(nullptr, "Cannot create Direct3D device.", "Error!", MB_OK);
            return true;
        }
    }
    *deviceCreated = true;
    ConnectParticleEffects();
    return true;
}

void LoadGame()
{
    // The state hooks are installed first, so that ReadProfiles and the SetGameState call below
    // reach EnterState and OnProfilesRead.
    InstallGameFlow();
    LoadObjectDefinitions();
    SetCursorPos(screenWidth / 2, screenHeight / 2);
    LoadScreens();
    ReadHighScores();
    ReadProfiles();
    CreateWater();
    InitSound(mainWindow);
    LoadMusic();
    // With no current user after ReadProfiles, the player must enter a name first; otherwise the
    // main menu opens.
    SetGameState(currentUser < 0 ? GS_ENTER_NAME : GS_MAIN_MENU);
}

void RunMainLoop(HWND window, MSG* message)
{
    // Pacing starts from now, so the first frame comes one interval after loading ends.
    lastFrameTick = timeGetTime();
    DWORD lastFrame = static_cast<DWORD>(lastFrameTick);
    *message = MSG{};
    while (message->message != WM_QUIT) {
        // Messages always come first: a frame runs only once the queue is empty, so input is
        // handled before the next frame.
        if (PeekMessage(message, true)) {
            TranslateMessage(message);
            DispatchMessage(message);
            continue;
        }
        // A quit state or a fatal render error leaves the loop even though no WM_QUIT has arrived.
        if (gameState == GS_QUIT || (renderStatus & RS_FATAL))
            break;
        const DWORD now = timeGetTime();
        // Unsigned subtraction keeps this right when the millisecond clock wraps. With
        // kFrameInterval at 42, a frame runs once 43 ms or more have passed, so at most about 23
        // frames run each second.
        if (now - lastFrame > kFrameInterval) {
            RunFrame(window);
            lastFrame = now;
            Sleep(kSleepAfterFrame);
        }
    }
}

void ShutDown(bool deviceCreated, MSG* message)
{
    if (soundEnabled)
        musicThread.Stop();
    // The closing picture needs the window: after the player closed it,
    // the game ends without showing it.
    if (deviceCreated && !(renderStatus & RS_FATAL) && GetGameWindow())
        ShowExitScreen(message);
    // The settings, high scores and profiles are written after the exit screen, so they are saved
    // even when that screen is skipped.
    WriteDisplaySetup();
    DestroyWater();
    WriteHighScores();
    WriteProfiles();
    ReleaseScreens();
    if (soundEnabled)
        musicThread.Stop();
    ShutdownSound();
    // The fatal flag is read before the device is destroyed. The error box comes last, after the
    // cursor is back and the window class is gone.
    const bool fatal = (renderStatus & RS_FATAL) != 0;
    DestroyRenderDevice();
    FreeMusic();
    UnregisterClass(kWindowClass);
    ShowCursor(TRUE);
    if (fatal)
        ShowRenderErrorBox();
}

} // namespace

int RunGame(const char* commandLine)
{
    HWND window = nullptr;
    bool deviceCreated = false;
    if (!StartUp(commandLine, &window, &deviceCreated))
        return 0;
    MSG message{};
    // Without a device nothing is drawn or loaded, but ShutDown still runs and writes the save
    // files.
    if (deviceCreated) {
        ShowCursor(FALSE);
        ShowWindow(window);
        UpdateWindow(window);
        renderStatus &= ~0x06u;
        PlayLogoSequence(&message);
        // Closing the window during the logos ends the game there.
        if (message.message != WM_QUIT) {
            LoadGame();
            RunMainLoop(window, &message);
        }
    }
    ShutDown(deviceCreated, &message);
    // The player may already have closed the window, which destroys it, so it is destroyed here
    // only while it still exists.
    if (GetGameWindow())
        DestroyWindow(window);
    return 0;
}

void RunFrame(HWND window)
{
    // Effects update on every frame, even while the device is being rebuilt and nothing is drawn.
    UpdateEffects();
    // A display-mode change releases every device resource before the switch and restores them
    // after it. If the switch fails, the frame ends here without drawing.
    if (renderStatus & RS_MODE_CHANGE) {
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
    // A lost device uses the same release-then-restore order as a mode change, but it suspends and
    // resumes the screens instead of unloading and reloading them.
    if (renderStatus & RS_DEVICE_LOST) {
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
    if (renderStatus & RS_FATAL)
        return;
    // When BeginFrame fails the state update is skipped, so game logic advances only on frames
    // that are drawn.
    if (!BeginFrame())
        return;
    UpdateGameState();
    // The music is told whether play is on, meaning a loaded level or its intro.
    RotateMusic(static_cast<std::int64_t>(frameNumber), framesPerSecond,
                inLevel != 0 || gameState == GS_LEVEL_INTRO);
    // The cursor is drawn after the state's own drawing, so it stays on top.
    mouseCursor.Draw();
    EndScene();
    PresentFrame();
}

LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        // Closing the window posts WM_QUIT, which ends the main loop or the logo sequence.
        PostQuitMessage(0);
        return 0;
    case WM_ACTIVATEAPP:
        // Losing focus pauses the game. Regaining it resets lastFrameTick, so the time spent away
        // does not count as one long frame.
        if (wParam == 0) {
            appPaused = 1;
        } else {
            lastFrameTick = timeGetTime();
            appPaused = 0;
        }
        break;
    case WM_MOUSEMOVE:
        mouseX = LowWord(lParam);
        mouseY = HighWord(lParam);
        mouseMoved = 1;
        break;
    case WM_LBUTTONDOWN:
        mouseX = LowWord(lParam);
        mouseY = HighWord(lParam);
        OnClick();
        break;
    case WM_KEYDOWN:
        // Every message, handled or not, still reaches DefWindowProc below.
        DispatchKey(static_cast<int>(wParam));
        break;
    default:
        break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
