#include "game/WarningSound.h"

// Nothing plays it until the HUD's clock does.
void StopWarningSound() {}
