#include "objects/formula/OrganicLayout.h"

namespace {

constexpr double kScriptScale = 0.7;
constexpr double kValenceScale = 0.6;
constexpr double kIsotopeNumberScale = 0.5;
// How far down its base the foot of a superscript stands, and how far up it the top of a subscript.
constexpr double kScriptOverlap = 0.6;
// Keeps the sum of the widths in one graph far from overflowing.
constexpr int kMaxTextWidth = 1 << 17;

Rect Joined(const Rect& a, const Rect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Lays out one top-level node and all that hang on it, about the origin.
class GraphPlacer
{
public:
    GraphPlacer(const NodeGraph& nodes, const tOrganicStyle& style, const LogFont& font,
                std::vector<tLayoutItem>& items)
        : m_nodes(nodes), m_style(style), m_font(font), m_items(items)
    {}

    // Returns the box that they take up in their line.
    Rect PlaceRoot(NodeId root)
    {
        Place({root, kNoNode, {}, PORT_LEFT});
        return m_extent;
    }

private:
    // A node that is reached from its parent, and the point that its port towards the parent touches.
    struct Visit
    {
        NodeId id;
        NodeId parent;
        Point anchor;
        Port port;
    };

    using ItemIndex = std::optional<size_t>;

    size_t Place(const Visit& visit);
    void PlaceBonded(const Visit& visit, size_t index);
    void PlaceBar(const Visit& visit, size_t index);
    void PlaceIsotope(const Visit& visit, size_t index);
    void PlaceScripts(const Visit& visit, size_t index, double overlap);
    void PlaceValences(const Visit& visit, size_t index);
    ItemIndex PlaceNeighbour(const Visit& visit, Port port, Point anchor);

    tLayoutItem Measure(NodeId id) const;
    int BondExtent(const tOrganicNode& node, Port side) const;
    Point AnchorOf(const tLayoutItem& item, Port port) const;

    int WidthOf(ItemIndex index) const { return index ? m_items[*index].m_frame.Width() : 0; }
    void MoveRight(ItemIndex index, int dx);
    void Cover(const Rect& rc) { m_extent = Joined(m_extent, rc); }
    void CoverHeight(const Rect& rc) { Cover({0, rc.top, 0, rc.bottom}); }
    void CoverText(ItemIndex index);

    const NodeGraph& m_nodes;
    const tOrganicStyle& m_style;
    const LogFont& m_font;
    std::vector<tLayoutItem>& m_items;
    Rect m_extent;
};

// Linked nodes take half of their bond each.
int GraphPlacer::BondExtent(const tOrganicNode& node, Port side) const
{
    const Port partner = PartnerPort(node, side);
    const int order = std::max(node.BondOrder(side), node.BondOrder(partner));
    if (order == 0)
        return 0;
    const int ownLength = node.IsRing() ? 0 : node.m_nBondLen[side];
    const float length = UsableLength(ownLength != 0 ? static_cast<float>(ownLength) : m_style.Bond(order).m_fLength);
    return Trunc(node.IsLinked(side) || node.IsLinked(partner) ? length / 2 : length);
}

// The node's item, with its body at the origin.
tLayoutItem GraphPlacer::Measure(NodeId id) const
{
    const tOrganicNode& node = m_nodes[id];
    tLayoutItem item{id};
    if (node.IsRing()) {
        const float edge = UsableLength(m_style.m_ringStyle.m_fBondLen);
        item.m_body = {0, 0, Trunc(std::numbers::sqrt3 * edge), Trunc(2 * edge)};
        if (node.m_nKind == ORG_RING_4)
            std::swap(item.m_body.right, item.m_body.bottom);
        item.m_nTextHeight = item.m_body.bottom;
    } else if (node.IsSign() || node.m_nKind == ORG_FRACTION) {
        const FormulaText text = NodeText(node, m_font);
        item.m_nTextHeight = text.TextHeight() / (node.IsSign() ? 3 : 4);
        item.m_body = {0, 0, std::min(text.Width(), kMaxTextWidth), item.m_nTextHeight};
    } else if (node.HasText() || node.m_nKind == ORG_PRECIPITATE || node.m_nKind == ORG_GAS) {
        const FormulaText text = NodeText(node, m_font);
        item.m_nTextHeight = text.TextHeight();
        item.m_body = {0, 0, std::min(text.Width(), kMaxTextWidth), text.LabelHeight()};
    }
    item.m_frame = {-BondExtent(node, PORT_LEFT), -BondExtent(node, PORT_UP),
                    item.m_body.right + BondExtent(node, PORT_RIGHT), item.m_body.bottom + BondExtent(node, PORT_DOWN)};
    return item;
}

// The point of the item that touches the anchor, when it is placed by the given port.
Point GraphPlacer::AnchorOf(const tLayoutItem& item, Port port) const
{
    const tOrganicNode& node = m_nodes[item.m_nNode];
    const Rect& frame = item.m_frame;
    const bool byTop = port == PORT_UP;
    switch (node.m_nKind) {
    case ORG_ATOM:
    case ORG_RING_6:
    case ORG_RING_4:
        return BondStub(item, node, port, m_style).m_ptFrame;
    case ORG_CONDITION:
    case ORG_SCRIPT:
    case ORG_VALENCE:
    case ORG_FRACTION_PART:
        return {frame.left, byTop ? frame.top : frame.bottom};
    case ORG_ISOTOPE_NUMBER: // It stands beside its base, not over or under it.
        return {frame.left, byTop ? frame.bottom : frame.top};
    default:
        if (byTop || port == PORT_DOWN)
            return {frame.Width() / 2, byTop ? frame.top : frame.bottom};
        return {SideOf(port) == PORT_LEFT ? frame.left : frame.right, item.m_nTextHeight / 2};
    }
}

size_t GraphPlacer::Place(const Visit& visit)
{
    const size_t index = m_items.size();
    tLayoutItem item = Measure(visit.id);
    item.Offset(visit.anchor - AnchorOf(item, visit.port));
    m_items.push_back(item);

    const tOrganicNode& node = m_nodes[visit.id];
    switch (node.m_nKind) {
    case ORG_ATOM:
    case ORG_RING_6:
    case ORG_RING_4:
        Cover(item.m_frame);
        PlaceBonded(visit, index);
        break;
    case ORG_TEXT:
        CoverText(index);
        PlaceBonded(visit, index);
        break;
    case ORG_ISOTOPE:
        PlaceIsotope(visit, index);
        break;
    case ORG_SCRIPT_BASE:
        PlaceScripts(visit, index, kScriptOverlap);
        break;
    case ORG_PRECIPITATE:
    case ORG_GAS:
        PlaceScripts(visit, index, 0.5);
        break;
    case ORG_VALENCE_BASE:
        PlaceValences(visit, index);
        break;
    case ORG_CONDITION:
    case ORG_FRACTION_PART:
        CoverHeight(item.m_frame);
        break;
    case ORG_ISOTOPE_NUMBER:
    case ORG_SCRIPT:
    case ORG_VALENCE:
        Cover(item.m_frame);
        break;
    default:
        if (node.IsSign() || node.m_nKind == ORG_FRACTION)
            PlaceBar(visit, index);
    }
    return index;
}

GraphPlacer::ItemIndex GraphPlacer::PlaceNeighbour(const Visit& visit, Port port, Point anchor)
{
    const NodeId neighbour = m_nodes[visit.id].m_nLink[port];
    if (neighbour == kNoNode || neighbour == visit.parent)
        return {};
    const Port back = m_nodes[neighbour].PortTo(visit.id);
    return Place({neighbour, visit.id, anchor, SideOf(back) == FacingPort(port) ? back : FacingPort(port)});
}

void GraphPlacer::PlaceBonded(const Visit& visit, size_t index)
{
    const tOrganicNode& node = m_nodes[visit.id];
    for (const Port port : kPorts) {
        const bool level = port == PORT_LEFT || port == PORT_RIGHT;
        const bool takesNeighbour = node.m_nKind == ORG_RING_4 ? level : port <= PORT_DOWN || node.IsRing();
        if (takesNeighbour && node.m_nPort[port] != 0)
            PlaceNeighbour(visit, port, BondStub(m_items[index], node, port, m_style).m_ptFrame);
    }
}

// A sign or a fraction bar grows by the wider of its children, which are centred over and under it.
void GraphPlacer::PlaceBar(const Visit& visit, size_t index)
{
    Rect bar = m_items[index].m_frame;
    const ItemIndex above = PlaceNeighbour(visit, PORT_UP, bar.TopLeft());
    const ItemIndex below = PlaceNeighbour(visit, PORT_DOWN, {bar.left, bar.bottom + 1});
    bar.right += std::max(WidthOf(above), WidthOf(below));
    m_items[index].m_frame = bar;
    for (const ItemIndex child : {above, below})
        MoveRight(child, (bar.Width() - WidthOf(child)) / 2);
    Cover(bar);
}

// The two numbers end where the base begins.
void GraphPlacer::PlaceIsotope(const Visit& visit, size_t index)
{
    const Rect base = m_items[index].m_frame;
    const ItemIndex mass = PlaceNeighbour(visit, PORT_UP, base.TopLeft());
    const ItemIndex atomic = PlaceNeighbour(visit, PORT_DOWN, {base.left, base.bottom});
    const int width = std::max(WidthOf(mass), WidthOf(atomic));
    MoveRight(index, width);
    CoverText(index);
    for (const ItemIndex number : {mass, atomic}) {
        MoveRight(number, width - WidthOf(number));
        CoverText(number);
    }
}

void GraphPlacer::PlaceScripts(const Visit& visit, size_t index, double overlap)
{
    CoverText(index);
    const Rect base = m_items[index].m_frame;
    const int height = m_items[index].m_nTextHeight;
    PlaceNeighbour(visit, PORT_UP, {base.right, Trunc(base.top + overlap * height)});
    PlaceNeighbour(visit, PORT_DOWN, {base.right, Trunc(base.top + height - overlap * height)});
}

// The base and its valences stand centred in one column.
void GraphPlacer::PlaceValences(const Visit& visit, size_t index)
{
    CoverText(index);
    const Rect base = m_items[index].m_frame;
    const ItemIndex above = PlaceNeighbour(visit, PORT_UP, base.TopLeft());
    const ItemIndex below = PlaceNeighbour(visit, PORT_DOWN, {base.left, base.bottom + 1});
    const int width = std::max({base.Width(), WidthOf(above), WidthOf(below)});
    for (const ItemIndex member : {ItemIndex(index), above, below})
        MoveRight(member, (width - WidthOf(member)) / 2);
}

void GraphPlacer::MoveRight(ItemIndex index, int dx)
{
    if (index)
        m_items[*index].Offset({dx, 0});
}

// Subscripts hang out of the line, so that texts with and without them stay level.
void GraphPlacer::CoverText(ItemIndex index)
{
    if (!index)
        return;
    Rect box = m_items[*index].m_frame;
    box.bottom = box.top + m_items[*index].m_nTextHeight;
    Cover(box);
}

// Sets top-level nodes side by side, each centred on the tallest of its line.
class LineBuilder
{
public:
    explicit LineBuilder(tOrganicLayout& layout) : m_layout(layout) {}

    // Takes the items that were added since the last call.
    void Append(const Rect& extent)
    {
        const size_t first = m_entries.empty() ? m_nFirstItem : m_entries.back().endItem;
        m_entries.push_back({first, m_layout.m_items.size(), m_pen - extent.TopLeft(), extent.Height()});
        m_pen.x = Trunc(m_pen.x + extent.Width());
        m_nHeight = std::max(m_nHeight, extent.Height());
    }

    void FinishLine()
    {
        for (const Entry& entry : m_entries) {
            for (size_t i = entry.firstItem; i < entry.endItem; ++i)
                m_layout.m_items[i].Offset(entry.offset + Point{0, (m_nHeight - entry.height) / 2});
        }
        const int bottom = Trunc(m_pen.y + m_nHeight);
        m_layout.m_content = Joined(m_layout.m_content, {0, 0, m_pen.x, bottom});
        m_pen = {0, bottom};
        m_nHeight = 0;
        m_nFirstItem = m_layout.m_items.size();
        m_entries.clear();
    }

private:
    struct Entry
    {
        size_t firstItem;
        size_t endItem;
        Point offset;
        int height;
    };

    tOrganicLayout& m_layout;
    std::vector<Entry> m_entries;
    size_t m_nFirstItem = 0;
    Point m_pen;
    int m_nHeight = 0;
};

QString WithoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

void tLayoutItem::Offset(Point d)
{
    m_frame = m_frame.Translated(d);
    m_body = m_body.Translated(d);
}

tLayoutItem tLayoutItem::Translated(Point d) const
{
    tLayoutItem item = *this;
    item.Offset(d);
    return item;
}

const tLayoutItem* tOrganicLayout::Find(NodeId node) const
{
    const auto found = std::ranges::find(m_items, node, &tLayoutItem::m_nNode);
    return found == m_items.end() ? nullptr : &*found;
}

tOrganicLayout LayOutFormula(const tOrganicContent& content, const tOrganicStyle& style, const LogFont& font)
{
    tOrganicLayout layout;
    LineBuilder lines(layout);
    for (const NodeId root : content.m_arrSequence) {
        lines.Append(GraphPlacer(content.m_nodes, style, font, layout.m_items).PlaceRoot(root));
        if (content.m_nodes[root].m_nKind == ORG_LINE_BREAK)
            lines.FinishLine();
    }
    lines.FinishLine();
    for (const tLayoutItem& item : layout.m_items) {
        const tOrganicNode& node = content.m_nodes[item.m_nNode];
        if (node.HasText() && !node.IsHeatingMark())
            layout.m_ink = layout.m_ink.United(NodeText(node, font).Ink().Translated(item.m_body.TopLeft()));
    }
    return layout;
}

FormulaText NodeText(const tOrganicNode& node, const LogFont& font)
{
    using enum FormulaText::Digits;
    switch (node.m_nKind) {
    case ORG_CONDITION: // A heating mark has the size of its triangle, whatever text a file gave it.
        return {node.IsHeatingMark() ? kHeatText : node.m_strText, font.Scaled(kConditionScale)};
    case ORG_SCRIPT_BASE: // Its scripts stand close against it.
        return {WithoutTrailingBlanks(node.m_strText), font};
    case ORG_SCRIPT:
        return {node.m_strText, font.Scaled(kScriptScale), Plain};
    case ORG_VALENCE:
        return {node.m_strText, font.Scaled(kValenceScale), Plain};
    case ORG_ISOTOPE_NUMBER:
        return {node.m_strText, font.Scaled(kIsotopeNumberScale), Plain};
    default:
        return {node.m_strText, font, node.HasText() ? Subscripted : Plain};
    }
}

tBondStub BondStub(const tLayoutItem& item, const tOrganicNode& node, Port port, const tOrganicStyle& style)
{
    const Rect& body = item.m_body;
    const Rect& frame = item.m_frame;
    const int x = body.left + body.Width() / 2;
    int y = body.top + body.Height() / 2;
    if (node.m_nKind == ORG_RING_6)
        y = body.top + Trunc((port > PORT_DOWN ? 1.5 : 0.5) * UsableLength(style.m_ringStyle.m_fBondLen));

    switch (SideOf(port)) {
    case PORT_LEFT:
        return {{body.left, y}, {frame.left, y}};
    case PORT_UP:
        return {{x, body.top}, {x, frame.top}};
    case PORT_RIGHT:
        return {{body.right, y}, {frame.right, y}};
    default:
        return {{x, body.top + item.m_nTextHeight}, {x, frame.bottom}};
    }
}

Port PartnerPort(const tOrganicNode& node, Port port)
{
    if (node.m_nKind != ORG_RING_6)
        return port;
    return port == PORT_LEFT ? PORT_LOWER_LEFT : port == PORT_RIGHT ? PORT_LOWER_RIGHT : SideOf(port);
}

Point Outward(Port port, int distance)
{
    const std::array<Point, kSides.size()> steps{{{-distance, 0}, {0, -distance}, {distance, 0}, {0, distance}}};
    return steps[SideOf(port) - PORT_LEFT];
}
