#pragma once
// The yes/no question asked before quitting a game or deleting a profile: a
// picture with a yes area and a no area. The answer state is 0 while no
// question is shown, 1 with yes highlighted, 2 with no highlighted.
#include "render/pictures/BackPicture.h"
#include "ui/ScreenParts.h"
#include "ui/ScreenRect.h"
#include "ui/ScreenTexture.h"

enum QuestionAnswer { ANSWER_NONE = 0, ANSWER_YES = 1, ANSWER_NO = 2 };

class CGQuestionBox : public CGPartGroup {
public:
    // The box of width `size` from (left, top): half as high less a fiftieth,
    // with the answer areas at fixed fractions of the width.
    void Layout(std::int32_t left, std::int32_t top, std::int32_t size);
    // Which answer area holds the point, bounds included.
    QuestionAnswer AnswerAt(std::int32_t x, std::int32_t y) const;
    // On frames in which the mouse moved, an answer under it becomes the
    // state, with the move sound when that changes it.
    void FollowMouse(int& confirmState) const;
    // With "AREYOU2.DDS" while yes is highlighted, else "AREYOU.DDS".
    void Draw(int confirmState);
    void ListParts(CGScreenParts& parts) override;

    CGBackPicture picture;
    ScreenRect yesArea;
    ScreenRect noArea;

private:
    CGScreenTexture noHighlighted;  // "AREYOU.DDS"
    CGScreenTexture yesHighlighted; // "AREYOU2.DDS"
};
