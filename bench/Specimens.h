// The pages that the benchmarks work on: objects of every class, whose kinds take turns, each in a square cell of a
// grid. The object in a cell depends only on the cell's number, so a small page can hold the same neighbours as a
// large one.
#pragma once

#include "objects/core/LabBaseObj.h"

constexpr float kCellSize = 160;
constexpr int kColumns = 100;

// The object of cell `index`, counted row by row, centred in it and settled.
ObjectPtr MakeSpecimen(int index);
// Cells 0 to count - 1.
ObjectList MakePage(int count);
// The specimens of the `count` cells nearest to cell `centre`, that cell first. At most 25.
ObjectList MakeNeighbourhood(int centre, int count);
PointF CellCentre(int index);
// The cell nearest to `centre`, within two cells, whose specimen has the class; `centre` if there is none.
int NearestCell(int centre, ObjFlag classTag);

// Every set-up and every entry of the library, each with its top-left corner at the origin.
ObjectList MakeCatalogue();
