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

bool CUniformOrganicObj::ApplyTool(PointF pt, int tool)
{
    if (const auto joint = SnapToJoint(pt))
        return AddAtJoint(*joint, tool);
    if (!HitTest(pt))
        return false;
    SelectChildAt(pt);
    return ModifySelectedChild(tool);
}

bool CUniformOrganicObj::AddAtJoint(PointF joint, int tool)
{
    const double angle = GetNewObjAngle(joint);
    if (tool == UO_TOOL_TEXT)
        AddText(joint, angle);
    else if (IsBondTool(tool))
        AddBonds({{tool, joint, PointFromJoint(joint, angle, m_properties.m_fBondLength)}});
    else if (IsRingTool(tool))
        AddBonds(BuildRingAtJoint(tool, joint, angle, m_properties.m_fBondLength));
    return IsDrawingTool(tool);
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
