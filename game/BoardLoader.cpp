// Placeholder bodies so the gameplay headers link; replaced by the loader.
#include "game/BoardLoader.h"

void LoadBoard(int) {}
void PlaceRandomFish(int, int) {}
void PlaceRandomBonuses(int, int) {}
int FindEnemyCell(int&, int&) { return 0; }
int GetHeroStartCell(int& column, int& row)
{
    column = 5;
    row = 9;
    return 1;
}
