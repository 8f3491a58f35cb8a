#pragma once
// The skin of a person (the atlas layout of Person.h): parka with a
// patterned trim, fur, hood, face, leather boots and mittens, trousers.
#include "tools/databuilder/draw/Image.h"

struct PersonColours {
    Colour parka, trim, trimAccent;
    Colour fur, furTip;
    Colour leather, trousers;
    Colour skin, cheeks, mouth;
    bool lashes = false; // longer lashes and a touch of colour on the lids
    unsigned seed = 1;
};

Image PersonSkin(const PersonColours& colours);
