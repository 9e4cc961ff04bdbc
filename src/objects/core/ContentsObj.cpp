#include "objects/core/ContentsObj.h"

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
