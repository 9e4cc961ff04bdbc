#include "objects/formula/OrganicMarks.h"

namespace {

constexpr int kBondMargin = 5;

int BondLength(const tOrganicStyle& style, int order)
{
    return order == 0 ? 0 : Trunc(UsableLength(style.Bond(order).m_fLength));
}

// The band round the lines of a bond, between two points of its axis.
Rect BondBand(Point from, Point to, Port port, int order, const tOrganicStyle& style)
{
    const int lines = order * Trunc(UsablePenWidth(style.Bond(order).m_Line.m_fWidth));
    const int margin = kBondMargin + order;
    const Port across = SideOf(port) == PORT_LEFT || SideOf(port) == PORT_RIGHT ? PORT_DOWN : PORT_RIGHT;
    from = from - Outward(across, lines / 2 + margin);
    to = to + Outward(across, lines - lines / 2 + margin);
    return Rect{from.x, from.y, to.x, to.y}.Normalized();
}

// The marks of an atom, a ring or a text run. They take in the neighbours' halves of its bonds.
std::vector<Rect> BondedMarks(const tLayoutItem& item, const tOrganicNode& node, const tOrganicStyle& style,
                              const tOrganicEditState& edit)
{
    const auto otherHalf = [&](Port port, bool linked) {
        return linked ? BondLength(style, node.BondOrder(port)) / 2 : 0;
    };
    std::vector<Rect> marks;
    const Port port = edit.SelectedPort();
    if (port != PORT_NONE && node.BondOrder(port) != 0) {
        const auto [start, end] = BondStub(item, node, port, style);
        const bool linked = node.IsLinked(port) || node.IsLinked(PartnerPort(node, port));
        marks.push_back(
            BondBand(start, end + Outward(port, otherHalf(port, linked)), port, node.BondOrder(port), style));
    } else if (edit.m_nCaretKind == ORG_CARET_ATOM_TEXT || edit.m_nCaretKind == ORG_CARET_RING) {
        marks.push_back(item.m_body);
    }

    const auto reach = [&](Port side) { return otherHalf(side, node.IsLinked(side)); };
    const auto [left, top, right, bottom] = item.m_frame;
    marks.push_back(
        {left - reach(PORT_LEFT), top - reach(PORT_UP), right + reach(PORT_RIGHT), bottom + reach(PORT_DOWN)});
    return marks;
}

// The node that a condition, a script, a number or a fraction part hangs on; else the node itself.
NodeId BaseOf(const NodeGraph& nodes, NodeId id)
{
    constexpr std::array kChildKinds{ORG_CONDITION, ORG_ISOTOPE_NUMBER, ORG_SCRIPT, ORG_VALENCE, ORG_FRACTION_PART};
    const NodeId base = std::max(nodes[id].m_nLink[PORT_UP], nodes[id].m_nLink[PORT_DOWN]);
    return base != kNoNode && std::ranges::count(kChildKinds, nodes[id].m_nKind) != 0 ? base : id;
}

} // namespace

Port HitBond(const tLayoutItem& item, const tOrganicNode& node, const tOrganicStyle& style, Point pt)
{
    constexpr std::array kRingOrder{PORT_LEFT, PORT_RIGHT, PORT_UP, PORT_DOWN, PORT_LOWER_LEFT, PORT_LOWER_RIGHT};
    for (const Port port : node.IsRing() ? kRingOrder : kPorts) {
        const int order = node.BondOrder(port);
        if (order == 0)
            continue;
        const auto [start, end] = BondStub(item, node, port, style);
        // A linked bond is short in this frame, so its zone reaches on beside the body.
        const Point inner = end - Outward(port, BondLength(style, order));
        if (BondBand(start, end, port, order, style).Contains(pt) ||
            BondBand(inner, end, port, order, style).Contains(pt))
            return port;
    }
    return PORT_NONE;
}

std::vector<Rect> EditMarks(const tOrganicLayout& layout, const NodeGraph& nodes, const tOrganicStyle& style,
                            const tOrganicEditState& edit)
{
    const tLayoutItem* current = layout.Find(edit.m_nCurNode);
    if (!current || nodes[edit.m_nCurNode].m_nKind == ORG_LINE_BREAK)
        return {};
    const tOrganicNode& node = nodes[edit.m_nCurNode];
    if (node.IsAtomOrRing() || node.m_nKind == ORG_TEXT)
        return BondedMarks(*current, node, style, edit);
    if (node.m_nKind == ORG_PRECIPITATE || node.m_nKind == ORG_GAS)
        return {current->m_frame};

    std::vector<Rect> marks;
    const NodeId base = BaseOf(nodes, edit.m_nCurNode);
    for (const NodeId member : {base, nodes[base].m_nLink[PORT_UP], nodes[base].m_nLink[PORT_DOWN]}) {
        if (const tLayoutItem* item = layout.Find(member))
            marks.push_back(item->m_frame);
    }
    return marks;
}
