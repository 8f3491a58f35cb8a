/*
 * Runs the in-game menu of four entries together with its quit question. confirmState decides the
 * mode. While it holds an answer, Update draws only the question, Up and Down are ignored, and
 * Left and Right move between yes and no. Otherwise the entries follow the mouse and the keys. Act
 * carries out the highlighted entry, and Answer closes the question, ending the level and quitting
 * on yes.
 */
#include "ui/GameMenu.h"
#include "state/GameState.h"
#include "audio/Music.h"
#include "game/Level.h"
#include "gfx/RenderGlobals.h"
#include "ui/InterfaceSounds.h"
#include "ui/Screens.h"

// With a width of 1024, b is 512. Each entry is then 409 x 102 pixels from x 307, the first at y
// 233 on a 768-high screen and each next one 68 lower. Entry i takes the texture band from 0.02 +
// 0.2 i to 0.22 + 0.2 i.
void CGGameMenu::Layout()
{
    const std::int32_t w = renderDisplay.screenWidth;
    const std::int32_t h = renderDisplay.screenHeight;
    const std::int32_t b = 512 * w / 1024;
    strip.Obtain("GAMEMENU.DDS", "GAMEMENU2.DDS");
    for (int i = 0; i < ENTRY_COUNT; ++i) {
        // The entries overlap: the step is two thirds of their height.
        const std::int32_t left = (w - 8 * b / 10) / 2;
        const std::int32_t top = h / 2 - 8 * b / 27 + i * (2 * (b / 5) / 3);
        LayoutEntry(entries[i], left, top, left + 8 * (w / 2) / 10, top + b / 5, 0.1f, 0.02f + 0.2f * i, 0.9f,
                    0.22f + 0.2f * i, strip.normal);
    }
    question.Layout((w - b) / 2, h / 2 - b / 6, b);
    // After each layout the highlight starts on Resume. The question state is left as it is.
    selectedEntry = RESUME;
}

void CGGameMenu::ListParts(CGScreenParts& parts) { parts.Add(entries).Add(strip).Add(question); }

void CGGameMenu::Update()
{
    if (confirmState != ANSWER_NONE) {
        question.FollowMouse(confirmState);
        question.Draw(confirmState);
        return;
    }
    FollowMouse(entries, RESUME, QUIT, selectedEntry);
    DrawEntries(entries, RESUME, QUIT, selectedEntry, strip);
}

void CGGameMenu::Answer()
{
    if (confirmState == ANSWER_YES) {
        confirmState = ANSWER_NONE;
        EndLevel();
        SetGameState(GS_QUIT);
    } else {
        confirmState = ANSWER_NONE;
    }
}

void CGGameMenu::Click()
{
    if (confirmState != ANSWER_NONE) {
        // A click outside both answers does nothing at all.
        const QuestionAnswer answer = question.AnswerAt(windowInput.mouseX, windowInput.mouseY);
        if (answer == ANSWER_NONE)
            return;
        confirmState = answer;
        // This is read before Answer, which clears confirmState. A yes quits the game, so no
        // confirm sound follows it.
        const bool quitting = answer == ANSWER_YES;
        Answer();
        if (!quitting)
            PlayInterfaceSound(kConfirmSound);
        return;
    }
    const int clicked = EntryUnderMouse(entries, RESUME, QUIT);
    if (clicked < 0)
        return;
    selectedEntry = clicked;
    Act();
    PlayInterfaceSound(kConfirmSound);
}

void CGGameMenu::Confirm()
{
    if (confirmState != ANSWER_NONE)
        Answer();
    else
        Act();
}

void CGGameMenu::Cancel()
{
    PlayInterfaceSound(kConfirmSound);
    // Escape closes an open question without acting on it. With no question open, it resumes play.
    if (confirmState != ANSWER_NONE)
        confirmState = ANSWER_NONE;
    else
        SetGameState(GS_PLAYING);
}

void CGGameMenu::Up()
{
    if (confirmState != ANSWER_NONE)
        return;
    // Adding ENTRY_COUNT keeps the sum positive. Up from Resume gives (0 + 4 - 1) % 4 = 3, which
    // is Quit.
    selectedEntry = (selectedEntry + ENTRY_COUNT - 1) % ENTRY_COUNT;
    PlayInterfaceSound(kMoveSound);
}

void CGGameMenu::Down()
{
    if (confirmState != ANSWER_NONE)
        return;
    selectedEntry = (selectedEntry + 1) % ENTRY_COUNT;
    PlayInterfaceSound(kMoveSound);
}

void CGGameMenu::Left()
{
    // Left only moves from no to yes, and Right only from yes to no. Neither wraps, and both do
    // nothing when no question is open.
    if (confirmState != ANSWER_NO)
        return;
    confirmState = ANSWER_YES;
    PlayInterfaceSound(kMoveSound);
}

void CGGameMenu::Right()
{
    if (confirmState != ANSWER_YES)
        return;
    confirmState = ANSWER_NO;
    PlayInterfaceSound(kMoveSound);
}

void CGGameMenu::Act()
{
    switch (selectedEntry) {
    case RESUME: SetGameState(GS_PLAYING); break;
    case OPTIONS:
        // The setup copy is kept before the options screen takes over.
        gameOptions.KeepSetupCopy();
        SetGameState(GS_GAME_OPTIONS);
        break;
    case END_GAME:
        EndLevel();
        // Unlike Resume, ending the game also stops the music thread before the main menu opens.
        musicThread.Stop();
        SetGameState(GS_MAIN_MENU);
        break;
    case QUIT:
        // The question opens with yes highlighted.
        confirmState = ANSWER_YES;
        break;
    default: break;
    }
}
