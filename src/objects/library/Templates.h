// The fragments of the structure palettes and the symbols of the reaction-symbol palette. A palette's picture of an
// item and what the item puts into a formula are both made from the fragment of the same index.
#pragma once

#include "objects/formula/OrganicObj.h"

enum class TemplateFamily
{
    Single, // carbon with single bonds
    Double, // carbon with one double bond
    Triple,
    Radical,
    FunctionGroup, // carboxyl, aldehyde and carbonyl groups
    Benzene,
};

int TemplateCount(TemplateFamily family);
// The index must be one of the family's.
NodeGraph MakeTemplate(TemplateFamily family, int index);
// Attached at the selected port of the current node, or inserted after the current text run or where no node is
// current. One undo step; false, with nothing changed, where the item does not fit.
bool PlaceTemplate(COrganicObj& formula, TemplateFamily family, int index);

constexpr int kReactionSymbolCount = 42;

enum class ReactionSymbolKind
{
    Group,   // a sign, a script, valence, isotope or fraction group, or a mark, after the current text run
    Heating, // turns the current condition into the heating mark
    Character,
};

struct tReactionSymbol
{
    QStringView name;
    ReactionSymbolKind kind;
    QChar character; // Of a character symbol.
};

// Null outside the palette.
const tReactionSymbol* FindReactionSymbol(int index);
// The fragment of a group symbol.
NodeGraph MakeSymbolGroup(int index);
// One undo step; false, with nothing changed, where the symbol does not apply.
bool ApplyReactionSymbol(COrganicObj& formula, int index);
