#include "objects/core/ContentsObj.h"

namespace {

constexpr tLineStyle kNewLiquidLine{
    .m_fWidth = 10, .m_clrLine{0xFF00C800}, .m_clrPatternFore = kRed, .m_clrPatternBack = kBlue};

tFillStyle ContentsFill(FillType type, Color color, int pattern, Color fore, Color back)
{
    return {.m_nFillType = type,
            .m_clrSolid = color,
            .m_nPattern = pattern,
            .m_clrPatternFore = fore,
            .m_clrPatternBack = back,
            .m_nTexture = 1,
            .m_clrGradient1 = kBlue,
            .m_clrGradient2 = kRed};
}

} // namespace

CContentsObj::CContentsObj(ObjFlag classTag)
    : CStyledObj(classTag), m_liquidLine(kNewLiquidLine),
      m_liquidFill(ContentsFill(FILL_NONE, kBlue, 5, kYellow, kBlack)),
      m_solidFill(ContentsFill(FILL_PATTERN, kBlack.WithAlpha(200), 41, kBlack, kWhite))
{}

void CContentsObj::SetLiquidColor(Color color)
{
    Record(OBJCMD_LINE, m_liquidLine);
    m_liquidLine.m_clrLine = color;
}

void CContentsObj::SetLiquidFill(const tFillStyle& fill)
{
    Record(OBJCMD_FILL, m_liquidFill);
    m_liquidFill = fill;
}

void CContentsObj::SetSolidFill(const tFillStyle& fill)
{
    Record(OBJCMD_FILL, m_solidFill);
    m_solidFill = fill;
}

void CContentsObj::SerializeStylesAndLevels(CArchive& ar)
{
    SerializeStyles(ar);
    SerializeLineStyle(m_liquidLine, ar);
    SerializeFillStyle(m_liquidFill, ar);
    SerializeFillStyle(m_solidFill, ar);
    ar.Fields(m_fLiquidLevel, m_fSolidLevel);
}
