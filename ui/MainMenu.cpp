/*
 * Holds the single main-menu object that the screens share.
 */
#include "ui/MainMenu.h"

CGMainMenu mainMenu;
