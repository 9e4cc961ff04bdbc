#include "objects/skeletal/Rings.h"
#include "objects/skeletal/UniformOrganicObj.h"

using namespace skeletal;

namespace {

// Angles that differ by less are equal but for rounding.
constexpr double kAngleRounding = 1e-4;

// Where the half turn begins that lies clear of a text, at one of its joints.
double OpenSideStart(int textJoint)
{
    constexpr std::array kStarts{kPi / 2, 0.0, -kPi / 2, kPi};
    return kStarts[textJoint - JOINT_LEFT];
}

// Of equal gaps between the ascending directions, the first wins.
double MiddleOfWidestGap(const std::vector<double>& directions)
{
    double start = directions.front();
    double widest = 0;
    for (size_t i = 1; i < directions.size(); ++i) {
        if (const double gap = directions[i] - directions[i - 1]; gap > widest + kAngleRounding) {
            start = directions[i - 1];
            widest = gap;
        }
    }
    return NormalizeAngle(start + widest / 2);
}

constexpr int kCarbonBonds = 4;

// The bonds that a kind counts for at each of its ends.
int BondOrder(int kind)
{
    if (kind >= BOND_DOUBLE && kind <= BOND_LONG_SHORT_DOUBLE)
        return 2;
    if (kind == BOND_TRIPLE)
        return 3;
    return kind == BOND_QUADRUPLE ? 4 : 1;
}

} // namespace

double CUniformOrganicObj::GetNewObjAngle(PointF joint) const
{
    std::vector<double> directions;
    std::optional<double> openSide;
    for (const auto& child : m_arrChildren) {
        const auto hit = child->HitJoint(joint, kJointRadius);
        if (hit && child->HasObjFlag(LABOBJ_TEXT)) {
            openSide = OpenSideStart(*hit);
        } else if (hit) {
            const PointF otherEnd = child->GetJointPoint(*hit == JOINT_START ? JOINT_END : JOINT_START);
            directions.push_back(NormalizeAngle(-Direction(joint, otherEnd)));
        }
    }

    if (openSide) {
        for (double& direction : directions)
            direction = *openSide + std::min(NormalizeAngle(direction - *openSide), kPi);
        directions.insert(directions.end(), {*openSide, *openSide + kPi});
    } else if (directions.empty()) {
        return 0;
    } else {
        directions.push_back(std::ranges::min(directions) + 2 * kPi);
    }
    std::ranges::sort(directions);
    return MiddleOfWidestGap(directions);
}

std::optional<PointF> CUniformOrganicObj::JointAt(PointF pt) const
{
    std::optional<PointF> nearest;
    for (const auto& child : m_arrChildren) {
        const auto joint = child->GrabbedJoint(pt);
        if (joint && (!nearest || SquaredDistance(*joint, pt) < SquaredDistance(*nearest, pt)))
            nearest = joint;
    }
    return nearest;
}

bool CUniformOrganicObj::HasRoomAt(PointF joint, int tool) const
{
    if (tool == UO_TOOL_TEXT || !IsDrawingTool(tool))
        return true;
    const auto endsAt = [&](const tBondShape& shape) {
        return int(SquaredDistance(shape.m_ptStart, joint) <= kJointRadius * kJointRadius) +
               int(SquaredDistance(shape.m_ptEnd, joint) <= kJointRadius * kJointRadius);
    };
    int bonds = 0;
    for (const auto& child : m_arrChildren) {
        if (child->HasObjFlag(LABOBJ_TEXT) && child->HitJoint(joint, kJointRadius))
            return true;
        if (const auto* bond = dynamic_cast<const CBondObj*>(child.get()))
            bonds += endsAt(bond->GetShape()) * BondOrder(bond->GetShape().m_nKind);
    }
    for (const tBondShape& shape : NewBondsAt(joint, tool))
        bonds += endsAt(shape) * BondOrder(shape.m_nKind);
    return bonds <= kCarbonBonds;
}

bool CUniformOrganicObj::ApplyTool(PointF pt, int tool)
{
    if (const auto joint = JointAt(pt))
        return AddAtJoint(*joint, tool);
    if (!HitTest(pt))
        return false;
    SelectChildAt(pt);
    return ModifySelectedChild(tool);
}

bool CUniformOrganicObj::AddAtJoint(PointF joint, int tool)
{
    if (!IsDrawingTool(tool) || !HasRoomAt(joint, tool))
        return false;
    if (tool == UO_TOOL_TEXT)
        AddText(joint, GetNewObjAngle(joint));
    else
        AddBonds(NewBondsAt(joint, tool));
    return true;
}

std::vector<tBondShape> CUniformOrganicObj::NewBondsAt(PointF joint, int tool) const
{
    const double angle = GetNewObjAngle(joint);
    if (IsBondTool(tool))
        return {{tool, joint, PointFromJoint(joint, angle, m_properties.m_fBondLength)}};
    if (IsRingTool(tool))
        return BuildRingAtJoint(tool, joint, angle, m_properties.m_fBondLength);
    return {};
}

bool CUniformOrganicObj::ModifySelectedChild(int tool)
{
    CBondObj* bond = GetSelectedBond();
    if (bond && IsBondTool(tool))
        return TryChange(UOCMD_BOND_KIND, [&] { return bond->ChangeKind(tool); });
    if (!bond || !IsRingTool(tool))
        return false;

    std::vector<PointF> ends;
    for (const CBondObj* other : All<CBondObj>())
        ends.insert(ends.end(), {other->GetShape().m_ptStart, other->GetShape().m_ptEnd});
    AddBonds(BuildRingOnBond(tool, bond->GetShape().m_ptStart, bond->GetShape().m_ptEnd, ends));
    return true;
}

void CUniformOrganicObj::AddText(PointF joint, double angle)
{
    // The text lies to the right, above, to the left or below.
    constexpr std::array kHangsBy{JOINT_LEFT, JOINT_BOTTOM, JOINT_RIGHT, JOINT_TOP};
    const int quarter = Trunc(std::ceil((angle - kAngleRounding) / (kPi / 2) - 0.5)) % 4;
    const auto text = std::make_shared<CTextObj>(joint, kHangsBy[quarter], m_properties.m_textFont);
    // What the user types next goes into the new text, with no click into it first.
    text->SetCaretFromPoint(joint.Truncated());
    AddChildren({text});
}

void CUniformOrganicObj::AddBonds(const std::vector<tBondShape>& shapes)
{
    ChildList bonds;
    for (const tBondShape& shape : shapes) {
        const auto bond = std::make_shared<CBondObj>(shape);
        bond->ApplyStyle(GetBondProperties());
        bonds.push_back(bond);
    }
    AddChildren(bonds);
}

void CUniformOrganicObj::AddChildren(const ChildList& children)
{
    Select(nullptr);
    Change(UOCMD_ADD_CHILDREN, [&] {
        m_arrChildren.insert(m_arrChildren.end(), children.begin(), children.end());
        m_pSelChild = children.back();
    });
}
