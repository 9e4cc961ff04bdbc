#include "Sheet.h"
#include "objects/shapes/ArrowObj.h"

namespace {

void AddArrows(SheetCells& cells)
{
    for (int kind = 0; kind < ARK_COUNT; ++kind) {
        const QString name = KindLabel(kind, ArrowKindInfo(kind).name);
        const RectF frame(0, 0, 100, 80);

        auto plain = std::make_shared<CArrowObj>(kind);
        plain->ApplyProperties({.m_sizeRotate = {frame, frame.Center()}});
        cells.Add(name, plain, true);

        auto turned = std::make_shared<CArrowObj>(kind);
        turned->ApplyProperties({.m_fill = {FILL_GRADIENT}, .m_sizeRotate = {frame, frame.Center(), 0.4}});
        cells.Add(name, turned);
    }
}

const Sheet kArrows{"arrows", {.columns = 10, .width = 140, .height = 150}, AddArrows};

} // namespace
