#include "palettes/model/ModelPalettes.h"

#include "objects/core/Paint.h"
#include "objects/model/CommonModels.h"
#include "objects/model/ModelScene.h"

namespace {

constexpr PixelPen kStickPen{kBlack, 3};
constexpr int kStickPitch = 4;
constexpr int kLabelHeight = 12;
constexpr int kFaceBallRadius = 5;

struct tPaletteLook
{
    QStringView tooltip;
    tPaletteMessage message;
    tGrid grid;
    int ballRadius;
    int hydrogenRadius;
};

// In the order of PieceFamily.
constexpr std::array<tPaletteLook, 5> kLooks{{
    {u"单键分子模型", WM_PICK_SINGLEBOND, {.rows = 3, .cols = 5, .cellWidth = 120, .cellHeight = 120}, 12, 7},
    {u"双键分子模型", WM_PICK_DOUBLEBOND, {.rows = 3, .cols = 5, .cellWidth = 100, .cellHeight = 90}, 12, 7},
    {u"三键分子模型", WM_PICK_THREEBOND, {.rows = 3, .cols = 3, .cellWidth = 140, .cellHeight = 60}, 12, 7},
    {u"官能团分子模型", WM_PICK_RADICELBOND, {.rows = 4, .cols = 5, .cellWidth = 120, .cellHeight = 90}, 13, 7},
    {u"苯环模型", WM_PICK_BENZENEBOND, {.rows = 3, .cols = 6, .cellWidth = 120, .cellHeight = 120}, 10, 5},
}};

constexpr const tPaletteLook& LookOf(PieceFamily family)
{
    return kLooks[static_cast<size_t>(family)];
}

void DrawPiece(Canvas& canvas, PieceFamily family, const tPiece& piece, Point center)
{
    for (const tPieceBond& bond : piece.m_bonds) {
        const Point from = center + piece.m_balls[bond.m_nFrom].m_ptIcon;
        canvas.DrawPath(BondLines(from, center + bond.m_ptIconEnd, bond.m_nOrder, kStickPitch), kStickPen);
    }
    const tPaletteLook& look = LookOf(family);
    for (const auto& [label, place] : piece.m_balls) {
        const bool onBondEnd = label == u"H" && piece.m_balls.size() > 1;
        const int radius = onBondEnd ? look.hydrogenRadius : look.ballRadius + (label == u"COOH" ? 1 : 0);
        FillPath(canvas, Path().AddEllipse(SquareAround(center + place, radius)), BallFill(label));
        if (family != PieceFamily::Benzene)
            DrawBallLabel(canvas, center + place, label, {.lfHeight = kLabelHeight}, kBlack);
    }
}

void DrawFaceBall(Canvas& canvas, const tCell& cell, Point center, Color color)
{
    canvas.DrawEllipse(SquareAround(center, kFaceBallRadius), {}, cell.disabled ? kGrey : color);
}

// Level sticks at the given heights, between two red balls; or, for a group, ending in one blue ball.
void DrawBondFace(Canvas& canvas, const tCell& cell, std::initializer_list<int> heights, bool isGroup = false)
{
    const Rect box = cell.WithFaceMargin();
    const Point left{box.left + kFaceBallRadius, box.Center().y};
    const Point right{box.right - kFaceBallRadius, box.Center().y};
    for (const int dy : heights)
        canvas.DrawLine(left + Point{0, dy}, right + Point{0, dy}, {cell.disabled ? kGrey : kBlue, 2});
    if (!isGroup)
        DrawFaceBall(canvas, cell, left, kRed);
    DrawFaceBall(canvas, cell, right, isGroup ? kBlue : kRed);
}

void DrawRingFace(Canvas& canvas, const tCell& cell)
{
    Path ring;
    ring.AddPolygon({{0, -10}, {-8, -5}, {-8, 5}, {0, 10}, {8, 5}, {8, -5}});
    ring.MoveTo({0, -7}).LineTo({-8, -2}).MoveTo({-8, 2}).LineTo({0, 7}).MoveTo({6, 5}).LineTo({6, -5});
    canvas.DrawPath(ring.Translated(cell.rect.Center()), {cell.Ink()});
    DrawFaceBall(canvas, cell, cell.rect.Center(), kRed);
}

// A button's face is the same whatever was picked last.
void DrawFace(Canvas& canvas, const tCell& cell, PieceFamily family)
{
    switch (family) {
    case PieceFamily::Single:
        return DrawBondFace(canvas, cell, {0});
    case PieceFamily::Double:
        return DrawBondFace(canvas, cell, {-2, 2});
    case PieceFamily::Triple:
        return DrawBondFace(canvas, cell, {-3, 0, 3});
    case PieceFamily::Group:
        return DrawBondFace(canvas, cell, {0}, true);
    case PieceFamily::Benzene:
        return DrawRingFace(canvas, cell);
    }
}

} // namespace

template <PieceFamily family>
const tPalette PiecePopup<family>::kPalette{
    .tooltip = LookOf(family).tooltip,
    .message = LookOf(family).message,
    .grid = LookOf(family).grid,
    .itemCount = PieceCount(family),
    .paint =
        [](Canvas& canvas, const tCell& cell) {
            if (cell.onFace)
                DrawFace(canvas, cell, family);
            else
                DrawPiece(canvas, family, *MakePiece(family, cell.item), cell.rect.Center());
        },
};

template class PiecePopup<PieceFamily::Single>;
template class PiecePopup<PieceFamily::Double>;
template class PiecePopup<PieceFamily::Triple>;
template class PiecePopup<PieceFamily::Group>;
template class PiecePopup<PieceFamily::Benzene>;

CCommonModelCombo::CCommonModelCombo(QWidget* parent) : InsertCombo(u"常用分子模型"_s, WM_PICK_COMMONMODEL, parent)
{
    for (int index = 0; index < kCommonModelCount; ++index)
        addItem(CommonModelName(index));
}
