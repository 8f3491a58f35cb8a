#pragma once
// Input for replays made without a player: a window system with no window
// whose only input is what the autoplayer types. It gives a one-letter name
// when asked for one, starts a new game at the difficulty given, lets the
// autoplayer play the first board through the arrow keys, goes on past the
// tally with Space, and closes the window once the next board or a menu
// comes up. The game sees nothing but ordinary keys and messages.
#include "game/autoplay/AutoPlayer.h"
#include "platform/null/NullWindowSystem.h"

#include <cstdint>

class AutoplayWindowSystem final : public NullWindowSystemBase {
public:
    explicit AutoplayWindowSystem(int difficulty) : difficulty_(difficulty) {}
    void PumpEvents(PlatformWindow* window, IEventSink& sink) override;

private:
    // True when the menus are done with and the board played.
    bool Finished() const;
    void Press(PlatformWindow* window, IEventSink& sink, int key);
    void Hold(PlatformWindow* window, IEventSink& sink, int key);
    void Close(PlatformWindow* window, IEventSink& sink);
    void Menu(PlatformWindow* window, IEventSink& sink, int selected, int wanted);

    int difficulty_;
    AutoPlayer player_;
    bool closed_ = false;
    bool started_ = false;
    DWORD startedAt_ = 0;
    DWORD nextKeyAt_ = 0;
    int nameKeys_ = 0;        // keys typed on the name entry
    int board_ = 0;           // the board played; 0 before play
    bool boardEnded_ = false; // play left the board
    int held_ = 0;            // the arrow key held down
    std::uint64_t steeredFrame_ = 0;
};
