#include "Sheet.h"
#include "objects/tubing/LinkerObj.h"
#include "objects/tubing/PipeObj.h"

namespace {

void AddPipes(SheetCells& cells)
{
    for (int kind = 0; kind < PK_COUNT; ++kind) {
        for (const RectF& frame : {RectF(0, 0, 60, 100), RectF(0, 0, 100, 40)}) {
            auto pipe = std::make_shared<CPipeObj>(kind);
            pipe->ApplyProperties({.m_sizeRotate = {frame, frame.Center()}});
            pipe->SettleWhileSizing();
            cells.Add(KindLabel(kind, PipeName(kind)), pipe);
        }
    }
}

// Each kind dragged down to the right, then up to the left and selected. The head types take turns.
void AddLinkers(SheetCells& cells)
{
    for (int kind = 0; kind <= LK_FREEHAND; ++kind) {
        if (LinkerKindInfo(kind).shape == LinkerShape::None)
            continue;
        for (const int direction : {1, -1}) {
            auto linker = std::make_shared<CLinkerObj>(kind);
            linker->ApplyProperties({.m_nArrowType = kind % 3});
            linker->StartAt({});
            linker->StretchTo(PointF(60, 50) * direction);
            if (kind >= LK_CURVE) {
                for (const PointF point : {PointF(60, 10), PointF(30, 0), PointF(10, 40)})
                    linker->AppendPoint(point * direction);
            }
            cells.Add(QString::number(kind), linker, direction < 0);
        }
    }
}

const Sheet kPipes{"pipes", {.columns = 12, .width = 116, .height = 116}, AddPipes};
const Sheet kLinkers{"linkers", {.columns = 16, .width = 88, .height = 76}, AddLinkers};

} // namespace
