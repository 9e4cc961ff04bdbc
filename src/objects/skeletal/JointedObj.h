// The base of a skeletal structure's children, the bonds and the texts. Children are connected where their joints lie
// at the same point; nothing else records a connection. A child keeps no history: its structure records its state.
#pragma once

#include "objects/core/LabBaseObj.h"

enum Joint
{
    JOINT_START = 1, // The ends of a bond.
    JOINT_END,
    JOINT_LEFT, // The middles of a text's edges.
    JOINT_TOP,
    JOINT_RIGHT,
    JOINT_BOTTOM,
};

// The handle of a joint is this plus the joint's number.
constexpr int HANDLE_JOINT_BASE = 34;
// Joints this near to each other are connected.
constexpr int kJointRadius = 2;

class CJointedObj : public CLabBaseObj
{
public:
    virtual std::span<const Joint> GetJoints() const = 0;
    virtual PointF GetJointPoint(int joint) const = 0;
    // Takes the number of a joint, and brings that joint to the point.
    void DragHandle(int joint, PointF pt) override = 0;
    // Everything that an edit can change.
    virtual Snapshot CaptureState() = 0;

    void DrawSelection(Canvas& canvas) const override;
    void Settle() override { m_rcObj = CalcBounds(); }
    RectF GetBounds() const override { return m_rcObj; }

    std::optional<tHandleHit> HitHandle(PointF pt) override;
    std::optional<PointF> SnapToJoint(PointF pt) const override;
    std::optional<int> HitJoint(PointF pt, int radius) const override;
    // The joint whose mark lies under the point, as far off as its handle can be grabbed.
    std::optional<PointF> GrabbedJoint(PointF pt) const;

protected:
    static constexpr float kMarkRadius = 3;
    static constexpr int kInvalidMargin = 10;

    using CLabBaseObj::CLabBaseObj;

    // How far from a joint its handle can be grabbed.
    virtual double HandleReach() const = 0;

private:
    std::optional<int> FindJoint(PointF pt, double reach) const;
};
