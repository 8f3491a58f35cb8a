/*
 * Forwards a game texture's device texture, or null, to the stage binder.
 */
#include "gfx/StageTexture.h"

#include "gfx/RenderDevice.h"
#include "resources/Texture.h"

void SetStageTexture(DWORD stage, const CGTexture* texture)
{
    SetStageRawTexture(stage, texture ? texture->texture : nullptr);
}
