/*
 * Plays one board over consecutive seeds in a headless world and folds the runs into a
 * BoardPlayResult. DescribePlay turns that result into one report line. Deaths and timeouts are
 * counted over all seeds, while time used is averaged only over the passing seeds.
 */
#include "tools/boardcheck/PlayCheck.h"

#include <cstdio>

BoardPlayResult PlayCheck(HeadlessWorld& world, const BoardDescription& board, int number, int difficulty, int seeds)
{
    BoardPlayResult result;
    result.number = number;
    result.scripted = board.HasScriptedMoves();
    result.timeLimit = board.levelTimeout;
    // Without a ready world the result has zero seeds, so Passes() is false.
    if (!world.Ready())
        return result;
    long long timeUsed = 0;
    int livesLost = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        const LevelRun run = world.Play(board, number, difficulty, static_cast<unsigned>(seed));
        ++result.seeds;
        livesLost += run.livesLost;
        result.drowned += run.drowned;
        result.killedByEnemy += run.killedByEnemy;
        result.timedOut += run.timedOut ? 1 : 0;
        if (run.Passed(result.scripted)) {
            ++result.passed;
            // Only passing runs add time, so the mean describes wins alone.
            timeUsed += run.timeUsed;
        }
    }
    if (result.passed > 0)
        result.meanTimeUsed = static_cast<double>(timeUsed) / result.passed / 1000.0;
    result.meanLivesLost = static_cast<double>(livesLost) / result.seeds;
    return result;
}

std::string DescribePlay(const BoardPlayResult& result)
{
    char line[200];
    // A scripted board's line leaves out time and lives and reports only how many seeds played
    // out. Either line is cut to the 199 characters the buffer holds.
    if (result.scripted)
        std::snprintf(line, sizeof line, "scripted: %s in %d of %d seeds", "played out with its bonus taken",
                      result.passed, result.seeds);
    else
        std::snprintf(line, sizeof line,
                      "won in time in %d of %d seeds, %.1f s of %d s used, %.2f lives lost"
                      " (drowned %d, to enemies %d, out of time %d)",
                      result.passed, result.seeds, result.meanTimeUsed, result.timeLimit, result.meanLivesLost,
                      result.drowned, result.killedByEnemy, result.timedOut);
    return line;
}
