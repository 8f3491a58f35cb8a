#pragma once
// A picture of the autoplayer's results over the 36 boards: the share of
// seeds won within the time limit, and the level time used against each
// board's time limit, one line per difficulty. Drawn with the content builder's own painting.
#include "tools/boardcheck/PlayCheck.h"

#include <string>
#include <vector>

struct PlotSeries {
    std::string label; // e.g. "difficulty 0"
    std::vector<BoardPlayResult> boards;
};

// A PNG file; false with a reason.
bool WritePlayPlot(const std::string& path, const std::vector<PlotSeries>& series, std::string& error);
