// The 48 two-colour patterns of fills and lines.
#pragma once

#include "platform/Color.h"

#include <QImage>

constexpr int kPatternCount = 48;
constexpr int kPatternTileSize = 8;

// A square of the pattern, in opaque colours; null when there is no such pattern. Cached.
QImage CreatePatternBitmap(int pattern, Color fore, Color back, int size = kPatternTileSize);
