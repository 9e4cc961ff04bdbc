// The built-in library of school equations and structural formulas, in the order of the equation combo, which reports
// an item by its index. The rows are data: the builder and the combo's pictures both read them.
#pragma once

#include "objects/formula/OrganicObj.h"

#include <memory>

constexpr int kLibraryItemCount = 146;

enum class LibraryItemKind
{
    Header,
    Equation,
    Structure,
};

struct tLibraryItem
{
    LibraryItemKind kind;
    QStringView name;    // What the combo's entry is called. A structure's name is also what its picture shows.
    QStringView content; // A header's caption, an equation's pieces or a structure's graph: what the combo pictures.
};

// Null outside the library.
const tLibraryItem* FindLibraryItem(int index);

// One piece of an equation: a text run, a reaction sign, or a gas or precipitate mark, each a top-level node.
struct tCondition
{
    QString text;
    bool heating = false;

    bool operator==(const tCondition&) const = default;
};

struct tEquationPiece
{
    int kind = ORG_TEXT; // ORG_TEXT, ORG_SIGN_EQUAL, ORG_SIGN_REVERSIBLE, ORG_SIGN_ARROW, ORG_GAS or ORG_PRECIPITATE
    QString text;        // Of a text run.
    tCondition above;
    tCondition below;

    bool operator==(const tEquationPiece&) const = default;
};

// Pieces are written one after another, each ending at '|'. A sign is '=', '⇌' or '→' with its condition above, ';'
// and the one below, where '△' is the heating mark; '↑' is a gas mark, '↓' a precipitate mark; anything else is a text
// run, blanks included.
std::vector<tEquationPiece> ParseEquation(QStringView pieces);
NodeGraph MakePieceFragment(const tEquationPiece& piece);

// A graph is written as its root's label with its bonds in braces: port, '-' '=' '#' or '~' (a single bond that is
// short at both ends), and the neighbour, with ':' and its own port where that is not the facing one. "[6]" and "[4]"
// are the two benzene rings.
NodeGraph ParseStructure(QStringView graph, int shortBondLength);

// A new formula holding the item, with the caret at its end; null for a header or an index outside the library.
std::shared_ptr<COrganicObj> MakeLibraryItem(int index);
// At the caret of the current text run, which the item splits, an equation as a whole. One undo step.
bool InsertLibraryItem(COrganicObj& formula, int index);
