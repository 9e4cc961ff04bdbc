#include "objects/skeletal/BondObj.h"

#include "objects/core/Paint.h"
#include "platform/TextMetrics.h"

using namespace skeletal;

namespace {

constexpr float kPickBand = 5;

// Empty for the kinds that carry none.
QStringView LabelText(int kind)
{
    constexpr QStringView kLabels[]{u"Any", u"S/D", u"S/A", u"D/A"};
    return kind >= BOND_ANY && kind <= BOND_DA ? kLabels[kind - BOND_ANY] : QStringView();
}

// Centred above the middle of the bond.
RectF LabelBox(const tBondShape& shape, const LogFont& font)
{
    const TextMetrics metrics(font);
    const int width = metrics.Width(LabelText(shape.m_nKind));
    const Point corner = (Midpoint(shape.m_ptStart, shape.m_ptEnd) - PointF(width / 2, metrics.Height())).Truncated();
    return {corner.x, corner.y, width, metrics.Height()};
}

tLineStyle WithLook(tLineStyle line, tBondStroke::Look look)
{
    if (look == tBondStroke::Bold)
        line.m_fWidth *= 2;
    else if (look != tBondStroke::Plain)
        line.m_nDashStyle = look == tBondStroke::Dashed ? DASH_DASH : DASH_SOLID;
    return line;
}

} // namespace

void CBondObj::Serialize(CArchive& ar)
{
    CLabBaseObj::Serialize(ar);
    SerializeLineStyle(m_lineStyle, ar);
    SerializeFillStyle(m_fillStyle, ar);
    ar.Fields(m_shape.m_nKind, m_shape.m_ptStart, m_shape.m_ptEnd, m_shape.m_fBondWidth, m_shape.m_fBondSpacing,
              m_shape.m_nPlacement, m_shape.m_nSide, m_nSpare, m_nArrowType);
    SerializeLogFont(m_labelFont.m_lf, ar);
    ar.Fields(m_labelFont.m_clrText);
}

bool CBondObj::ChangeKind(int tool)
{
    if (tool == m_shape.m_nKind)
        return NextVariant();
    m_shape.m_nKind = tool;
    if (tool == BOND_WEDGE && m_fillStyle.m_nFillType == FILL_NONE)
        FillBlack();
    return true;
}

bool CBondObj::NextVariant()
{
    // All bonds share the two counters.
    static int placementStep = 0;
    static int placementAndSideStep = 0;
    constexpr std::array kPlacements{PLACE_CENTERED, PLACE_POSITIVE, PLACE_NEGATIVE};

    switch (m_shape.m_nKind) {
    case BOND_HASHED_WEDGE:
    case BOND_WEDGE:
    case BOND_HOLLOW_WEDGE:
    case BOND_SO:
        m_shape.m_nSide = m_shape.m_nSide == SIDE_FIRST ? SIDE_SECOND : SIDE_FIRST;
        return true;
    case BOND_DOUBLE:
    case BOND_CROSSED_DOUBLE:
        placementStep = (placementStep + 1) % 3;
        m_shape.m_nPlacement = kPlacements[placementStep];
        return true;
    case BOND_DASHED_DOUBLE:
    case BOND_BOLD_DOUBLE:
    case BOND_LONG_SHORT_DOUBLE:
        placementAndSideStep = (placementAndSideStep + 1) % 6;
        m_shape.m_nPlacement = kPlacements[placementAndSideStep / 2];
        m_shape.m_nSide = SIDE_FIRST + placementAndSideStep % 2;
        return true;
    default:
        return false;
    }
}

void CBondObj::FillBlack()
{
    m_fillStyle.m_nFillType = FILL_SOLID;
    m_fillStyle.m_clrSolid = kBlack;
}

void CBondObj::SetProperties(const tUniformBondProp& properties)
{
    m_lineStyle = properties.m_line;
    m_fillStyle = properties.m_fill;
    m_shape.m_fBondWidth = properties.m_fBondWidth;
    m_shape.m_fBondSpacing = properties.m_fBondSpacing;
    m_labelFont = properties.m_font;
}

void CBondObj::ApplyStyle(tUniformBondProp properties)
{
    properties.m_font = m_labelFont;
    SetProperties(properties);
    if (m_shape.m_nKind == BOND_WEDGE)
        FillBlack();
    else if (m_shape.m_nKind == BOND_HOLLOW_WEDGE)
        m_fillStyle.m_nFillType = FILL_NONE;
}

tBondShape CBondObj::ShapeAt(const RectF& rc) const
{
    const PointF offset = rc.TopLeft() - m_rcObj.TopLeft();
    tBondShape shape = m_shape;
    shape.m_ptStart += offset;
    shape.m_ptEnd += offset;
    return shape;
}

void CBondObj::DrawAt(Canvas& canvas, const RectF& rc) const
{
    const tBondShape shape = ShapeAt(rc);
    if (shape.m_nKind == BOND_SO)
        return DrawLetteredArrow(canvas, shape);

    if (const QStringView label = LabelText(shape.m_nKind); !label.isEmpty()) {
        const LogFont& font = m_labelFont.m_lf;
        canvas.DrawText(LabelBox(shape, font).TopLeft(), label, font, m_labelFont.m_clrText.ToColor());
    }
    for (const auto& [path, look] : BondStrokes(shape)) {
        StrokePath(canvas, path, WithLook(m_lineStyle, look));
        if (shape.m_nKind == BOND_WEDGE)
            FillPath(canvas, path, m_fillStyle);
    }
}

// An S at one end, an O at the other, and between them an arrow that points at the O.
void CBondObj::DrawLetteredArrow(Canvas& canvas, const tBondShape& shape) const
{
    PointF sulfur = shape.m_ptStart;
    PointF oxygen = shape.m_ptEnd;
    if ((sulfur.x > oxygen.x) == (shape.m_nSide == SIDE_FIRST))
        std::swap(sulfur, oxygen);
    const double angle = Direction(sulfur, oxygen);
    sulfur = sulfur.Truncated();
    oxygen = oxygen.Truncated();

    const TextMetrics metrics(m_labelFont.m_lf);
    const Point letter{metrics.Width(u"S"), metrics.Height()};
    const double room = std::min(
        {Distance(sulfur, oxygen) / 2, std::abs(letter.x / std::cos(angle)), std::abs(letter.y / std::sin(angle))});
    const auto drawLetter = [&](QStringView text, PointF center) {
        canvas.DrawText((center - PointF(letter.x / 2, letter.y / 2)).Truncated(), text, m_labelFont.m_lf,
                        m_labelFont.m_clrText.ToColor());
    };
    drawLetter(u"S", Polar(sulfur, room / 2, angle));
    drawLetter(u"O", Polar(oxygen, -room / 2, angle));

    const PointF tip = Polar(oxygen, -room, angle);
    StrokeLine(canvas, Polar(sulfur, room, angle), tip, m_lineStyle);
    DrawArrowEnd(canvas, m_lineStyle, sulfur, tip, m_nArrowType);
}

void CBondObj::DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const
{
    tBondShape shape = ShapeAt(rc);
    if (shape.m_nKind == BOND_WAVY)
        shape.m_nKind = BOND_SINGLE;
    canvas.InvertOutline(BondSkeleton(shape).Truncated());
}

bool CBondObj::HitTest(PointF pt) const
{
    const bool wideBand = m_shape.m_nKind == BOND_BOLD_DOUBLE || m_shape.m_nKind == BOND_LONG_SHORT_DOUBLE;
    return HitOutline(BondSkeleton(m_shape), wideBand ? WithLook(m_lineStyle, tBondStroke::Bold) : m_lineStyle, pt);
}

double CBondObj::HandleReach() const
{
    return kMarkRadius + (UsablePenWidth(m_lineStyle.m_fWidth) + kPickBand) / 2;
}

std::span<const Joint> CBondObj::GetJoints() const
{
    static constexpr std::array kEnds{JOINT_START, JOINT_END};
    return kEnds;
}

PointF CBondObj::GetJointPoint(int joint) const
{
    return joint == JOINT_START ? m_shape.m_ptStart : m_shape.m_ptEnd;
}

void CBondObj::DragHandle(int joint, PointF pt)
{
    if (joint == JOINT_START)
        m_shape.m_ptStart = pt;
    else if (joint == JOINT_END)
        m_shape.m_ptEnd = pt;
}

void CBondObj::Offset(PointF d)
{
    CLabBaseObj::Offset(d);
    m_shape.m_ptStart += d;
    m_shape.m_ptEnd += d;
}

RectF CBondObj::CalcBounds() const
{
    std::vector hull = BondHull(m_shape, m_lineStyle.m_fWidth);
    const auto include = [&](Points points) { hull.insert(hull.end(), points.begin(), points.end()); };
    if (m_shape.m_nKind == BOND_SO) {
        include(m_shape.Shifted(m_labelFont.m_lf.lfHeight / 2));
        include(m_shape.Shifted(m_labelFont.m_lf.lfHeight / -2));
    } else if (!LabelText(m_shape.m_nKind).isEmpty()) {
        include(LabelBox(m_shape, m_labelFont.m_lf).Corners());
    }
    return hull.empty() ? m_rcObj : GetPointsBounds(hull);
}

Rect CBondObj::GetInvalidRect() const
{
    // The frame falls short of a triple bond's outer lines, and of the letters of a short arrow.
    const double overhang = m_shape.m_nKind == BOND_TRIPLE ? std::abs(m_shape.m_fBondSpacing)
                            : m_shape.m_nKind == BOND_SO   ? TextMetrics(m_labelFont.m_lf).Height()
                                                           : 0;
    const Rect area = m_rcObj.Inflated(kInvalidMargin + WideLineReach(m_lineStyle) + overhang).Truncated();
    const QStringView label = LabelText(m_shape.m_nKind);
    if (label.isEmpty() || m_shape.m_nKind == BOND_SO)
        return area;
    const LogFont& font = m_labelFont.m_lf;
    const Rect ink = TextMetrics(font).Ink(label).Translated(LabelBox(m_shape, font).TopLeft().Truncated());
    return area.United(ink.Inflated(kInvalidMargin));
}
