/*
 * Maps SDL key codes to Windows virtual-key codes: letters and digits by offset, a few named keys
 * one by one, and every other key to 0.
 */
#include "platform/sdl/SdlKeys.h"
#include "platform/WinTypes.h"

int VirtualKeyFromSdl(SDL_Keycode key)
{
    // SDL's letter key codes are lowercase ASCII, so 'c' maps to 'C', which is the virtual-key
    // code for that key.
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return '0' + (key - SDLK_0);
    switch (key) {
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_F12: return VK_F12;
    default: return 0;
    }
}
