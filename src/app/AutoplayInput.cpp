/*
 * Drives the game with made-up keys in place of a player: each PumpEvents call reads the game-flow
 * state and either holds the arrow key the autoplayer picks during play, or types a menu key no
 * sooner than its timer allows. Press sends a full down and up pair and sets when the next menu
 * key may go, while Hold keeps a single arrow down. Once play has left the board first played and
 * a state other than the tally or intro shows, or the give-up time has passed, Close releases the
 * arrow, posts WM_CLOSE and ends all further input.
 */
#include "app/AutoplayInput.h"
#include "state/GameState.h"
#include "state/LevelCounters.h"
#include "platform/Clock.h"
#include "gfx/RenderGlobals.h"
#include "ui/MainMenu.h"
#include "ui/Screens.h"

namespace {

// Time between two menu keys, as a quick player types them.
constexpr DWORD kKeyGap = 250;
// Time between two presses of Space on the tally.
constexpr DWORD kTallyGap = 1000;
// No board lasts this long, whatever happens on it: the run is closed.
constexpr DWORD kGiveUpAfter = 20 * 60 * 1000;
// "A", then Enter on each of the five letters.
constexpr int kNameKeys = 6;

} // namespace

void AutoplayWindowSystem::Press(PlatformWindow* window, IEventSink& sink, int key)
{
    sink.SetKey(key, true);
    sink.Post(window, WM_KEYDOWN, static_cast<WPARAM>(key), 0);
    sink.SetKey(key, false);
    sink.Post(window, WM_KEYUP, static_cast<WPARAM>(key), 0);
    // Only menu keys wait on this timer; Hold sets none, so steering is never slowed by it.
    nextKeyAt_ = timeGetTime() + kKeyGap;
}

void AutoplayWindowSystem::Hold(PlatformWindow* window, IEventSink& sink, int key)
{
    // Choosing the same key again sends nothing, so an arrow kept for many frames gives one
    // key-down; key 0 stands for no key held.
    if (key == held_)
        return;
    if (held_) {
        sink.SetKey(held_, false);
        sink.Post(window, WM_KEYUP, static_cast<WPARAM>(held_), 0);
    }
    held_ = key;
    if (held_) {
        sink.SetKey(held_, true);
        sink.Post(window, WM_KEYDOWN, static_cast<WPARAM>(held_), 0);
    }
}

void AutoplayWindowSystem::Close(PlatformWindow* window, IEventSink& sink)
{
    // The held arrow is released first, so the window never keeps a key-down without its key-up.
    Hold(window, sink, 0);
    sink.Post(window, WM_CLOSE, 0, 0);
    closed_ = true;
}

void AutoplayWindowSystem::Menu(PlatformWindow* window, IEventSink& sink, int selected, int wanted)
{
    // One step per call, e.g. selected 3 and wanted 1 sends Up; once the two match, Enter takes
    // the entry.
    Press(window, sink, selected < wanted ? VK_DOWN : selected > wanted ? VK_UP : VK_RETURN);
}

bool AutoplayWindowSystem::Finished() const
{
    if (!board_)
        return false;
    switch (gameFlow.gameState) {
    // Still playing counts as finished only when the level number differs from the board first
    // played, that is, the next board has begun.
    case GS_PLAYING: return levelCounters.levelNumber != board_;
    case GS_LEVEL_END:
    case GS_LEVEL_INTRO: return false;
    default: return boardEnded_;
    }
}

void AutoplayWindowSystem::PumpEvents(PlatformWindow* window, IEventSink& sink)
{
    if (!window || closed_)
        return;
    const DWORD now = timeGetTime();
    if (!started_) {
        started_ = true;
        startedAt_ = now;
        nextKeyAt_ = now;
    }
    // Any state other than play after the board began marks it left; Finished then still returns
    // false for the tally and the intro, so Space can carry on past them.
    if (board_ && gameFlow.gameState != GS_PLAYING)
        boardEnded_ = true;
    if (Finished() || now - startedAt_ > kGiveUpAfter) {
        Close(window, sink);
        return;
    }
    if (gameFlow.gameState == GS_PLAYING) {
        if (!board_)
            board_ = levelCounters.levelNumber;
        // One decision a frame, made on the world the frame left.
        if (frameClock.frameNumber != steeredFrame_) {
            steeredFrame_ = frameClock.frameNumber;
            Hold(window, sink, player_.NextKey());
        }
        return;
    }
    Hold(window, sink, 0);
    // The signed difference keeps this test right when the millisecond clock wraps.
    if (static_cast<std::int32_t>(now - nextKeyAt_) < 0)
        return;
    switch (gameFlow.gameState) {
    case GS_ENTER_NAME:
        if (nameKeys_ < kNameKeys)
            Press(window, sink, nameKeys_++ == 0 ? VK_UP : VK_RETURN);
        break;
    case GS_MAIN_MENU: Menu(window, sink, mainMenu.selectedEntry, CGMainMenu::NEW_GAME); break;
    case GS_DIFFICULTY: Menu(window, sink, difficultyScreen.selectedEntry, difficulty_); break;
    case GS_LEVEL_END:
        Press(window, sink, VK_SPACE);
        // Replaces the gap Press just set, so presses on the tally come one second apart.
        nextKeyAt_ = now + kTallyGap;
        break;
    default: break;
    }
}
