/*
 * Layout sizes and textures the cursor sprite once; Draw then moves it on each mouse move, even
 * while it is hidden, and draws it only when visible.
 */
#include "ui/Cursor.h"
#include "state/GameState.h"
#include "gfx/RenderGlobals.h"
#include "resources/Archives.h"

void CGCursor::Layout(std::int32_t size)
{
    picture.Create(0, 0, 0.0f, 0.0f, size, size, 1.0f, 1.0f, 0xFFFFFFFF, 1.0f);
    texture.LoadOwned(textureArchive, "MOUSECURSOR.DDS");
    texture.SetTransparent();
}

void CGCursor::Draw()
{
    if (windowInput.mouseMoved)
        picture.MoveTo(windowInput.mouseX, windowInput.mouseY);
    if (gameFlow.cursorVisible)
        picture.Draw(texture);
}
