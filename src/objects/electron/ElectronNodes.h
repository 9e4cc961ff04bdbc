// The content of an electron-dot formula: top-level node trees side by side, broken into lines by line breaks. Atoms
// carry electrons on their four sides and share those of a side with the neighbour linked there. Nodes are linked by
// index, so the content is a value that undo copies whole.
#pragma once

#include "platform/Archive.h"
#include "platform/Strings.h"

#include <array>
#include <optional>
#include <vector>

enum ElectronKind : int
{
    EN_ATOM = 0,
    EN_LINE_BREAK = 1,
    EN_TEXT = 2, // An empty one is where typing and palette picks go.
    EN_SIGN_EQUAL = 4,
    EN_SIGN_REVERSIBLE,
    EN_SIGN_ARROW,
    EN_CONDITION,
    EN_DOWN_ARROW,
    EN_UP_ARROW,
    EN_BRACKET, // Around the node on its right, with scripts above and below.
    EN_BRACKET_SCRIPT,
    EN_SIGN_LEFT_ARROW, // Neither laid out nor drawn.
    EN_VALENCE_BASE,    // Invisible: it holds the node on its right, with valences above and below.
    EN_VALENCE,
    EN_ELECTRON_PART, // Neither laid out nor drawn.
};

enum ElectronMark : int
{
    EM_NONE,
    EM_DOT,
    EM_CROSS,
    EM_DOT_CROSS, // Only on sides with 2, 4 or 6 electrons.
    EM_CROSS_DOT,
};

// Indices of the per-side arrays.
enum Side : int
{
    SIDE_LEFT,
    SIDE_TOP,
    SIDE_RIGHT,
    SIDE_BOTTOM,
};

inline constexpr std::array kAllSides{SIDE_LEFT, SIDE_TOP, SIDE_RIGHT, SIDE_BOTTOM};

constexpr Side Facing(Side side)
{
    return Side((side + 2) % 4);
}

// A side's electron count.
constexpr int kSideUnused = 0;
constexpr int kSideOpen = -1;

// Whether a side holds a count that is drawn, and one that a pair of marks of two kinds can share.
constexpr bool IsDrawnCount(int count)
{
    return count == 1 || count == 2 || count == 3 || count == 4 || count == 6;
}
constexpr bool IsPairedCount(int count)
{
    return count == 2 || count == 4 || count == 6;
}

using ENodeId = int;
constexpr ENodeId kNoENode = -1;

struct tElectronNode
{
    int m_nKind = EN_TEXT;
    int m_nValue = 0; // The style of an atom made from a style, the part of an electron part, 12 for a heating mark.
    QString m_strText{};
    // On signs, brackets and valence bases a count that is not 0 tells that a child hangs on that side.
    std::array<int, 4> m_nElectron{};
    std::array<int, 4> m_nElectronType{};
    // The content of a bracket or a valence base does not link back to it.
    std::array<ENodeId, 4> m_nLink{kNoENode, kNoENode, kNoENode, kNoENode};

    bool IsSign() const { return m_nKind >= EN_SIGN_EQUAL && m_nKind <= EN_SIGN_ARROW; }
    bool HoldsContent() const { return m_nKind == EN_BRACKET || m_nKind == EN_VALENCE_BASE; }
    bool IsLinked(Side side) const { return m_nLink[side] != kNoENode; }
    bool HasLinks() const;

    bool operator==(const tElectronNode&) const = default;
};

// The condition value that draws the heating triangle.
constexpr int kHeatingCondition = 12;

// The most nodes that one tree may hold, which bounds every walk and the nesting of a file.
constexpr int kMaxTreeNodes = 2000;

struct tElectronContent
{
    std::vector<tElectronNode> m_nodes; // A node that was taken out stays, where nothing leads to it.
    std::vector<ENodeId> m_arrRoot;

    tElectronNode& operator[](ENodeId id) { return m_nodes[id]; }
    const tElectronNode& operator[](ENodeId id) const { return m_nodes[id]; }

    ENodeId Add(tElectronNode node);
    // Both ends.
    void Link(ENodeId a, Side side, ENodeId b);
    // The node and all that hang on it, depth first by side. A walk passes over a side only when its link is the node
    // it came from, so the content of a bracket is reached although it does not link back.
    std::vector<ENodeId> Walk(ENodeId start, ENodeId from = kNoENode) const;
    // The root whose tree holds the node; -1 when none does.
    int RootIndexOf(ENodeId id) const;
    // The node's own side whose link is the other node.
    std::optional<Side> SideTo(ENodeId id, ENodeId other) const;

    void Serialize(CArchive& ar);

    bool operator==(const tElectronContent&) const = default;

private:
    void StoreTree(CArchive& ar, ENodeId id, ENodeId parent) const;
    ENodeId LoadTree(CArchive& ar, ENodeId parent, int& budget);
};

// A tree that is built in order to be put into a formula; its first node is the top.
struct tElectronFragment
{
    tElectronContent nodes;
    ENodeId selected = 0;

    // Copies the nodes into the content; returns the top.
    ENodeId MergeInto(tElectronContent& content, ENodeId& selectedThere) const;
};

// The ready electron-dot formulas, from hydrogen to bromine.
constexpr int kCommonElectronCount = 27;
tElectronFragment CommonElectronFormula(int index);

// The sides that an atom style opens.
constexpr int kAtomStyleCount = 15;
std::array<bool, 4> AtomStyleSides(int style);

struct tElectronPart
{
    int count;
    int mark;
};
constexpr int kElectronPartCount = 16;
tElectronPart ElectronPart(int part);

// The reaction items that go into an electron-dot formula.
constexpr int kElectronReactionCount = 12;
// Nothing for an item that builds nothing. The selected node is the one that the caret goes to.
std::optional<tElectronFragment> ReactionFragment(int item);
