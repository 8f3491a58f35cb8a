#pragma once
// The object definitions the game makes its world from: every name the
// boards, the gameplay and the sound code ask for, each pointing at the
// mesh, particle or sound file that its content will be built into.
#include "resources/ObjectDefinitions.h"

#include <vector>

std::vector<ObjectDefinition> GameDefinitions();
