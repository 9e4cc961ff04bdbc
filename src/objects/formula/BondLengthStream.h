// The bond lengths that a formula's bonds have of their own (set in the property dialog, or by a library structure),
// for which the formula's record has no room. A page keeps them beside its objects, in a stream or a clipboard format
// of their own, so that the bytes of the objects stay as every reader of them expects. See docs/file-format.md.
#pragma once

#include "objects/core/LabBaseObj.h"

// Empty when no formula among the objects, or in their groups, has a bond length of its own.
QByteArray WriteBondLengths(const ObjectList& objects);
// Gives the formulas of objects that were just read the lengths that were written with them. Bytes that are damaged,
// or that do not fit these objects, change nothing.
void ReadBondLengths(const QByteArray& bytes, const ObjectList& objects);
