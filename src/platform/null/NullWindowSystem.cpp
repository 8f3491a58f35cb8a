/*
 * Hands out one display-less window system, made on first use.
 */
#include "platform/null/NullWindowSystem.h"

IWindowSystem& NullWindowSystem()
{
    static NullWindowSystemBase system;
    return system;
}
