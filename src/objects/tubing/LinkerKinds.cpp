#include "objects/tubing/LinkerKinds.h"

namespace {

using enum LinkerShape;
using enum LinkerHeading;

// The end that gets the head in the second code of a group.
enum FirstHead
{
    AtStart,
    AtEnd,
};

struct tGroup
{
    tLinkerKind first;
    LinkerShape shape;
    LinkerHeading heading;
    FirstHead firstHead;
    std::array<QStringView, 3> names{}; // By the number of heads.
};

constexpr int kGroupSize = 4;

constexpr tGroup kGroups[] = {
    {LK_CONVEX_ARC, Arc, Up, AtEnd, {u"凸形曲线连接线", u"凸形曲线箭头连接线", u"凸形曲线双箭头连接线"}},
    {LK_CONCAVE_ARC, Arc, Down, AtEnd, {u"凹形曲线连接线", u"凹形曲线箭头连接线", u"凹形曲线双箭头连接线"}},
    {LK_LEFT_ARC, Arc, Left, AtEnd, {u"左弧形连接线", u"左弧形箭头连接线", u"左弧形双箭头连接线"}},
    {LK_RIGHT_ARC, Arc, Right, AtEnd, {u"右弧形连接线", u"右弧形箭头连接线", u"右弧形双箭头连接线"}},
    {LK_CONVEX_BRIDGE, Bridge, Up, AtEnd, {u"凸形桥接线", u"凸形箭头桥接线", u"凸形双箭头桥接线"}},
    {LK_CONCAVE_BRIDGE, Bridge, Down, AtEnd, {u"凹形桥接线", u"凹形箭头桥接线", u"凹形双箭头桥接线"}},
    {LK_LEFT_BOW, Bridge, Left, AtEnd, {u"左弓形桥接线", u"左弓形箭头桥接线", u"左弓形双箭头桥接线"}},
    {LK_RIGHT_BOW, Bridge, Right, AtEnd, {u"右弓形桥接线", u"右弓形箭头桥接线", u"右弓形双箭头桥接线"}},
    {LK_ELBOW, Elbow, Down, AtStart, {u"单折线", u"单折线", u"单折线"}},
    {LK_ELBOW_B, Elbow, Right, AtStart, {u"单折线", u"带箭头单折线", u"带箭头单折线"}},
    {LK_DOUBLE_ELBOW, DoubleElbow, Down, AtStart, {u"双折线", u"带箭头双折线", u"带箭头双折线"}},
    {LK_DOUBLE_ELBOW_B, DoubleElbow, Right, AtStart, {u"双折线", u"带箭头双折线", u"带箭头双折线"}},
    {LK_ELBOW_C, Elbow, Right, AtEnd},
    {LK_ELBOW_D, Elbow, Up, AtEnd},
    {LK_DOUBLE_ELBOW_C, DoubleElbow, Up, AtEnd},
    {LK_DOUBLE_ELBOW_D, DoubleElbow, Right, AtStart},
};

constexpr std::pair<tLinkerKind, tLinkerKindInfo> kSingles[] = {
    {LK_STRAIGHT, {.shape = Straight, .name = u"直线连接线"}},
    {LK_STRAIGHT_ARROW, {.shape = Straight, .headAtEnd = true, .name = u"直接箭头连接线"}},
    {LK_STRAIGHT_TWO_ARROWS, {.shape = Straight, .headAtStart = true, .headAtEnd = true, .name = u"直接双箭头连接线"}},
    {LK_CURVE, {.shape = Curve, .name = u"曲线"}},
    {LK_POLYLINE, {.shape = Polyline, .name = u"任意多边形"}},
    {LK_POLYGON, {.shape = Polygon, .name = u"任意封闭多边形"}},
    {LK_FREEHAND, {.shape = Polyline, .name = u"自由曲线"}},
};

tLinkerKindInfo MemberOf(const tGroup& group, int member)
{
    const bool first = member & 1;
    const bool second = member & 2;
    return {.shape = group.shape,
            .heading = group.heading,
            .rising = group.first >= LK_ELBOW_C,
            .headAtStart = group.firstHead == AtStart ? first : second,
            .headAtEnd = group.firstHead == AtEnd ? first : second,
            .name = group.names[first + second]};
}

} // namespace

tLinkerKindInfo LinkerKindInfo(int kind)
{
    for (const tGroup& group : kGroups) {
        if (kind >= group.first && kind < group.first + kGroupSize)
            return MemberOf(group, kind - group.first);
    }
    for (const auto& [code, info] : kSingles) {
        if (kind == code)
            return info;
    }
    return {};
}
