/*
 * Holds the graphics detail setting, which starts at 1.
 */
#include "gfx/DetailLevel.h"

int detailLevel = 1;
