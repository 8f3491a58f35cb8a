// Placeholder bodies so the gameplay headers link; replaced by the hero.
#include "game/Heroe.h"
#include "game/Platform.h"

CGHeroe* theHero = nullptr;

CGHeroe::CGHeroe() = default;
CGHeroe::~CGHeroe() = default;
void CGHeroe::Enter(int, int) {}
void CGHeroe::Move(int) {}
void CGHeroe::PushBack(int) {}
void CGHeroe::KillByEnemy() {}
void CGHeroe::TimeOver() {}
void CGHeroe::Drown() {}
void CGHeroe::CompleteLevel() {}
int CGHeroe::UpdateHero() { return 1; }
float CGHeroe::PositionX() const { return body ? body->GetX() : 0.0f; }
float CGHeroe::PositionZ() const { return body ? body->GetZ() : 0.0f; }
