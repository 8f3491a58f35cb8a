// Placeholder bodies so the gameplay headers link; replaced by the enemies.
#include "game/Enemy.h"
#include "game/Platform.h"

CGEnemy::CGEnemy() = default;
CGEnemy::~CGEnemy() = default;
void CGEnemy::PlaceEnemy(int, int, std::string_view) {}
void CGEnemy::SetIdleAnim(int, int) {}
void CGEnemy::SetJumpAnim(int, int, float) {}
void CGEnemy::SetDeathAnim(int, int) {}
void CGEnemy::StartIdle() {}
bool CGEnemy::StartJump(int) { return false; }
void CGEnemy::UpdateEnemy() {}
void CGEnemy::KillEnemy() {}
bool CGEnemy::LoopsIdle() const { return false; }
