/*
 * Global detail level of the device code, starting at 1.
 */
#include "render/device/DetailLevel.h"

int detailLevel = 1;
