// The signs and marks of chemical equations, each drawn in the box that a layout gave it.
#pragma once

#include "objects/core/ArrowHeads.h"

// The line of a formula's bonds, rings and signs, until it is restyled.
inline const tLineStyle kFormulaLine{.m_clrPatternFore = kBlack, .m_clrPatternBack = kBlack};

struct tSignStyleProp
{
    tLineStyle m_line = kFormulaLine;
    int m_nArrowType = ARROWHEAD_FILLED;
    int m_nReversibleType = HALFARROW_FILLED;

    bool operator==(const tSignStyleProp&) const = default;
};

enum class ReactionSign
{
    Equal,
    Reversible, // Two lines, each with a barb.
    Arrow,
    LeftArrow,
    ReversibleArrows, // One line with two heads.
    DoubleArrow,      // Two lines, each with a head.
};

void DrawReactionSign(Canvas& canvas, ReactionSign sign, const RectF& rc, const tSignStyleProp& style);
// What a heating mark is, as a character: where it goes as text, and in a library row.
constexpr QChar kHeatingMarkCharacter = u'△';
// The triangle that stands for heating.
void DrawHeatingMark(Canvas& canvas, const Rect& box, Color color);
// Up for a gas, down for a precipitate.
void DrawVerticalArrow(Canvas& canvas, HeadDirection direction, const Rect& box, Color color);
