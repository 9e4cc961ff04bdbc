// Places a formula's nodes: the top-level ones in lines, and the others around them on their ports. It is a pure
// function of nodes, styles and font, and drawing, caret and hit tests all read its result.
#pragma once

#include "objects/formula/FormulaText.h"
#include "objects/formula/NodeGraph.h"
#include "objects/formula/OrganicStyle.h"

// A formula's content. A node that was taken out stays in the graph, where nothing leads to it.
struct tOrganicContent
{
    NodeGraph m_nodes;
    std::vector<NodeId> m_arrSequence; // The top-level nodes, in reading order.

    bool operator==(const tOrganicContent&) const = default;
};

struct tLayoutItem
{
    NodeId m_nNode = kNoNode;
    Rect m_frame{};        // The body with the bonds that stick out of it.
    Rect m_body{};         // The text with its subscripts, the hexagon, or a sign's bar.
    int m_nTextHeight = 0; // Of the body without its subscripts.

    void Offset(Point d);
    tLayoutItem Translated(Point d) const;
};

// Positions are relative to the formula's top-left corner.
struct tOrganicLayout
{
    std::vector<tLayoutItem> m_items; // Each node before those that hang on it.
    Rect m_content{};                 // The lines. Subscripts and conditions can reach out of them.
    Rect m_ink{};                     // What the letters cover, which can reach out of their items.

    // Null for a node that is not laid out.
    const tLayoutItem* Find(NodeId node) const;
};

tOrganicLayout LayOutFormula(const tOrganicContent& content, const tOrganicStyle& style, const LogFont& font);

// The node's text as it is shown, in the size that its kind takes.
FormulaText NodeText(const tOrganicNode& node, const LogFont& font);

// Where the bond of a port leaves the body of an atom or a ring, and where it ends on the item's frame.
struct tBondStub
{
    Point m_ptBody;
    Point m_ptFrame;
};
tBondStub BondStub(const tLayoutItem& item, const tOrganicNode& node, Port port, const tOrganicStyle& style);

// The other port on the same side of a ring that has six; else the port itself.
Port PartnerPort(const tOrganicNode& node, Port port);
// The step of the given length away from a node through a port.
Point Outward(Port port, int distance);
