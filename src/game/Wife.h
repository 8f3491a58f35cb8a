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

    // Creates the body the first time; stands her still at her place.
    void StartWife();
    void UpdateWife();
    // Opaque states, then every model node with its own texture.
    void DrawWife();
    // Only over standing still or fidgeting: never over mourning or cheering.
    void WifeHurry();
    void WifeMourn();
    void WifeCheer();

    std::unique_ptr<CGObject> body;

private:
    // The slot playing, -1 without a body.
    int PlayingSlot() const;
    void Play(int slot);
};

extern CGWife* theWife;
