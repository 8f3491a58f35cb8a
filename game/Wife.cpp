// Placeholder bodies so the gameplay headers link; replaced by the wife.
#include "game/Wife.h"

CGWife* theWife = nullptr;

CGWife::~CGWife() = default;
void CGWife::StartWife() {}
void CGWife::UpdateWife() {}
void CGWife::DrawWife() {}
void CGWife::WifeHurry() {}
void CGWife::WifeMourn() {}
void CGWife::WifeCheer() {}
