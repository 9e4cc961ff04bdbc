#include "objects/formula/OrganicStyle.h"

#include "objects/core/Paint.h"

namespace {

constexpr float kMaxLength = 10000;

// The hexagon, and in it the circle or the three lines of the double bonds.
void DrawRing(Canvas& canvas, const tRingStyleProp& style, Points corners, const RectF& circle,
              const std::array<Segment, 3>& doubleBonds)
{
    StrokePath(canvas, Path().AddPolygon(corners), style.m_line);
    if (style.m_nRingType != RING_ALTERNATING)
        return StrokePath(canvas, Path().AddEllipse(circle), style.m_line);
    for (const auto& [from, to] : doubleBonds)
        StrokeLine(canvas, from, to, style.m_line);
}

} // namespace

void SerializeOrganicStyle(tOrganicStyle& style, CArchive& ar)
{
    for (tBondLineProp* bond : {&style.m_singleBond, &style.m_doubleBond, &style.m_tripleBond}) {
        SerializeLineStyle(bond->m_Line, ar);
        ar.Fields(bond->m_fLength);
    }
    SerializeLineStyle(style.m_ringStyle.m_line, ar);
    ar.Fields(style.m_ringStyle.m_fBondLen, style.m_ringStyle.m_nRingType);
    SerializeLineStyle(style.m_signStyle.m_line, ar);
    ar.Fields(style.m_signStyle.m_nArrowType, style.m_signStyle.m_nReversibleType);
}

float UsableLength(float length)
{
    return length > 0 ? std::min(length, kMaxLength) : 0;
}

void DrawBond(Canvas& canvas, const tLineStyle& line, int order, Point from, Point to)
{
    if (from == to)
        return;
    const bool upright = from.x == to.x;
    const auto stroke = [&](double sideways) {
        // Rounded down, not toward zero, so that a bond looks the same anywhere on the page.
        const int distance = Trunc(std::floor(sideways));
        const Point offset = upright ? Point{distance, 0} : Point{0, distance};
        StrokeLine(canvas, from + offset, to + offset, line);
    };

    const double width = UsablePenWidth(line.m_fWidth);
    if (order == 2) {
        stroke(-width / 2 - 1);
        stroke(width / 2 + (upright ? 2 : 1));
        return;
    }
    stroke(0);
    if (order == 3) {
        stroke(-width - 2);
        stroke(width + 2);
    }
}

void DrawRing6(Canvas& canvas, const tRingStyleProp& style, const Rect& body)
{
    const float edge = UsableLength(style.m_fBondLen);
    const auto [left, top, right, bottom] = body;
    const int middle = left + body.Width() / 2;
    const int upper = top + Trunc(0.5 * edge);
    const int lower = top + Trunc(1.5 * edge);
    DrawRing(
        canvas, style, {{left, upper}, {middle, top}, {right, upper}, {right, lower}, {middle, bottom}, {left, lower}},
        {left + Trunc((std::numbers::sqrt3 - 1) * edge / 2), upper, Trunc(edge), Trunc(edge)},
        {Segment{{{middle, top + 3}, {left + 2, upper + 2}}}, Segment{{{middle, bottom - 3}, {left + 2, lower - 2}}},
         Segment{{{right - 2, upper + 1}, {right - 2, lower - 1}}}});
}

void DrawRing4(Canvas& canvas, const tRingStyleProp& style, const Rect& body)
{
    const float edge = UsableLength(style.m_fBondLen);
    const auto [left, top, right, bottom] = body;
    const int middle = top + body.Height() / 2;
    const int first = left + Trunc(0.5 * edge);
    const int second = left + Trunc(1.5 * edge);
    DrawRing(canvas, style,
             {{first, top}, {second, top}, {right, middle}, {second, bottom}, {first, bottom}, {left, middle}},
             {first + 2, top + Trunc((body.Height() - edge) / 2) + 2, Trunc(edge) - 4, Trunc(edge) - 4},
             {Segment{{{first + 2, top + 2}, {left + 3, middle}}}, Segment{{{first, bottom - 2}, {second, bottom - 2}}},
              Segment{{{second - 2, top + 2}, {right - 3, middle}}}});
}
