#pragma once
// What a replay takes from the running game and the folders around it: the
// per-frame check, the board collections' prints, the save files and the
// display modes.
#include "app/replay/ReplayFile.h"

#include <string>

FrameCheck CurrentFrameCheck();

// Size and CRC-32 of "Board/N/Boards.bd" under the working folder.
std::array<BoardSetPrint, kReplayBoardSets> PrintBoardSets();
// "" when they match, else which collections changed since the recording.
std::string DescribeBoardChanges(const std::array<BoardSetPrint, kReplayBoardSets>& recorded,
                                 const std::array<BoardSetPrint, kReplayBoardSets>& now);

// The three save files in `folder` ("" for the working folder), as they are.
std::array<SaveBytes, kReplaySaveFiles> ReadSaveFiles(const std::string& folder);
// Puts them there as recorded: present ones written, absent ones removed.
bool WriteSaveFiles(const std::string& folder, const std::array<SaveBytes, kReplaySaveFiles>& saves);
// The first save file that differs, as "hs.ils: 192 bytes recorded, 0 now
// (first difference at byte 0)"; "" when all match.
std::string DescribeSaveChanges(const std::array<SaveBytes, kReplaySaveFiles>& recorded,
                                const std::array<SaveBytes, kReplaySaveFiles>& now);

// The difficulty of the current profile in a profiles file; -1 without one.
std::int32_t CurrentDifficultyIn(const SaveBytes& profiles);

std::vector<DisplayModeRecord> CurrentDisplayModes();
