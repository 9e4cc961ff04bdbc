#include "objects/apparatus/Pieces.h"

void AddPieces(Pieces& pieces, Figure figure, const RectF& frame)
{
    const auto beginsPiece = [](const FigureStep& step) {
        using enum FigureStep::Op;
        return step.op == Start || step.op == Box || step.op == Oval;
    };
    for (auto first = figure.begin(); first != figure.end();) {
        const auto next = std::find_if(first + 1, figure.end(), beginsPiece);
        pieces.push_back(PlaceFigure({first, next}, frame));
        first = next;
    }
}

Path LinePiece(PointF from, PointF to)
{
    return Path().AddLine(from, to);
}

Path CirclePiece(PointF center, double radius)
{
    return Path().AddEllipse(RectF::Around(center, 2 * radius, 2 * radius));
}
