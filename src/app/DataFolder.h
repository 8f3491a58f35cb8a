#pragma once
// The folder the game reads its data from. The game opens everything by
// paths relative to its working folder, so started from anywhere else it
// first moves to where its data is.
#include <string>
#include <vector>

// Where to look, in order: the working folder, the program's folder, the
// data folder of an installation beside the program (../share/floebound),
// and the folder the build installs the data to.
std::vector<std::string> DataFolderCandidates();

// The first candidate that holds the game's data ("Textures/TEXTURES.ff");
// empty when none does.
std::string FindDataFolder(const std::vector<std::string>& candidates);

// Makes the found folder the working folder. False, with a message on
// standard error naming where it looked, when no data was found; the game
// then starts where it is and says which files it misses.
bool EnterDataFolder();
