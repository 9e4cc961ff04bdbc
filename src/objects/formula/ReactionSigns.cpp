#include "objects/formula/ReactionSigns.h"

#include "objects/core/Paint.h"

namespace {

constexpr float kHeadLength = 5;
constexpr float kDoubleArrowGap = 3;
constexpr int kHeatingMarkInset = 3;

} // namespace

void DrawReactionSign(Canvas& canvas, ReactionSign sign, const RectF& rc, const tSignStyleProp& style)
{
    const tLineStyle& line = style.m_line;
    const float halfPen = line.m_fWidth / 2;
    const float middle = rc.Center().y;
    const float rightHead = rc.Right() - kHeadLength;

    const auto shaft = [&](float y) { StrokeLine(canvas, {rc.x, y}, {rc.Right(), y}, line); };
    const auto head = [&](HeadDirection direction, float y) {
        const float x = direction == HeadDirection::Left ? rc.x : rightHead;
        DrawArrowHeadInRect(canvas, line, direction, {x, y - kHeadLength, kHeadLength, 2 * kHeadLength},
                            style.m_nArrowType);
    };
    const auto arrow = [&](HeadDirection direction, float y) {
        shaft(y);
        head(direction, y);
    };
    const auto barb = [&](float x, float y) {
        DrawHalfArrow(canvas, line, {x, y, kHeadLength, kHeadLength}, style.m_nReversibleType);
    };

    switch (sign) {
    case ReactionSign::Reversible:
        barb(rightHead, rc.y + halfPen - kHeadLength);
        barb(rc.x, rc.Bottom() - halfPen);
        [[fallthrough]];
    case ReactionSign::Equal:
        shaft(rc.y + halfPen);
        shaft(rc.Bottom() - halfPen);
        break;
    case ReactionSign::ReversibleArrows:
        head(HeadDirection::Left, middle);
        [[fallthrough]];
    case ReactionSign::Arrow:
        arrow(HeadDirection::Right, middle);
        break;
    case ReactionSign::LeftArrow:
        arrow(HeadDirection::Left, middle);
        break;
    case ReactionSign::DoubleArrow:
        arrow(HeadDirection::Right, middle - halfPen - kDoubleArrowGap);
        arrow(HeadDirection::Left, middle + halfPen + kDoubleArrowGap);
        break;
    }
}

void DrawHeatingMark(Canvas& canvas, const Rect& box, Color color)
{
    const Rect area = box.Inflated(0, -kHeatingMarkInset);
    canvas.DrawPolygon({{area.Center().x, area.top}, {area.left, area.bottom}, {area.right, area.bottom}}, {color},
                       kTransparent);
}

void DrawVerticalArrow(Canvas& canvas, HeadDirection direction, const Rect& box, Color color)
{
    const bool up = direction == HeadDirection::Up;
    const Point top{box.Center().x, box.top};
    const Point bottom{top.x, box.bottom};
    canvas.DrawLine(up ? bottom : top, up ? top : bottom, {color});
    DrawArrowHeadInRect(canvas, {.m_clrLine = color}, direction, RectF(box).Part(0.2, up ? 0 : 2.0 / 3, 0.6, 1.0 / 3),
                        ARROWHEAD_NOTCHED);
}
