/*
 * Global detail level. It starts at 1 until something sets it.
 */
#include "render/DetailLevel.h"

int detailLevel = 1;
