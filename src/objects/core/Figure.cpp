#include "objects/core/Figure.h"

namespace {

// Adds the mirror image of a run of steps, from its last point back to its first.
void AddMirrorImage(Path& path, Figure run, const RectF& frame)
{
    if (run.empty())
        return;
    const auto mirrored = [&](Fraction p) { return frame.At(1 - p.u, p.v); };
    path.LineTo(mirrored(run.back().end));
    for (size_t i = run.size() - 1; i > 0; --i) {
        if (run[i].op == FigureStep::Op::Curve)
            path.CurveTo(mirrored(run[i].control2), mirrored(run[i].control1), mirrored(run[i - 1].end));
        else
            path.LineTo(mirrored(run[i - 1].end));
    }
}

} // namespace

void AddFigure(Path& path, Figure figure, const RectF& frame)
{
    const auto at = [&](Fraction p) { return frame.At(p.u, p.v); };
    size_t runStart = 0;
    for (size_t i = 0; i < figure.size(); ++i) {
        const FigureStep& step = figure[i];
        switch (step.op) {
        case FigureStep::Op::Start:
            runStart = i;
            path.MoveTo(at(step.end));
            break;
        case FigureStep::Op::Line:
            path.LineTo(at(step.end));
            break;
        case FigureStep::Op::Curve:
            path.CurveTo(at(step.control1), at(step.control2), at(step.end));
            break;
        case FigureStep::Op::MirrorBack:
            AddMirrorImage(path, figure.subspan(runStart, i - runStart), frame);
            break;
        case FigureStep::Op::Close:
            path.CloseFigure();
            break;
        case FigureStep::Op::Box:
            path.AddRectangle(RectF::Between(at(step.control1), at(step.end)));
            break;
        case FigureStep::Op::Oval:
            path.AddEllipse(RectF::Between(at(step.control1), at(step.end)));
            break;
        }
    }
}

Path PlaceFigure(Figure figure, const RectF& frame)
{
    Path path;
    AddFigure(path, figure, frame);
    return path;
}

Path PlacePolygon(std::initializer_list<Fraction> vertices, const RectF& frame)
{
    Path path;
    for (const auto [u, v] : vertices)
        path.LineTo(frame.At(u, v));
    return path.CloseFigure();
}
