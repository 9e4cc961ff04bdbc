// What the property dialog, the line and fill pickers and the font toolbar change in a model.

#include "objects/model/ModelObj.h"

namespace {

// Copies those of the named fields that were edited.
template <class Record, class... Fields>
void CopyEdits(Record& target, const Record& shown, const Record& edited, Fields Record::*... fields)
{
    ((shown.*fields == edited.*fields ? void() : void(target.*fields = edited.*fields)), ...);
}

// Field by field, since the dialog shows one ball of many: a new radius must not relabel or recolour the others.
void CopyAtomEdits(tAtomProp& ball, const tAtomProp& shown, const tAtomProp& edited)
{
    CopyEdits(ball, shown, edited, &tAtomProp::m_strText, &tAtomProp::m_nRadius, &tAtomProp::m_nTextSize,
              &tAtomProp::m_bShowText, &tAtomProp::m_nDisplayMode);
    CopyEdits(ball.m_line, shown.m_line, edited.m_line, &tLineStyle::m_nDashStyle, &tLineStyle::m_fWidth,
              &tLineStyle::m_nLineType, &tLineStyle::m_clrLine, &tLineStyle::m_nPattern, &tLineStyle::m_clrPatternFore,
              &tLineStyle::m_clrPatternBack, &tLineStyle::m_nTransparency);
    // The parts of a fill only make sense together.
    CopyEdits(ball, shown, edited, &tAtomProp::m_fill);
    ball.m_nRadius = std::clamp(ball.m_nRadius, 0, kMaxBallRadius);
}

} // namespace

// The picked ball if it has the role, or else the first that has it.
int CModelObj::ShownBall(int role) const
{
    const std::vector<tAtomProp>& balls = m_molecule.Balls();
    const int picked = m_molecule.CurrentBall();
    if (picked != kNoIndex && balls[picked].m_nRole == role)
        return picked;
    const auto first = std::ranges::find(balls, role, &tAtomProp::m_nRole);
    return first == balls.end() ? kNoIndex : static_cast<int>(first - balls.begin());
}

tAtomProp CModelObj::ShownAtom(int role) const
{
    const int ball = ShownBall(role);
    if (ball == kNoIndex)
        return role == ROLE_CENTER ? m_defaults.m_center : m_defaults.m_vertex;
    tAtomProp atom = m_molecule.Balls()[ball];
    atom.m_nApplyTo = ball == m_molecule.CurrentBall() ? APPLY_TO_ATOM : APPLY_TO_MODEL;
    return atom;
}

tModelProp CModelObj::GetProperties() const
{
    const auto& [singleBond, doubleBond, tripleBond] = m_look.m_bonds;
    return {singleBond,
            doubleBond,
            tripleBond,
            ShownAtom(ROLE_CENTER),
            ShownAtom(ROLE_VERTEX),
            {m_look.m_dRotateAngleX, m_look.m_dRotateAngleY, m_look.m_dRotateAngleZ, m_look.m_nPlacement, m_bAutoFit,
             GetSizeRotateProp()},
            m_look.m_font};
}

void CModelObj::SetProperties(const tModelProp& properties)
{
    const tModelProp shown = GetProperties();
    const RectF content = FittedContent();
    Push(OBJCMD_PROPERTIES, CaptureState());

    m_look.m_bonds = {properties.m_singleBond, properties.m_doubleBond, properties.m_tripleBond};
    for (tBondLineProp& bond : m_look.m_bonds)
        bond.m_fLength = std::clamp(bond.m_fLength, 0.f, kMaxModelBondLength);
    ApplyFont(properties.m_font);
    ApplyAtomEdit(shown.m_centerAtom, properties.m_centerAtom);
    ApplyAtomEdit(shown.m_vertexAtom, properties.m_vertexAtom);

    const tModelSizeRotateProp& placement = properties.m_modelSizeRotate;
    m_look.m_dRotateAngleX = placement.m_dRotateAngleX;
    m_look.m_dRotateAngleY = placement.m_dRotateAngleY;
    m_look.m_dRotateAngleZ = placement.m_dRotateAngleZ;
    m_look.m_nPlacement = placement.m_nPlacement;
    m_bAutoFit = placement.m_bAutoFit;
    if (!HasObjFlag(LABOBJ_GROUPED))
        ApplyEditedGeometry({placement.m_sizeRotate.m_rcObj, m_ptRotateCenter});
    // A frame typed into the dialog stands unless the model itself changed.
    HoldBallsIfChanged(content);
}

void CModelObj::ApplyAtomEdit(const tAtomProp& shown, const tAtomProp& edited)
{
    const int role = shown.m_nRole;
    const int shownBall = ShownBall(role);
    if (edited.m_nApplyTo == APPLY_TO_MODEL || shownBall == kNoIndex) {
        return ForEachBallStyle([&](tAtomProp& ball) {
            if (ball.m_nRole == role)
                CopyAtomEdits(ball, shown, edited);
        });
    }

    const std::vector<int> nodes = m_molecule.Nodes();
    const int node = nodes[m_molecule.CurrentBall() == kNoIndex ? shownBall : m_molecule.CurrentBall()];
    for (int index = 0; tAtomProp & ball : m_molecule.EditBalls()) {
        if (edited.m_nApplyTo == APPLY_TO_NODE ? nodes[index] == node && ball.m_nRole == role : index == shownBall)
            CopyAtomEdits(ball, shown, edited);
        ++index;
    }
}

void CModelObj::ApplyFont(const tFontProp& font)
{
    if (font.m_lf.lfHeight != m_look.m_font.m_lf.lfHeight)
        ForEachBallStyle([&](tAtomProp& ball) { ball.m_nTextSize = Trunc(std::abs(double(font.m_lf.lfHeight))); });
    m_look.m_font = font;
}

void CModelObj::TakeLineFields(const tLineStyle& picked, LineFields fields)
{
    Push(OBJCMD_LINE, CaptureState());
    const RectF content = FittedContent();
    for (tBondLineProp& bond : m_look.m_bonds)
        bond.m_Line = fields.Merged(bond.m_Line, picked);
    // A wider line sets the bonds of a double or triple bond further apart.
    HoldBallsIfChanged(content);
}

void CModelObj::TakeFillFields(const tFillStyle& picked, FillFields fields)
{
    Push(OBJCMD_FILL, CaptureState());
    ForEachBallStyle([&](tAtomProp& ball) { ball.m_fill = fields.Merged(ball.m_fill, picked); });
}

void CModelObj::ChangeFont(const FontEdit& edit)
{
    Push(OBJCMD_PROPERTIES, CaptureState());
    tFontProp font = m_look.m_font;
    edit(font);
    const RectF content = FittedContent();
    ApplyFont(font);
    HoldBallsIfChanged(content);
}
