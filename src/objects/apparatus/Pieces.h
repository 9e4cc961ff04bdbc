// Equipment and stands are made of pieces: paths that are painted one by one, so that a later one covers an earlier
// one.
#pragma once

#include "objects/core/Figure.h"

using Pieces = std::vector<Path>;

// Each Start, Box and Oval of the table begins a piece.
void AddPieces(Pieces& pieces, Figure figure, const RectF& frame);

Path LinePiece(PointF from, PointF to);
Path CirclePiece(PointF center, double radius);
