// Placeholder bodies so the gameplay headers link; replaced by the items.
#include "game/Item.h"

CGFishObject::CGFishObject() = default;
CGFishObject::~CGFishObject() = default;
void CGFishObject::Update() { UpdateItem(); }
void CGFishObject::InitItem(int newColumn, int newRow) { column = newColumn; row = newRow; }
void CGFishObject::UpdateItem() {}
const char* ItemObjectName(int, int) { return nullptr; }
bool TakeItem(CGHeroe&, CGFishObject&, int) { return false; }
void ExpireBonus(CGHeroe&) {}
void CancelBonus(CGHeroe&) {}
