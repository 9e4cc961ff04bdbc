#include "objects/skeletal/UniformOrganicObj.h"

namespace {

CTextObj::Scope SelectionOrAll(const CTextObj& text)
{
    return text.HasSelection() ? CTextObj::Scope::Selection : CTextObj::Scope::All;
}

} // namespace

std::vector<CBondObj*> CUniformOrganicObj::StyledBonds() const
{
    std::vector bonds = All<CBondObj>();
    if (IsPartMode())
        std::erase_if(bonds, [this](const CBondObj* bond) { return bond != GetSelectedChild(); });
    return bonds;
}

tLineStyle CUniformOrganicObj::GetLineStyle() const
{
    const CBondObj* bond = GetSelectedBond();
    return bond ? bond->GetLineStyle() : m_properties.m_line;
}

void CUniformOrganicObj::SetLineStyle(const tLineStyle& line)
{
    Change(UOCMD_LINE_STYLE, [&] {
        m_properties.m_line = line;
        for (CBondObj* bond : StyledBonds())
            bond->SetLineStyle(line);
    });
}

tFillStyle CUniformOrganicObj::GetFillStyle() const
{
    const CBondObj* bond = GetSelectedBond();
    return bond ? bond->GetFillStyle() : m_properties.m_fill;
}

void CUniformOrganicObj::SetFillStyle(const tFillStyle& fill)
{
    Change(UOCMD_FILL_STYLE, [&] {
        m_properties.m_fill = fill;
        for (CBondObj* bond : StyledBonds())
            bond->SetFillStyle(fill);
    });
}

void CUniformOrganicObj::ChangeFont(const FontEdit& edit)
{
    Change(UOCMD_TEXT_FONT, [&] {
        edit(m_properties.m_textFont);
        for (CTextObj* text : All<CTextObj>()) {
            if (!IsPartMode())
                KeepJoints(*text, [&] { text->ChangeFont(CTextObj::Scope::All, edit); });
            else if (text == GetSelectedChild() && (!text->IsEditing() || text->HasSelection()))
                KeepJoints(*text, [&] { text->ChangeFont(SelectionOrAll(*text), edit); });
        }
    });
}

tUniformOrganicProp CUniformOrganicObj::GetProperties() const
{
    tUniformOrganicProp properties = m_properties;
    properties.m_line = GetLineStyle();
    properties.m_fill = GetFillStyle();
    return properties;
}

void CUniformOrganicObj::SetProperties(const tUniformOrganicProp& properties)
{
    Change(UOCMD_PROPERTIES, [&] {
        const bool sameFill = properties.m_fill == GetFillStyle();
        m_properties = properties;
        for (CBondObj* bond : All<CBondObj>()) {
            // A structure usually has no fill, and that must not hollow out its wedges, which would then mean the
            // opposite.
            const tFillStyle fill = sameFill ? bond->GetFillStyle() : properties.m_fill;
            bond->SetProperties({properties.m_line, fill, properties.m_fBondLength, properties.m_fBondWidth,
                                 properties.m_fBondSpacing, properties.m_bondFont});
        }
        for (CTextObj* text : All<CTextObj>())
            KeepJoints(*text, [&] { text->ApplyFont(properties.m_textFont); });
    });
}

tUniformBondProp CUniformOrganicObj::GetBondProperties() const
{
    const CBondObj* bond = GetSelectedBond();
    return {GetLineStyle(),
            GetFillStyle(),
            m_properties.m_fBondLength,
            m_properties.m_fBondWidth,
            m_properties.m_fBondSpacing,
            bond ? bond->GetFontProp() : m_properties.m_bondFont};
}

void CUniformOrganicObj::SetBondProperties(const tUniformBondProp& properties)
{
    if (CBondObj* bond = GetSelectedBond())
        Change(UOCMD_BOND_PROPERTIES, [&] { bond->SetProperties(properties); });
}

tFontProp CUniformOrganicObj::GetSelectedTextFont() const
{
    const CTextObj* text = GetSelectedText();
    return text ? text->GetFont(SelectionOrAll(*text)) : m_properties.m_textFont;
}

void CUniformOrganicObj::SetSelectedTextFont(const tFontProp& font)
{
    // A font that was not edited must not level a text of mixed fonts.
    if (font == GetSelectedTextFont())
        return;
    EditSelectedText(UOCMD_TEXT_FONT, [&](CTextObj& text) {
        text.ChangeFont(SelectionOrAll(text), [&](tFontProp& old) { old = font; });
        return true;
    });
}
