#pragma once
// The pictures without which no menu can be drawn: the mouse cursor and the
// main menu's entries. Without them the game would show a black or
// buttonless screen nobody can use, so it stops at start-up instead.

// True when each of them can be read from its archive or the loose texture
// folder. Otherwise each missing one is logged with its file and entry, one
// message box names the file, and false is returned.
bool CheckMenuData();
