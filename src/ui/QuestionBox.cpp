/*
 * Lays out the yes/no box, maps mouse points to answers and draws the highlighted answer picture.
 * The caller keeps the answer state and passes it to FollowMouse and Draw, so the box holds only
 * its geometry and textures.
 */
#include "ui/QuestionBox.h"
#include "gfx/RenderGlobals.h"
#include "ui/InterfaceSounds.h"

void CGQuestionBox::Layout(std::int32_t left, std::int32_t top, std::int32_t size)
{
    picture.Create(left, top, 0.0f, 0.02f, left + size, top + size / 2 - size / 50, 1.0f, 0.5f, 0xFFFFFFFF, 1.0f);
    // Both answer areas share one top and bottom; with size 512 they run from top+80 to top+135.
    const std::int32_t answerTop = top + FractionOf(0.15625, size);
    const std::int32_t answerBottom = top + FractionOf(0.263671875, size);
    yesArea = {left + FractionOf(0.17578125, size), answerTop, left + FractionOf(0.283203125, size), answerBottom};
    noArea = {left + FractionOf(0.712890625, size), answerTop, left + FractionOf(0.8203125, size), answerBottom};
    noHighlighted.Obtain("AREYOU.DDS");
    yesHighlighted.Obtain("AREYOU2.DDS");
}

QuestionAnswer CGQuestionBox::AnswerAt(std::int32_t x, std::int32_t y) const
{
    // Yes is tested first, so a point inside both areas counts as yes.
    if (yesArea.Contains(x, y))
        return ANSWER_YES;
    if (noArea.Contains(x, y))
        return ANSWER_NO;
    return ANSWER_NONE;
}

void CGQuestionBox::FollowMouse(int& confirmState) const
{
    if (!windowInput.mouseMoved)
        return;
    const QuestionAnswer answer = AnswerAt(windowInput.mouseX, windowInput.mouseY);
    if (answer == ANSWER_NONE || answer == confirmState)
        return;
    confirmState = answer;
    PlayInterfaceSound(kMoveSound);
}

void CGQuestionBox::Draw(int confirmState)
{
    // State 0 draws nothing, so the box shows only while a question is open.
    if (confirmState == ANSWER_YES)
        picture.Draw(yesHighlighted);
    else if (confirmState == ANSWER_NO)
        picture.Draw(noHighlighted);
}

void CGQuestionBox::ListParts(CGScreenParts& parts) { parts.Add(picture).Add(noHighlighted).Add(yesHighlighted); }
