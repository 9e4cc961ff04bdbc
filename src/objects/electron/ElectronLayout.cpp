#include "objects/electron/ElectronLayout.h"

#include "platform/TextMetrics.h"

namespace {

// Where a node's box meets the point it is placed at: the middle of its left or right edge, or the centre of its top
// or bottom edge.
using Anchor = Side;
constexpr int kNoSide = -1;
constexpr int kScriptDistance = 2;

// Grows to hold boxes; an empty one starts at the first.
struct Extent
{
    std::optional<Rect> rect;

    void Add(const Rect& box) { AddSpan(box.left, box.top, box.right, box.bottom); }
    void AddSpan(int left, int top, int right, int bottom)
    {
        if (!rect)
            rect = Rect{left, top, right, bottom};
        rect = Rect{std::min(rect->left, left), std::min(rect->top, top), std::max(rect->right, right),
                    std::max(rect->bottom, bottom)};
    }
};

// An empty text is measured as a blank.
bool HasMeasuredText(int kind)
{
    switch (kind) {
    case EN_ATOM:
    case EN_TEXT:
    case EN_CONDITION:
    case EN_BRACKET_SCRIPT:
    case EN_VALENCE:
    case EN_DOWN_ARROW:
    case EN_UP_ARROW:
        return true;
    default:
        return false;
    }
}

class Layouter
{
public:
    Layouter(const tElectronContent& content, const tElectronStyleProp& style, const LogFont& font)
        : m_content(content), m_style(style), m_font(font), m_placed(content.m_nodes.size())
    {}

    tElectronLayout Run();

private:
    const tElectronNode& Node(ENodeId id) const { return m_content[id]; }
    void Place(ENodeId id, Point at, Anchor anchor, int fromSide, Extent& extent);
    void PlaceAtom(size_t item, Point at, Anchor anchor, int fromSide, Extent& extent);
    void PlaceCentred(size_t item, Point at, Anchor anchor, int centringHeight);
    void PlaceAtCorner(size_t item, Point at, Anchor anchor);
    void PlaceSign(size_t item, int fromSide, Extent& extent);
    void PlaceVerticalArrow(size_t item, int fromSide, Extent& extent);
    void PlaceBracket(size_t item, Point at, Extent& extent);
    void PlaceValenceBase(size_t item, Point at, Extent& extent);
    // The child above or below, when the side is not the one the node hangs by. Returns its item.
    std::optional<size_t> PlaceChild(size_t item, Side side, int fromSide, Point at, Anchor anchor, Extent& extent);
    // Lays out a node's content apart, and moves it so that its extent starts at x.
    Extent PlaceContent(ENodeId content, Point at, int left);
    void MoveFrom(size_t first, int dx, int dy);
    int Margin(const tElectronNode& node, Side side) const;
    void AlignLine(size_t firstRoot, int y, int lineHeight, const std::vector<std::pair<size_t, int>>& rootItems);

    const tElectronContent& m_content;
    const tElectronStyleProp& m_style;
    const LogFont& m_font;
    tElectronLayout m_layout;
    // Each node is placed once: a link back to the node it hangs on, or one that a damaged file makes lead to a node
    // already placed, is passed over.
    std::vector<bool> m_placed;
};

int Layouter::Margin(const tElectronNode& node, Side side) const
{
    const int size = m_style.m_nElectronSize;
    const int textGap = m_style.m_nTextGap;
    const bool linked = node.IsLinked(side);
    switch (node.m_nElectron[side]) {
    case kSideOpen:
    case 1:
    case 2:
    case 3:
        return (linked ? size / 2 : size) + textGap;
    case 4:
    case 6:
        return linked ? m_style.m_nLayerGap / 2 + textGap + size : m_style.m_nLayerGap + 2 * size + textGap;
    default:
        return 0;
    }
}

void Layouter::MoveFrom(size_t first, int dx, int dy)
{
    for (size_t index = first; index < m_layout.m_items.size(); ++index)
        m_layout.m_items[index].Move(dx, dy);
}

void Layouter::Place(ENodeId id, Point at, Anchor anchor, int fromSide, Extent& extent)
{
    if (id == kNoENode || m_placed[id])
        return;
    m_placed[id] = true;
    const size_t item = m_layout.m_items.size();
    m_layout.m_items.push_back({.m_nNode = id});
    const tElectronNode& node = Node(id);
    if (HasMeasuredText(node.m_nKind)) {
        const FormulaText text = NodeText(node, m_font);
        tElectronItem& measured = m_layout.m_items[item];
        measured.m_nWidth = measured.m_nTextWidth = text.Width();
        measured.m_nTextHeight = text.TextHeight();
        measured.m_nHeight = measured.m_nLabelHeight = text.LabelHeight();
    }
    switch (node.m_nKind) {
    case EN_ATOM:
        return PlaceAtom(item, at, anchor, fromSide, extent);
    case EN_TEXT:
        PlaceCentred(item, at, anchor, m_layout.m_items[item].m_nTextHeight);
        return extent.Add(m_layout.m_items[item].Box());
    case EN_SIGN_EQUAL:
    case EN_SIGN_REVERSIBLE:
    case EN_SIGN_ARROW: {
        const TextMetrics metrics(m_font);
        const QString text = node.m_strText.isEmpty() ? u" "_s : node.m_strText;
        tElectronItem& sign = m_layout.m_items[item];
        sign.m_nWidth = metrics.Width(text);
        sign.m_nHeight = sign.m_nTextHeight = sign.m_nLabelHeight = metrics.Height() / 3;
        PlaceCentred(item, at, anchor, sign.m_nHeight);
        return PlaceSign(item, fromSide, extent);
    }
    case EN_CONDITION: {
        PlaceAtCorner(item, at, anchor);
        const Rect box = m_layout.m_items[item].Box();
        return extent.AddSpan(box.left, box.top, box.left, box.bottom);
    }
    case EN_DOWN_ARROW:
    case EN_UP_ARROW:
        PlaceCentred(item, at, anchor, m_layout.m_items[item].m_nHeight);
        extent.Add(m_layout.m_items[item].Box());
        return PlaceVerticalArrow(item, fromSide, extent);
    case EN_BRACKET:
        return PlaceBracket(item, at, extent);
    case EN_VALENCE_BASE:
        return PlaceValenceBase(item, at, extent);
    case EN_BRACKET_SCRIPT:
    case EN_VALENCE:
        PlaceAtCorner(item, at, anchor);
        return extent.Add(m_layout.m_items[item].Box());
    default:
        return;
    }
}

void Layouter::PlaceAtom(size_t item, Point at, Anchor anchor, int fromSide, Extent& extent)
{
    const tElectronNode& node = Node(m_layout.m_items[item].m_nNode);
    const std::array<int, 4> margins{Margin(node, SIDE_LEFT), Margin(node, SIDE_TOP), Margin(node, SIDE_RIGHT),
                                     Margin(node, SIDE_BOTTOM)};
    tElectronItem& atom = m_layout.m_items[item];
    const int textHeight = atom.m_nLabelHeight;
    atom.m_nWidth = margins[SIDE_LEFT] + margins[SIDE_RIGHT] + atom.m_nTextWidth;
    atom.m_nHeight = margins[SIDE_TOP] + margins[SIDE_BOTTOM] + textHeight;
    if (anchor == SIDE_LEFT || anchor == SIDE_RIGHT) {
        atom.m_nX = anchor == SIDE_LEFT ? at.x : at.x - atom.m_nWidth;
        atom.m_nY = at.y - textHeight / 2 - margins[SIDE_TOP];
    } else {
        atom.m_nX = at.x - atom.m_nTextWidth / 2 - margins[SIDE_LEFT];
        atom.m_nY = anchor == SIDE_TOP ? at.y : at.y - atom.m_nHeight;
    }
    atom.m_nTextX = atom.m_nX + margins[SIDE_LEFT];
    atom.m_nTextY = atom.m_nY + margins[SIDE_TOP];
    atom.m_nFromSide = fromSide;
    extent.Add(atom.Box());

    const tElectronItem placed = atom;
    const int middleY = placed.m_nTextY + textHeight / 2;
    const int middleX = placed.m_nTextX + placed.m_nTextWidth / 2;
    const std::array<std::pair<Point, Anchor>, 4> neighbours{{
        {{placed.m_nX, middleY}, SIDE_RIGHT},
        {{middleX, placed.m_nY}, SIDE_BOTTOM},
        {{placed.m_nX + placed.m_nWidth, middleY}, SIDE_LEFT},
        {{middleX, placed.m_nY + placed.m_nHeight}, SIDE_TOP},
    }};
    // Every neighbour is shown, whatever the electrons it shares.
    for (const Side side : kAllSides) {
        if (side != fromSide)
            Place(node.m_nLink[side], neighbours[side].first, neighbours[side].second, neighbours[side].second, extent);
    }
}

void Layouter::PlaceCentred(size_t item, Point at, Anchor anchor, int centringHeight)
{
    tElectronItem& placed = m_layout.m_items[item];
    switch (anchor) {
    case SIDE_LEFT:
    case SIDE_RIGHT:
        placed.m_nX = anchor == SIDE_LEFT ? at.x : at.x - placed.m_nWidth;
        placed.m_nY = at.y - centringHeight / 2;
        break;
    case SIDE_TOP:
    case SIDE_BOTTOM:
        placed.m_nX = at.x - placed.m_nTextWidth / 2;
        placed.m_nY = anchor == SIDE_TOP ? at.y : at.y - placed.m_nHeight;
        break;
    }
    placed.m_nTextX = placed.m_nX;
    placed.m_nTextY = placed.m_nY;
}

void Layouter::PlaceAtCorner(size_t item, Point at, Anchor anchor)
{
    tElectronItem& placed = m_layout.m_items[item];
    if (anchor == SIDE_TOP || anchor == SIDE_BOTTOM) {
        placed.m_nX = at.x;
        placed.m_nY = anchor == SIDE_TOP ? at.y : at.y - placed.m_nHeight;
    }
    placed.m_nTextX = placed.m_nX;
    placed.m_nTextY = placed.m_nY;
}

std::optional<size_t> Layouter::PlaceChild(size_t item, Side side, int fromSide, Point at, Anchor anchor,
                                           Extent& extent)
{
    const ENodeId id = m_layout.m_items[item].m_nNode;
    const tElectronNode& node = Node(id);
    if (side == fromSide || node.m_nElectron[side] == 0 || !node.IsLinked(side))
        return {};
    const size_t child = m_layout.m_items.size();
    Place(node.m_nLink[side], at, anchor, anchor, extent);
    return child < m_layout.m_items.size() ? std::optional(child) : std::nullopt;
}

// The conditions stand centred above and below the sign, which grows to the wider of them.
void Layouter::PlaceSign(size_t item, int fromSide, Extent& extent)
{
    const tElectronItem sign = m_layout.m_items[item];
    const Rect box = sign.Box();
    extent.AddSpan(box.left, box.top, box.left, box.bottom);
    Extent conditions;
    const auto upper = PlaceChild(item, SIDE_TOP, fromSide, {sign.m_nX, sign.m_nY}, SIDE_BOTTOM, conditions);
    const auto lower =
        PlaceChild(item, SIDE_BOTTOM, fromSide, {sign.m_nX, sign.m_nY + sign.m_nHeight + 1}, SIDE_TOP, conditions);
    int widest = 0;
    for (const auto child : {upper, lower}) {
        if (child)
            widest = std::max(widest, m_layout.m_items[*child].m_nWidth);
    }
    tElectronItem& widened = m_layout.m_items[item];
    widened.m_nWidth += widest;
    widened.m_nTextWidth = widened.m_nWidth;
    for (const auto child : {upper, lower}) {
        if (child) {
            tElectronItem& condition = m_layout.m_items[*child];
            condition.Move(widened.m_nX + (widened.m_nWidth - condition.m_nWidth) / 2 - condition.m_nX, 0);
            extent.Add(condition.Box());
        }
    }
    extent.Add(widened.Box());
}

void Layouter::PlaceVerticalArrow(size_t item, int fromSide, Extent& extent)
{
    const tElectronItem arrow = m_layout.m_items[item];
    const int x = arrow.m_nTextX + arrow.m_nTextWidth;
    const int upper = Trunc(arrow.m_nHeight * 0.5 + arrow.m_nY);
    const int lower = Trunc(arrow.m_nY + arrow.m_nHeight - arrow.m_nHeight * 0.5);
    PlaceChild(item, SIDE_TOP, fromSide, {x, upper}, SIDE_BOTTOM, extent);
    PlaceChild(item, SIDE_BOTTOM, fromSide, {x, lower}, SIDE_TOP, extent);
}

Extent Layouter::PlaceContent(ENodeId content, Point at, int left)
{
    Extent inner;
    const size_t first = m_layout.m_items.size();
    Place(content, at, SIDE_LEFT, kNoSide, inner);
    if (inner.rect) {
        const int dx = left - inner.rect->left;
        MoveFrom(first, dx, 0);
        inner.rect = inner.rect->Translated({dx, 0});
    }
    return inner;
}

void Layouter::PlaceBracket(size_t item, Point at, Extent& extent)
{
    const ENodeId id = m_layout.m_items[item].m_nNode;
    const TextMetrics metrics(m_font);
    const int half = metrics.Width(u"A") / 2;
    const Extent inner = PlaceContent(Node(id).m_nLink[SIDE_RIGHT], {at.x + half, at.y}, at.x + half);
    tElectronItem& bracket = m_layout.m_items[item];
    bracket.m_nX = at.x;
    if (inner.rect) {
        bracket.m_nY = inner.rect->top;
        bracket.m_nHeight = inner.rect->Height();
        bracket.m_nWidth = 2 * half + inner.rect->Width();
    } else {
        bracket.m_nY = at.y - metrics.Height() / 2;
        bracket.m_nHeight = metrics.Height();
        bracket.m_nWidth = 2 * half;
    }
    bracket.TextFillsBox();
    const tElectronItem placed = bracket;
    extent.Add(placed.Box());

    const int digitHeight = TextMetrics(m_font.Scaled(kScriptScale)).Height();
    const int x = placed.m_nX + placed.m_nWidth + kScriptDistance;
    PlaceChild(item, SIDE_TOP, kNoSide, {x, Trunc(digitHeight * 0.5 + placed.m_nY)}, SIDE_BOTTOM, extent);
    PlaceChild(item, SIDE_BOTTOM, kNoSide, {x, Trunc(placed.m_nY + placed.m_nHeight - digitHeight * 0.5)}, SIDE_TOP,
               extent);
}

// The valences stand centred above and below the content.
void Layouter::PlaceValenceBase(size_t item, Point at, Extent& extent)
{
    const ENodeId id = m_layout.m_items[item].m_nNode;
    const Extent inner = PlaceContent(Node(id).m_nLink[SIDE_RIGHT], at, at.x);
    const TextMetrics metrics(m_font);
    tElectronItem& base = m_layout.m_items[item];
    base.m_nX = at.x;
    base.m_nWidth = inner.rect ? inner.rect->Width() : metrics.Width(u"A");
    base.m_nHeight = inner.rect ? inner.rect->Height() : metrics.Height();
    base.m_nY = at.y - base.m_nHeight / 2;
    base.TextFillsBox();
    const tElectronItem placed = base;

    const size_t content = item + 1;
    const size_t valences = m_layout.m_items.size();
    Extent ignored;
    const auto upper = PlaceChild(item, SIDE_TOP, kNoSide, {placed.m_nX, placed.m_nY}, SIDE_BOTTOM, ignored);
    const auto lower =
        PlaceChild(item, SIDE_BOTTOM, kNoSide, {placed.m_nX, placed.m_nY + placed.m_nHeight}, SIDE_TOP, ignored);
    int widest = placed.m_nWidth;
    for (const auto child : {upper, lower}) {
        if (child)
            widest = std::max(widest, m_layout.m_items[*child].m_nWidth);
    }
    if (widest != placed.m_nWidth) {
        m_layout.m_items[item].Move((widest - placed.m_nWidth) / 2, 0);
        for (size_t index = content; index < valences; ++index)
            m_layout.m_items[index].Move((widest - placed.m_nWidth) / 2, 0);
    }
    for (const auto child : {upper, lower}) {
        if (child)
            m_layout.m_items[*child].Move((widest - m_layout.m_items[*child].m_nWidth) / 2, 0);
    }
    for (size_t index = item; index < m_layout.m_items.size(); ++index)
        extent.Add(m_layout.m_items[index].Box());
}

// Each root's extent is centred on the line, and the line is kept below the previous one.
void Layouter::AlignLine(size_t firstRoot, int y, int lineHeight, const std::vector<std::pair<size_t, int>>& rootItems)
{
    std::optional<int> top;
    for (size_t root = firstRoot; root < m_layout.m_extents.size(); ++root) {
        const int offset = (lineHeight - m_layout.m_extents[root].Height()) / 2;
        const auto [first, end] = rootItems[root];
        for (size_t index = first; index < static_cast<size_t>(end); ++index) {
            m_layout.m_items[index].Move(0, offset);
            top = std::min(top.value_or(m_layout.m_items[index].m_nY), m_layout.m_items[index].m_nY);
        }
        m_layout.m_extents[root] = m_layout.m_extents[root].Translated({0, offset});
    }
    if (top && *top < y) {
        const auto [first, end] = std::pair(rootItems[firstRoot].first, rootItems.back().second);
        for (size_t index = first; index < static_cast<size_t>(end); ++index)
            m_layout.m_items[index].Move(0, y - *top);
    }
}

tElectronLayout Layouter::Run()
{
    int x = 0;
    int y = 0;
    int lineHeight = 0;
    size_t lineStart = 0;
    std::vector<std::pair<size_t, int>> rootItems;
    for (const ENodeId root : m_content.m_arrRoot) {
        const size_t first = m_layout.m_items.size();
        Extent extent{Rect{0, 0, 0, 0}};
        Place(root, {0, 0}, SIDE_LEFT, kNoSide, extent);
        const Rect placed = *extent.rect;
        const int dx = x - placed.left;
        const int dy = y - placed.top;
        MoveFrom(first, dx, dy);
        m_layout.m_extents.push_back(placed.Translated({dx, dy}));
        rootItems.emplace_back(first, static_cast<int>(m_layout.m_items.size()));
        lineHeight = std::max(lineHeight, placed.Height());
        if (Node(root).m_nKind == EN_LINE_BREAK) {
            AlignLine(lineStart, y, lineHeight, rootItems);
            lineStart = m_layout.m_extents.size();
            x = 0;
            y += lineHeight;
            lineHeight = 0;
        } else {
            x += placed.Width();
        }
    }
    if (lineStart < m_layout.m_extents.size())
        AlignLine(lineStart, y, lineHeight, rootItems);

    Extent content{Rect{0, 0, 0, 0}};
    for (const Rect& extent : m_layout.m_extents)
        content.Add(extent);
    m_layout.m_content = *content.rect;
    for (const tElectronItem& item : m_layout.m_items) {
        if (ShowsText(Node(item.m_nNode))) {
            const Rect ink = NodeText(Node(item.m_nNode), m_font).Ink();
            m_layout.m_ink = m_layout.m_ink.United(ink.Translated({item.m_nTextX, item.m_nTextY}));
        }
    }
    return std::move(m_layout);
}

} // namespace

void tElectronItem::Move(int dx, int dy)
{
    m_nX += dx;
    m_nY += dy;
    m_nTextX += dx;
    m_nTextY += dy;
}

void tElectronItem::TextFillsBox()
{
    m_nTextX = m_nX;
    m_nTextY = m_nY;
    m_nTextWidth = m_nWidth;
    m_nTextHeight = m_nLabelHeight = m_nHeight;
}

const tElectronItem* tElectronLayout::Find(ENodeId node) const
{
    const auto found = std::ranges::find(m_items, node, &tElectronItem::m_nNode);
    return found == m_items.end() ? nullptr : &*found;
}

LogFont NodeFont(const tElectronNode& node, const LogFont& font)
{
    switch (node.m_nKind) {
    case EN_CONDITION:
    case EN_VALENCE:
        return font.Scaled(kValenceScale);
    case EN_BRACKET_SCRIPT:
        return font.Scaled(kScriptScale);
    default:
        return font;
    }
}

bool ShowsText(const tElectronNode& node)
{
    switch (node.m_nKind) {
    case EN_ATOM:
    case EN_TEXT:
    case EN_BRACKET_SCRIPT:
    case EN_VALENCE:
        return !node.m_strText.isEmpty();
    case EN_CONDITION:
        return node.m_nValue != kHeatingCondition && !node.m_strText.isEmpty();
    default:
        return false;
    }
}

FormulaText NodeText(const tElectronNode& node, const LogFont& font)
{
    const bool plain = node.m_nKind == EN_BRACKET_SCRIPT || node.m_nKind == EN_VALENCE;
    return FormulaText(node.m_strText, NodeFont(node, font),
                       plain ? FormulaText::Digits::Plain : FormulaText::Digits::Subscripted);
}

tElectronLayout LayOutElectrons(const tElectronContent& content, const tElectronStyleProp& style, const LogFont& font)
{
    return Layouter(content, style, font).Run();
}
