#include "objects/core/Paint.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/formula/ReactionSigns.h"
#include "platform/TextMetrics.h"

namespace {

constexpr Color kSelectedAtom{0xFF0000FF};
constexpr Color kSelectedPart{0xFF550000};

// The top-left corners of the marks along one line, as offsets across the band's middle.
std::vector<float> MarksAlong(int inLine, int size, int gap)
{
    const int s2 = size / 2;
    const int g2 = gap / 2;
    const int s3 = 3 * size / 2;
    switch (inLine) {
    case 1:
        return {float(-s2)};
    case 2:
        return {float(-g2 - size), float(g2)};
    case 3:
        return {float(-gap - s3), float(-s2), float(gap + s2)};
    default:
        return {};
    }
}

void DrawMarks(Canvas& canvas, const std::vector<RectF>& squares, bool dots, const tElectronStyleProp& style)
{
    if (dots) {
        // All dots of a side are one figure, so that a gradient runs across them.
        Path path;
        for (const RectF& square : squares)
            path.AddEllipse(square);
        return FillPath(canvas, path, style.m_DotFill);
    }
    for (const RectF& square : squares) {
        StrokePath(canvas, Path().AddLine(square.At(0, 0), square.At(1, 1)), style.m_CrossLine);
        StrokePath(canvas, Path().AddLine(square.At(0, 1), square.At(1, 0)), style.m_CrossLine);
    }
}

void DrawText(Canvas& canvas, const FormulaText& text, Point origin, ColorRef color, const tTextCursor& selection)
{
    text.Draw(canvas, origin, color.ToColor(), selection);
}

} // namespace

void DrawElectrons(Canvas& canvas, int mark, int count, Side side, const RectF& band, const tElectronStyleProp& style)
{
    const bool mixed = mark == EM_DOT_CROSS || mark == EM_CROSS_DOT;
    if (mark < EM_DOT || mark > EM_CROSS_DOT || !IsDrawnCount(count) || (mixed && !IsPairedCount(count)))
        return;
    const int size = style.m_nElectronSize;
    const bool twoLines = count == 4 || count == 6;
    const std::vector along = MarksAlong(twoLines ? count / 2 : count, size, style.m_nElectronGap);
    const bool upright = side == SIDE_LEFT || side == SIDE_RIGHT;
    const PointF middle = band.Center();

    // The first line lies at the band's own x or y; a pair's first mark is the upper or the left one.
    std::array<std::vector<RectF>, 2> lines;
    for (int line = 0; line < (twoLines ? 2 : 1); ++line) {
        const float across = float(line * (size + style.m_nLayerGap));
        for (const float offset : along) {
            lines[line].push_back(upright ? RectF(band.x + across, middle.y + offset, size, size)
                                          : RectF(middle.x + offset, band.y + across, size, size));
        }
    }
    if (!mixed)
        return DrawMarks(canvas, twoLines ? [&] {
            std::vector all = lines[0];
            all.insert(all.end(), lines[1].begin(), lines[1].end());
            return all;
        }()
                                          : lines[0],
                         mark == EM_DOT, style);

    // A pair splits within its line, four or six electrons by line.
    std::array<std::vector<RectF>, 2> kinds;
    if (twoLines) {
        kinds = lines;
    } else {
        kinds[0] = {lines[0][0]};
        kinds[1] = {lines[0][1]};
    }
    const bool dotsFirst = mark == EM_DOT_CROSS;
    DrawMarks(canvas, kinds[0], dotsFirst, style);
    DrawMarks(canvas, kinds[1], !dotsFirst, style);
}

namespace {

// Whether DrawItem shows anything of the node.
bool IsDrawn(const tElectronNode& node)
{
    switch (node.m_nKind) {
    case EN_ATOM:
        return !node.m_strText.isEmpty() || std::ranges::any_of(node.m_nElectron, IsDrawnCount);
    case EN_CONDITION:
        return node.m_nValue == kHeatingCondition || !node.m_strText.isEmpty();
    case EN_TEXT:
    case EN_BRACKET_SCRIPT:
    case EN_VALENCE:
        return !node.m_strText.isEmpty();
    case EN_SIGN_EQUAL:
    case EN_SIGN_REVERSIBLE:
    case EN_SIGN_ARROW:
    case EN_DOWN_ARROW:
    case EN_UP_ARROW:
    case EN_BRACKET:
        return true;
    default:
        return false;
    }
}

} // namespace

std::vector<ENodeId> CElectronFormulaObj::UntypedEnds() const
{
    std::vector<ENodeId> ends;
    const auto gone = [&](ENodeId id) { return std::ranges::count(ends, id) != 0; };
    const auto isEnd = [&](ENodeId id) {
        const tElectronNode& node = m_content[id];
        return node.m_nKind == EN_ATOM && node.m_strText.isEmpty() && !gone(id) &&
               std::ranges::count_if(node.m_nLink, [&](ENodeId link) { return link != kNoENode && !gone(link); }) <= 1;
    };
    for (bool more = true; more;) {
        const std::size_t before = ends.size();
        for (const tElectronItem& item : Layout().m_items) {
            if (isEnd(item.m_nNode))
                ends.push_back(item.m_nNode);
        }
        more = ends.size() != before;
    }
    if (ends.empty())
        return ends;
    // Such as an end atom emptied with a text after it on its line: the text would close up the gap.
    const ObjectPtr clone = Clone();
    auto& without = static_cast<CElectronFormulaObj&>(*clone);
    without.TakeOutInPlace(ends);
    for (const tElectronItem& item : Layout().m_items) {
        if (!IsDrawn(m_content[item.m_nNode]) || gone(item.m_nNode))
            continue;
        const tElectronItem* left = without.Layout().Find(item.m_nNode);
        if (!left || without.Origin() + left->TextRect().TopLeft() != Origin() + item.TextRect().TopLeft())
            return {};
    }
    return ends;
}

void CElectronFormulaObj::TakeOutInPlace(const std::vector<ENodeId>& atoms)
{
    const std::vector<tElectronItem>& items = Layout().m_items;
    const auto kept = std::ranges::find_if(items, [&](const tElectronItem& item) {
        return IsDrawn(m_content[item.m_nNode]) && std::ranges::count(atoms, item.m_nNode) == 0;
    });
    KeepPlaceOf(kept == items.end() ? kNoENode : kept->m_nNode, [&] {
        for (const ENodeId id : atoms)
            TakeOut(id);
    });
}

Unseen CElectronFormulaObj::GetUnseen() const
{
    const std::vector<ENodeId> untyped = UntypedEnds();
    const bool drawn = std::ranges::any_of(Layout().m_items, [&](const tElectronItem& item) {
        return IsDrawn(m_content[item.m_nNode]) && std::ranges::count(untyped, item.m_nNode) == 0;
    });
    if (!drawn)
        return Unseen::Whole;
    return untyped.empty() ? Unseen::Nothing : Unseen::Parts;
}

void CElectronFormulaObj::DropUnseenParts()
{
    Edit(EFCMD_REMOVE_NODES, [this] {
        const tElectronEditState caret = m_edit;
        TakeOutInPlace(UntypedEnds());
        // The caret stays where it stood, or goes to the end of the last text where it stood in an atom that went.
        if (caret.m_nSelNode != kNoENode && m_content.RootIndexOf(caret.m_nSelNode) >= 0) {
            Select(caret.m_nSelNode, caret.m_nSelPart, caret.m_cursor.m_nCaretPos);
        } else if (const std::vector<ENodeId> stops = CaretStops(); !stops.empty()) {
            const tElectronNode& last = m_content[stops.back()];
            Select(stops.back(), CaretPartOf(last.m_nKind), last.m_strText.size());
        }
        SettleCaret();
    });
}

void CElectronFormulaObj::DrawAt(Canvas& canvas, const RectF& rc) const
{
    std::vector<ENodeId> marked;
    if (HasMarkedRoots()) {
        const auto [low, high] = MarkedRoots();
        for (int root = low; root <= high; ++root)
            std::ranges::copy(m_content.Walk(m_content.m_arrRoot[root]), std::back_inserter(marked));
    }
    const Point origin = OriginIn(rc);
    for (const tElectronItem& item : Layout().m_items)
        DrawItem(canvas, item, origin, std::ranges::count(marked, item.m_nNode) != 0);
}

// A node marked whole is drawn white on black, as marked characters are; the electrons and brackets stay as they are.
void CElectronFormulaObj::DrawItem(Canvas& canvas, const tElectronItem& item, Point origin, bool marked) const
{
    const tElectronNode& node = m_content[item.m_nNode];
    const Rect box = item.Box().Translated(origin);
    const bool bar = node.IsSign() || node.m_nKind == EN_DOWN_ARROW || node.m_nKind == EN_UP_ARROW ||
                     (node.m_nKind == EN_CONDITION && node.m_nValue == kHeatingCondition);
    if (marked && bar)
        canvas.FillRect(box.Inflated(0, 2), kBlack);
    const Color color = marked && bar ? kWhite : m_font.m_clrText.ToColor();
    const tTextCursor selection = marked                              ? tTextCursor{0, 0, int(node.m_strText.size())}
                                  : item.m_nNode == m_edit.m_nSelNode ? m_edit.m_cursor
                                                                      : tTextCursor{};
    const Point text = origin + Point{item.m_nTextX, item.m_nTextY};
    if (ShowsText(node))
        DrawText(canvas, NodeText(node, m_font.m_lf), text, m_font.m_clrText, selection);
    switch (node.m_nKind) {
    case EN_ATOM:
        return DrawAtomElectrons(canvas, item, origin);
    case EN_CONDITION:
        if (node.m_nValue == kHeatingCondition)
            return DrawHeatingMark(canvas, box, color);
        return;
    case EN_SIGN_EQUAL:
    case EN_SIGN_REVERSIBLE:
    case EN_SIGN_ARROW: {
        constexpr std::array kSigns{ReactionSign::Equal, ReactionSign::Reversible, ReactionSign::Arrow};
        tSignStyleProp style;
        if (marked)
            style.m_line.m_clrLine = style.m_line.m_clrPatternFore = style.m_line.m_clrPatternBack = kWhite;
        return DrawReactionSign(canvas, kSigns[node.m_nKind - EN_SIGN_EQUAL], RectF(box), style);
    }
    case EN_DOWN_ARROW:
    case EN_UP_ARROW:
        return DrawVerticalArrow(canvas, node.m_nKind == EN_UP_ARROW ? HeadDirection::Up : HeadDirection::Down, box,
                                 color);
    case EN_BRACKET: {
        const int half = TextMetrics(m_font.m_lf).Width(u"A") / 2;
        const PixelPen pen{color};
        canvas.DrawPath(Path().AddLines({Point{box.left + half, box.top}, Point{box.left, box.top},
                                         Point{box.left, box.bottom}, Point{box.left + half, box.bottom}}),
                        pen);
        canvas.DrawPath(Path().AddLines({Point{box.right - half, box.top}, Point{box.right, box.top},
                                         Point{box.right, box.bottom}, Point{box.right - half, box.bottom}}),
                        pen);
        return;
    }
    default:
        return;
    }
}

// A shared side is drawn by the atom it hangs on, whose band straddles their common edge.
void CElectronFormulaObj::DrawAtomElectrons(Canvas& canvas, const tElectronItem& item, Point origin) const
{
    const tElectronNode& node = m_content[item.m_nNode];
    const int size = m_style.m_nElectronSize;
    const int gap = m_style.m_nTextGap;
    for (const Side side : kAllSides) {
        const int count = node.m_nElectron[side];
        if (!IsDrawnCount(count) || side == item.m_nFromSide)
            continue;
        const bool twoLines = count == 4 || count == 6;
        const int depth = twoLines ? m_style.m_nLayerGap + 2 * size : size;
        const int intoNeighbour = twoLines ? m_style.m_nLayerGap / 2 + size : size / 2;
        const bool linked = node.IsLinked(side);
        RectF band;
        switch (side) {
        case SIDE_LEFT:
            band = {linked ? item.m_nX - intoNeighbour : item.m_nX, item.m_nTextY, depth, item.m_nTextHeight};
            break;
        case SIDE_TOP:
            band = {item.m_nTextX, linked ? item.m_nY - intoNeighbour : item.m_nY, item.m_nTextWidth, depth};
            break;
        case SIDE_RIGHT:
            band = {item.m_nTextX + item.m_nTextWidth + gap, item.m_nTextY, depth, item.m_nTextHeight};
            break;
        case SIDE_BOTTOM:
            band = {item.m_nTextX, item.m_nTextY + item.m_nTextHeight + gap, item.m_nTextWidth, depth};
            break;
        }
        DrawElectrons(canvas, node.m_nElectronType[side], count, side, band.Translated(PointF(origin)), m_style);
    }
}

void CElectronFormulaObj::DrawSelection(Canvas& canvas) const
{
    DrawUprightHandles(canvas);
    DrawHighlight(canvas);
}

// The selected node with what belongs to it, and the selected range of roots.
void CElectronFormulaObj::DrawHighlight(Canvas& canvas) const
{
    const Point origin = Origin();
    const tElectronLayout& layout = Layout();
    const auto outline = [&](const Rect& rc, Color color, bool dotted = true) {
        canvas.DrawPolygon(RectF(rc.Translated(origin)).Corners(), {color, 1, dotted}, kTransparent);
    };
    const tElectronNode* node = Selected();
    const tElectronItem* item = node ? layout.Find(m_edit.m_nSelNode) : nullptr;
    if (item && node->m_nKind == EN_ATOM) {
        const Rect text{item->m_nTextX, item->m_nTextY, item->m_nTextX + item->m_nTextWidth,
                        item->m_nTextY + item->m_nTextHeight};
        const int half = m_style.m_nTextGap / 2;
        const Rect box = item->Box();
        const std::array<Rect, 4> margins{{
            {box.left, text.top, text.left - half, text.bottom},
            {text.left, box.top, text.right, text.top - half},
            {text.right + half, text.top, box.right, text.bottom},
            {text.left, text.bottom + half, text.right, box.bottom},
        }};
        outline(text, kSelectedAtom);
        for (const Side side : kAllSides) {
            if (node->m_nElectron[side] != kSideUnused)
                outline(margins[side], kSelectedAtom);
        }
        if (const std::optional side = SelectedSide())
            outline(margins[*side], kSelectedPart, false);
        else if (m_edit.m_nSelPart == EFP_TEXT)
            outline(text, kSelectedPart, false);
    } else if (item) {
        // A child shows with its parent and the parent's other children.
        ENodeId group = m_edit.m_nSelNode;
        for (const Side side : {SIDE_TOP, SIDE_BOTTOM}) {
            const ENodeId parent = node->m_nLink[side];
            if (parent != kNoENode &&
                (node->m_nKind == EN_CONDITION || node->m_nKind == EN_BRACKET_SCRIPT || node->m_nKind == EN_VALENCE))
                group = parent;
        }
        const tElectronNode& parent = m_content[group];
        if (const tElectronItem* parentItem = layout.Find(group))
            outline(parentItem->Box(), kBlack);
        if (parent.IsSign() || parent.HoldsContent()) {
            for (const Side side : {SIDE_TOP, SIDE_BOTTOM}) {
                if (const tElectronItem* child = layout.Find(parent.m_nLink[side]); child && parent.IsLinked(side))
                    outline(child->Box(), kBlack);
            }
        }
    }
    const int count = static_cast<int>(layout.m_extents.size());
    for (int root = std::max(m_edit.m_nRootSel, 0); root < std::min(m_edit.m_nRootSelEnd, count); ++root)
        outline(layout.m_extents[root], kBlack);
}
