#pragma once
// Starting a game from the menus: from the current profile's progress, or a
// new one from the first board.

void ContinueGame();
void NewGame();
