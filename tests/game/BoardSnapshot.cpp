/*
 * Renders the global board state as one text string: the cell grids row by row, the board settings
 * and counters, the scripted moves, then one line for each platform, item and enemy, one line for
 * the background placements, and the water and fog. Floats go through Real and placements through
 * Placement, so the same value always prints the same way. Two loads of one board can then be
 * compared as plain strings.
 */
#include "BoardSnapshot.h"

#include "game/Board.h"
#include "game/Enemy.h"
#include "game/Item.h"
#include "game/Platform.h"
#include "render/BackgroundObjects.h"
#include "gfx/RenderGlobals.h"
#include "render/Water.h"

#include <cstdio>
#include <sstream>

namespace {

// Nine significant digits are enough for any float to be read back exactly, so two floats that
// differ only in the last bit still print differently.
std::string Real(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// Starts with a space so it can follow a line's own fields. It adds no newline, so each caller
// ends the line itself.
void Placement(std::ostringstream& out, const CGObject& object)
{
    out << " " << object.name << " at " << Real(object.x) << "," << Real(object.y) << "," << Real(object.z) << " yaw "
        << Real(object.yaw) << " scale " << Real(object.scale) << " flags " << object.flags;
}

} // namespace

std::string BoardSnapshot()
{
    std::ostringstream out;
    // Rows are the outer loop, so each text line is one board row even though the arrays are
    // indexed [column][row].
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int column = 0; column < BOARD_SIZE; ++column)
            out << board.cellState[column][row] << ":" << board.cellLetter[column][row] << " ";
        out << "\n";
    }
    // The three flags after "flags" are streamed with no separator, so they read as one run of
    // digits.
    out << "times " << board.platformLifeTime << " " << board.platformBreakTime << " " << board.levelTimeout
        << " disabled " << board.maxDisabledPlatforms << " " << board.disabledPlatforms << " quota "
        << board.fishesToTake << " enemies " << board.enemy1Count << " " << board.enemy2Count << " hero "
        << board.heroStartColumn << "," << board.heroStartRow << " flags " << board.isScripted << board.noFishQuota
        << board.isCheckpoint << " demo " << board.demoBonusKind << " clock " << board.levelElapsed << " delivered "
        << board.fishDelivered << "\nmoves";
    for (int move : board.scriptedMoves)
        out << " " << move;
    out << "\n";
    for (const auto& p : board.platforms) {
        out << "platform " << p->column << "," << p->row << " kind " << p->kind << " state " << p->state << " life "
            << p->lifeTime << " break " << p->breakTime << " phase " << Real(p->bobPhase);
        Placement(out, *p);
        out << "\n";
    }
    for (const auto& item : board.items) {
        out << "item " << item->column << "," << item->row << " kind " << item->kind << " fish " << item->fishNumber;
        Placement(out, *item);
        out << "\n";
    }
    // Enemies get no Placement. Their position is the cell plus the object name, then the timing
    // fields.
    for (const auto& enemy : board.enemies) {
        out << "enemy " << enemy->type << " at " << enemy->column << "," << enemy->row << " " << enemy->objectName
            << " idle " << enemy->idleTime << " demo " << enemy->demoMark << " crouch " << Real(enemy->crouchFraction)
            << " next " << enemy->nextActionTime << "\n";
    }
    // The count comes first and every placement follows on the same line, so an added or lost
    // object changes both.
    out << "background " << backgroundObjects.size();
    for (const auto& object : backgroundObjects)
        Placement(out, *object);
    // std::hex stays set on the stream, so waterColor and any integer after it, such as fogColor,
    // print in hexadecimal. Real is unaffected because it formats through snprintf.
    out << "\nwater " << Real(waterLevel) << " " << std::hex << waterColor << " fog " << Real(renderView.fogStart)
        << " " << Real(renderView.fogEnd) << " " << renderView.fogColor << "\n";
    return out.str();
}
