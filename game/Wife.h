#pragma once
// CGWife: stands at the edge of the field and never touches the rules. She
// fidgets while there is time, hurries when it runs out, mourns a dead hero
// and cheers a finished level.
#include "scene/Object.h"

#include <memory>

enum WifeSlot : int {
    WIFE_STILL = 0,
    WIFE_FIDGET_EARLY = 1,
    WIFE_FIDGET_LATE = 2,
    WIFE_HURRY = 3,
    WIFE_MOURN = 4,
    WIFE_CHEER = 5,
};

class CGWife {
public:
    virtual ~CGWife();

    void StartWife();
    void UpdateWife();
    void DrawWife();
    void WifeHurry();
    void WifeMourn();
    void WifeCheer();

    std::unique_ptr<CGObject> body;
};

extern CGWife* theWife;
