#pragma once
// Binding a game texture on a texture stage.
#include "platform/WinTypes.h"

class CGTexture;

// Binds the texture's device texture on the stage; a texture that has none
// (never loaded, or released) unbinds the stage.
void SetStageTexture(DWORD stage, const CGTexture* texture);
