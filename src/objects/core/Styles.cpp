#include "objects/core/Styles.h"

void SerializeLineStyle(tLineStyle& style, CArchive& ar)
{
    ar.Fields(style.m_nDashStyle, style.m_fWidth, style.m_nLineType, style.m_clrLine, style.m_nPattern,
              style.m_clrPatternFore, style.m_clrPatternBack, style.m_nTransparency);
}

void SerializeFillStyle(tFillStyle& style, CArchive& ar)
{
    ar.Fields(style.m_nFillType, style.m_clrSolid, style.m_nPattern, style.m_clrPatternFore, style.m_clrPatternBack);
    ar.Fields(style.m_nTexture, style.m_nTexture); // Stored twice: existing files depend on it.
    ar.Fields(style.m_nTransparency, style.m_nGradientMode, style.m_nGradientStyle, style.m_clrGradient1,
              style.m_clrGradient2, style.m_strPicture);
}

void SerializeLogFont(LogFont& font, CArchive& ar)
{
    ar.Fields(font.lfHeight, font.lfWidth, font.lfEscapement, font.lfOrientation, font.lfWeight, font.lfItalic,
              font.lfUnderline, font.lfStrikeOut, font.lfCharSet, font.lfOutPrecision, font.lfClipPrecision,
              font.lfQuality, font.lfPitchAndFamily, font.lfFaceName);
}

void SerializeFontProp(tFontProp& font, CArchive& ar)
{
    ar.Fields(font.m_clrText, font.m_clrUnderline);
    SerializeLogFont(font.m_lf, ar);
    ar.Fields(font.m_nUnderlineStyle);
}
