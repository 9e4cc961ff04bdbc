// The three records that give objects their look: outline, fill and font. Palettes and dialogs edit them, the paint
// routines read them, and every class stores them through the routines here. A new record holds the usual values.
#pragma once

#include "platform/Archive.h"
#include "platform/LogFont.h"
#include "platform/Pen.h"

enum LineType
{
    LINE_NONE,
    LINE_SOLID,
    LINE_PATTERN,
};

struct tLineStyle
{
    int m_nDashStyle = DASH_SOLID;
    float m_fWidth = 1;
    int m_nLineType = LINE_SOLID;
    Color m_clrLine = kBlack;
    int m_nPattern = 1;
    Color m_clrPatternFore = kBlue;
    Color m_clrPatternBack = kRed;
    int m_nTransparency = 0; // Of patterned arrow heads, 0-255.

    bool operator==(const tLineStyle&) const = default;
};

enum FillType
{
    FILL_NONE,
    FILL_SOLID,
    FILL_PATTERN,
    FILL_GRADIENT,
    FILL_TEXTURE,
    FILL_PICTURE,
};

// How the gradient page chose the two colours. Painting does not read it.
enum GradientMode
{
    GRADIENT_ONE_COLOR = 1,
    GRADIENT_TWO_COLORS,
    GRADIENT_FIRST_PRESET,
};

struct tFillStyle
{
    int m_nFillType = FILL_NONE;
    Color m_clrSolid = kBlue;
    int m_nPattern = 9;
    Color m_clrPatternFore = kGreen;
    Color m_clrPatternBack = kRed;
    int m_nTexture = 3;
    int m_nTransparency = 0; // Of patterns and textures, 0-255.
    int m_nGradientMode = GRADIENT_TWO_COLORS;
    int m_nGradientStyle = 1;
    Color m_clrGradient1{0xFFFFC8C8};
    Color m_clrGradient2{0xFF141414};
    QString m_strPicture{};

    bool operator==(const tFillStyle&) const = default;
};

constexpr int UNDERLINE_NONE = -1;

struct tFontProp
{
    LogFont m_lf{};
    ColorRef m_clrText{};
    int m_nUnderlineStyle = UNDERLINE_NONE;
    ColorRef m_clrUnderline{};

    bool operator==(const tFontProp&) const = default;
};

// Colours and the underline style are no part of a font.
inline bool FontEquals(const LogFont& a, const LogFont& b)
{
    return a == b;
}

void SerializeLineStyle(tLineStyle& style, CArchive& ar);
void SerializeFillStyle(tFillStyle& style, CArchive& ar);
void SerializeLogFont(LogFont& font, CArchive& ar);
void SerializeFontProp(tFontProp& font, CArchive& ar);
