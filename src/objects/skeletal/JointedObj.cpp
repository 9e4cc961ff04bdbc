#include "objects/skeletal/JointedObj.h"

namespace {

constexpr double kSnapDistance = 3;

} // namespace

void CJointedObj::DrawSelection(Canvas& canvas) const
{
    for (const Joint joint : GetJoints()) {
        const Path mark = Path().AddEllipse(RectF::Around(GetJointPoint(joint), 2 * kMarkRadius, 2 * kMarkRadius));
        canvas.Fill(mark, kGreen);
        canvas.Stroke(mark, {kRed});
    }
}

std::optional<int> CJointedObj::FindJoint(PointF pt, double reach) const
{
    for (const Joint joint : GetJoints()) {
        if (SquaredDistance(GetJointPoint(joint), pt) <= reach * reach)
            return joint;
    }
    return {};
}

std::optional<tHandleHit> CJointedObj::HitHandle(PointF pt)
{
    if (const auto joint = FindJoint(pt, HandleReach()))
        return tHandleHit{HANDLE_JOINT_BASE + *joint, CURSOR_ADJUST};
    return {};
}

std::optional<PointF> CJointedObj::SnapToJoint(PointF pt) const
{
    // A point at exactly the distance does not snap.
    if (const auto joint = FindJoint(pt, std::nextafter(kSnapDistance, 0)))
        return GetJointPoint(*joint);
    return {};
}

std::optional<int> CJointedObj::HitJoint(PointF pt, int radius) const
{
    return FindJoint(pt, radius);
}

std::optional<PointF> CJointedObj::GrabbedJoint(PointF pt) const
{
    if (const auto joint = FindJoint(pt, HandleReach()))
        return GetJointPoint(*joint);
    return {};
}
