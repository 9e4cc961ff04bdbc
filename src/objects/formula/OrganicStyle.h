// How a formula's bonds, rings and signs look, and the routines that draw bonds and rings in that look.
#pragma once

#include "objects/core/Properties.h"
#include "objects/formula/ReactionSigns.h"

constexpr float kDefaultBondLength = 20;

// Any type but the first is drawn with a circle.
enum RingType
{
    RING_ALTERNATING,
    RING_CIRCLE,
};

struct tRingStyleProp
{
    tLineStyle m_line = kFormulaLine;
    float m_fBondLen = kDefaultBondLength; // The hexagon's edge.
    int m_nRingType = RING_ALTERNATING;

    bool operator==(const tRingStyleProp&) const = default;
};

struct tOrganicStyle
{
    tBondLineProp m_singleBond{kFormulaLine, kDefaultBondLength}; // Also of a ring's substituents.
    tBondLineProp m_doubleBond = m_singleBond;
    tBondLineProp m_tripleBond = m_singleBond;
    tSignStyleProp m_signStyle{}; // Also of fraction bars.
    tRingStyleProp m_ringStyle{};

    const tBondLineProp& Bond(int order) const
    {
        return order == 3 ? m_tripleBond : order == 2 ? m_doubleBond : m_singleBond;
    }

    bool operator==(const tOrganicStyle&) const = default;
};

// What the property dialog edits.
struct tOrganicProp : tOrganicStyle
{
    tSizeRotateProp m_sizeRotate{};
    tFontProp m_font{};
    int m_nSelBondLen = 0; // Of the selected bond; 0 for the style's length.

    bool operator==(const tOrganicProp&) const = default;
};

void SerializeOrganicStyle(tOrganicStyle& style, CArchive& ar);

// A document may hold any number as a length; this is the one that is laid out.
float UsableLength(float length);

// One, two or three lines between two points that are level or one above the other.
void DrawBond(Canvas& canvas, const tLineStyle& line, int order, Point from, Point to);
// The hexagon with a vertex at the top, and the one with a vertex at the left.
void DrawRing6(Canvas& canvas, const tRingStyleProp& style, const Rect& body);
void DrawRing4(Canvas& canvas, const tRingStyleProp& style, const Rect& body);
