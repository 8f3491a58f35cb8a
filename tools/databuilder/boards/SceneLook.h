#pragma once
// Water and fog of a board, fitting the background scene of its style
// ((number - 1) / 6: dawn on open sea, iceberg field, igloo village,
// distant shore, night with aurora, storm).
#include "game/BoardFile.h"

void ApplySceneLook(BoardDescription& board, int number);
