// A development tool that draws figures side by side into a PNG file, so that they can be looked over at a glance.
// Each family defines its sheets as constants:
//
//     const Sheet kArrows{"arrows", {.columns = 6, .width = 150, .height = 120}, [](SheetCells& cells) { ... }};
#pragma once

#include "objects/core/LabBaseObj.h"

class SheetCells
{
public:
    // Draws in the cell's own coordinates, into the given box, which leaves a margin.
    using Painter = std::function<void(Canvas& canvas, const RectF& box)>;

    void Add(const QString& label, Painter paint) { m_cells.emplace_back(label, std::move(paint)); }
    // The object, moved to the middle of the cell.
    void Add(const QString& label, const ObjectPtr& object, bool selected = false);

    const auto& All() const { return m_cells; }

private:
    std::vector<std::pair<QString, Painter>> m_cells;
};

// A cell's label: the kind's number, then its name.
inline QString KindLabel(int kind, QStringView name)
{
    return u"%1 %2"_s.arg(kind).arg(name);
}

struct Sheet
{
    struct Grid
    {
        int columns;
        int width;
        int height;
    };

    Sheet(const char* sheetName, Grid cellGrid, std::function<void(SheetCells&)> addCells);

    const char* name;
    Grid grid;
    std::function<void(SheetCells&)> fill;
};
