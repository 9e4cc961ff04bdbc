// Editing near the pointer: one step of a drag and one typed character, on the large page against a page that holds
// only the ten objects nearest to the pointer.
#include "Bench.h"
#include "Ratios.h"
#include "Specimens.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSmallPage = 10;

// The page of the benchmark's argument, shown around the cell.
void OpenAround(BenchEditor& editor, int pageSize, int cell)
{
    editor.Open(pageSize == kSmallPage ? NeighbourhoodFile(cell) : PageFile(pageSize), CellCentre(cell));
}

// A point of the cell at which a press begins to drag the object of the given class there, which is then held.
std::optional<PointF> Grab(BenchEditor& editor, int cell, ObjFlag classTag)
{
    constexpr int kSteps = 40;
    const PointF corner = CellCentre(cell) - PointF(kCellSize, kCellSize) * 0.5;
    for (int step = 0; step < kSteps * kSteps; ++step) {
        const PointF pt = corner + PointF(step % kSteps, step / kSteps) * (kCellSize / kSteps);
        const std::optional<tHit> hit = editor.View().HitTestObjects(pt.Truncated());
        if (!hit || !hit->IsBody() || !hit->m_pObject->HasObjFlag(classTag))
            continue;
        editor.Press(pt);
        if (editor.View().GetMouseMode() == MOUSE_BODY_DRAG)
            return pt;
        editor.Release(pt);
    }
    return {};
}

void BM_DragStep(benchmark::State& state)
{
    BenchEditor& editor = BenchEditor::Get();
    const int cell = NearestCell(kMiddleCell, LABOBJ_CONTAINER);
    OpenAround(editor, static_cast<int>(state.range(0)), cell);
    const std::optional<PointF> grabbed = Grab(editor, cell, LABOBJ_CONTAINER);
    if (!grabbed)
        return Fail(state, "nothing to drag");
    editor.Finish();

    for (int step = 0; auto _ : state) {
        editor.MoveTo(*grabbed + PointF(++step % 2 ? 5 : 1, 3), Qt::LeftButton);
        editor.Finish();
    }
    editor.Type(QChar(27)); // Esc puts the dragged objects back.
    editor.Release(*grabbed);
    editor.Finish();
}

void BM_TypeCharacter(benchmark::State& state)
{
    BenchEditor& editor = BenchEditor::Get();
    const int cell = NearestCell(kMiddleCell, LABOBJ_ORGANIC);
    OpenAround(editor, static_cast<int>(state.range(0)), cell);
    const ObjectList near =
        editor.Document().ObjectsMeeting(Rect::From(QRect(CellCentre(cell).ToQPointF().toPoint(), QSize(1, 1))));
    const auto formula =
        std::ranges::find_if(near, [](const ObjectPtr& object) { return object->HasObjFlag(LABOBJ_ORGANIC); });
    if (formula == near.end())
        return Fail(state, "no formula to type into");
    editor.View().SelectObject(*formula);
    editor.View().PlaceCaret();
    editor.Finish();

    // A letter, and then a backspace that takes it away again.
    for (int step = 0; auto _ : state) {
        editor.Type(++step % 2 ? QChar(u'H') : QChar(8));
        editor.Finish();
    }
}

BENCHMARK(BM_DragStep)->Arg(kSmallPage)->Arg(kLargePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeCharacter)->Arg(kSmallPage)->Arg(kLargePage)->Unit(benchmark::kMicrosecond);

const Ratio kDrag{"one drag step, large page against 10 objects", 2, TimeRatio("BM_DragStep/10000", "BM_DragStep/10")};
const Ratio kType{"one typed character, large page against 10 objects", 2,
                  TimeRatio("BM_TypeCharacter/10000", "BM_TypeCharacter/10")};

} // namespace
