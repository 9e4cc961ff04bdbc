// The built-in molecules of the model combo.
#pragma once

#include "objects/model/Molecule.h"

constexpr int kCommonModelCount = 27;

// Both are empty for an index that names no molecule.
QString CommonModelName(int index);
Molecule BuildCommonModel(int index);
