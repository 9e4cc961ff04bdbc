// The base of the figures that can hold a liquid and a solid: vessels and free shapes.
#pragma once

#include "objects/core/StyledObj.h"

class CContentsObj : public CStyledObj, public ContentsHolder
{
public:
    Color GetLiquidColor() const override { return m_liquidLine.m_clrLine; }
    tFillStyle GetLiquidFill() const override { return m_liquidFill; }
    tFillStyle GetSolidFill() const override { return m_solidFill; }
    void SetLiquidColor(Color color) override;
    void SetLiquidFill(const tFillStyle& fill) override;
    void SetSolidFill(const tFillStyle& fill) override;

protected:
    // With the liquid and solid that a new vessel or shape shows once it is given a level.
    explicit CContentsObj(ObjFlag classTag);

    // All five styles and both levels, in the order in which files hold them after the base part.
    void SerializeStylesAndLevels(CArchive& ar);
    // All five styles and both levels, from and into the class's property record.
    template <class Properties>
    void TakeStylesAndLevels(const Properties& properties)
    {
        std::tie(m_line, m_fill, m_liquidLine, m_liquidFill, m_solidFill, m_fLiquidLevel, m_fSolidLevel) =
            StylesAndLevelsOf(properties);
    }
    template <class Properties>
    void GiveStylesAndLevels(Properties& properties) const
    {
        StylesAndLevelsOf(properties) =
            std::tie(m_line, m_fill, m_liquidLine, m_liquidFill, m_solidFill, m_fLiquidLevel, m_fSolidLevel);
    }

    tLineStyle m_liquidLine; // Only its colour, and whether it is hidden, affect drawing.
    tFillStyle m_liquidFill;
    tFillStyle m_solidFill;
    float m_fLiquidLevel = 0; // Fractions of the interior's height; 0 for none.
    float m_fSolidLevel = 0;

private:
    static auto StylesAndLevelsOf(auto& record)
    {
        return std::tie(record.m_line, record.m_fill, record.m_liquidLine, record.m_liquidFill, record.m_solidFill,
                        record.m_fLiquidLevel, record.m_fSolidLevel);
    }
};
