#pragma once
// The screen half of laying out, releasing, suspending and resuming every
// flat picture of the game: the screens, the minimap, the cursor and both
// splashes. The HUD's own pictures are handled beside these.

// The minimap at the lower right of the screen.
void LayoutMinimap();
// In this order: name entry, main menu, in-game menu, difficulty, high
// scores, users list, both options screens (marked and filled from the
// display setup, which also sets the running detail level), the splashes
// emptied, the cursor. The same after a display-mode change.
void LayoutScreenSet();
// Every screen, the minimap, the cursor and both splashes let go of their
// pictures and owned textures (before a mode change and at shutdown).
void ReleaseScreenSet();
// The set released and back at its start values, selections included, as
// before start-up (tests and headless runs).
void ResetScreenSet();
// Around a lost device: cursor, minimap, screens, splashes. Every part is
// restored even when one fails; false when any failed.
bool SuspendScreenSet();
bool ResumeScreenSet();
