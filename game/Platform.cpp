// Placeholder bodies so the gameplay headers link; replaced by the floes.
#include "game/Platform.h"

CGPlatformObject::~CGPlatformObject() = default;
void CGPlatformObject::Update() { UpdatePlatform(); }
void CGPlatformObject::InitPlatform(int newColumn, int newRow) { column = newColumn; row = newRow; }
void CGPlatformObject::UpdatePlatform() {}
void CGPlatformObject::ArmMine() {}
void CGPlatformObject::ReleasePlatform() {}
bool CGPlatformObject::IsTravelling() const { return false; }
