// The nodes of a formula and the links between them. Nodes are linked by index, so a graph is a plain value that undo
// can copy. Links are mutual and never form a ring: a benzene ring is one node.
#pragma once

#include "platform/Archive.h"
#include "platform/Strings.h"

#include <optional>

enum OrganicKind
{
    ORG_ATOM,
    ORG_LINE_BREAK,
    ORG_TEXT,
    ORG_RING_6, // A vertex at the top, and six ports.
    ORG_RING_4, // A vertex at the left, and four ports.
    ORG_SIGN_EQUAL,
    ORG_SIGN_REVERSIBLE,
    ORG_SIGN_ARROW,
    ORG_SIGN_LEFT_ARROW,
    ORG_SIGN_REVERSIBLE_ARROWS,
    ORG_SIGN_DOUBLE_ARROW,
    ORG_ISOTOPE,
    ORG_FRACTION,
    ORG_CONDITION,
    ORG_ISOTOPE_NUMBER,
    ORG_PRECIPITATE,
    ORG_GAS,
    ORG_SCRIPT_BASE,
    ORG_SCRIPT,
    ORG_VALENCE_BASE = 21,
    ORG_VALENCE,
    ORG_FRACTION_PART,
};

// A condition with any value but ORG_COND_HEAT is a text. A fraction part shows only with ORG_PART_EDITABLE.
enum OrganicValue
{
    ORG_PART_EDITABLE = 2,
    ORG_COND_TEXT = 13,
    ORG_COND_HEAT = 20,
};

// Texts that are never drawn: they give these nodes their size.
inline const QString kSignText = u"=="_s;
inline const QString kHeatText = u"  "_s;
inline const QString kPrecipitateText = u"D"_s;
inline const QString kGasText = u"B"_s;

enum Port
{
    PORT_NONE,
    PORT_LEFT,
    PORT_UP,
    PORT_RIGHT,
    PORT_DOWN,
    PORT_LOWER_LEFT,
    PORT_LOWER_RIGHT,
};

constexpr std::array kPorts{PORT_LEFT, PORT_UP, PORT_RIGHT, PORT_DOWN, PORT_LOWER_LEFT, PORT_LOWER_RIGHT};
constexpr std::array kSides{PORT_LEFT, PORT_UP, PORT_RIGHT, PORT_DOWN};

// The side of its node on which a port lies.
constexpr Port SideOf(Port port)
{
    return port == PORT_LOWER_LEFT ? PORT_LEFT : port == PORT_LOWER_RIGHT ? PORT_RIGHT : port;
}

// The port by which a neighbour at this port usually links back.
constexpr Port FacingPort(Port port)
{
    return kSides[(SideOf(port) + 1) % kSides.size()];
}

// One value for each port, indexed by the port's own number.
struct PortValues : std::array<int, kPorts.size()>
{
    int& operator[](Port port) { return at(port - PORT_LEFT); }
    int operator[](Port port) const { return at(port - PORT_LEFT); }
};

using NodeId = int;
constexpr NodeId kNoNode = -1;

struct tOrganicNode
{
    int m_nKind = ORG_TEXT;
    QString m_strText{};
    int m_nValue = 0;
    PortValues m_nPort{};    // The bond order; 1 where a ring has a substituent or a group has a child.
    PortValues m_nBondLen{}; // 0 for the style's length. Kept beside the formula's record.
    PortValues m_nLink{{kNoNode, kNoNode, kNoNode, kNoNode, kNoNode, kNoNode}};

    bool IsRing() const { return m_nKind == ORG_RING_6 || m_nKind == ORG_RING_4; }
    bool IsAtomOrRing() const { return m_nKind == ORG_ATOM || IsRing(); }
    bool IsSign() const { return m_nKind >= ORG_SIGN_EQUAL && m_nKind <= ORG_SIGN_DOUBLE_ARROW; }
    bool IsHeatingMark() const { return m_nKind == ORG_CONDITION && m_nValue == ORG_COND_HEAT; }
    // Whether a caret can stand in its text.
    bool HasText() const;
    bool IsLinked(Port port) const { return m_nLink[port] != kNoNode; }
    // Whether the port has a bond that leads nowhere yet.
    bool IsFree(Port port) const { return m_nPort[port] != 0 && !IsLinked(port); }
    // PORT_NONE when the node is no neighbour.
    Port PortTo(NodeId neighbour) const;
    // The order of the bond that an atom or a ring draws at the port; 0 when it draws none.
    int BondOrder(Port port) const;

    bool operator==(const tOrganicNode&) const = default;
};

// The most nodes that may hang together. It bounds the depth of every walk, and of a file's nesting.
constexpr int kMaxLinkedNodes = 2000;

class NodeGraph
{
public:
    // The first node is the root of a fragment: a graph that is built in order to be put into a formula.
    static constexpr NodeId kRoot = 0;

    NodeGraph() = default;
    explicit NodeGraph(tOrganicNode root) { Add(std::move(root)); }

    tOrganicNode& operator[](NodeId id) { return m_nodes[id]; }
    const tOrganicNode& operator[](NodeId id) const { return m_nodes[id]; }
    int Size() const { return static_cast<int>(m_nodes.size()); }

    NodeId Add(tOrganicNode node);
    // Adds a node at a port of another, by its facing port, with a bond of the given order on both.
    NodeId AddAt(NodeId parent, Port port, tOrganicNode node, int order = 1);
    // Adds copies of a fragment's nodes. Returns its root.
    NodeId Merge(const NodeGraph& fragment);

    void Link(NodeId a, Port portOfA, NodeId b, Port portOfB);
    // Parts a node from its neighbour at the port, if it has one. The bonds stay.
    void Unlink(NodeId id, Port port);
    // The node and all that hang on it, depth first in the order of the ports, without passing through another.
    std::vector<NodeId> Walk(NodeId start, NodeId except = kNoNode) const;

    // The record of a node and all that hang on it.
    void StoreTree(CArchive& ar, NodeId id, NodeId parent = kNoNode) const;
    // Returns the tree's root.
    NodeId LoadTree(CArchive& ar);

    bool operator==(const NodeGraph&) const = default;

private:
    void Collect(NodeId id, NodeId parent, std::vector<NodeId>& found) const;
    NodeId LoadNode(CArchive& ar, NodeId parent, NodeId root);

    std::vector<tOrganicNode> m_nodes;
};

// The fragment of a sign, a mark, or a script, valence, isotope or fraction group: a node with its children.
NodeGraph MakeGroup(tOrganicNode base, std::optional<tOrganicNode> above, std::optional<tOrganicNode> below);
