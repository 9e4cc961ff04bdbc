// Draws the items of a formula's layout.
#include "objects/core/Paint.h"
#include "objects/formula/OrganicMarks.h"

namespace {

constexpr int kInvalidMargin = 10;

// How far the drawing and the edit marks can reach out of the items' frames.
int StyleReach(const tOrganicStyle& style)
{
    double reach = std::max(WideLineReach(style.m_ringStyle.m_line), WideLineReach(style.m_signStyle.m_line));
    for (int order = 1; order <= 3; ++order) {
        const tBondLineProp& bond = style.Bond(order);
        reach = std::max(reach, UsableLength(bond.m_fLength) / 2 + order * UsablePenWidth(bond.m_Line.m_fWidth) / 2);
    }
    return Trunc(reach);
}

// Whether DrawItem shows anything of the node.
bool IsDrawn(const tOrganicNode& node)
{
    if (std::ranges::any_of(kPorts, [&](Port port) { return node.BondOrder(port) != 0; }) || node.IsHeatingMark())
        return true;
    if (node.HasText())
        return !node.m_strText.trimmed().isEmpty();
    return node.IsRing() || node.IsSign() || node.m_nKind == ORG_FRACTION || node.m_nKind == ORG_GAS ||
           node.m_nKind == ORG_PRECIPITATE;
}

} // namespace

Unseen COrganicObj::GetUnseen() const
{
    const auto drawn = [this](NodeId id) { return IsDrawn(GetNodes()[id]); };
    if (std::ranges::none_of(Layout().m_items, drawn, &tLayoutItem::m_nNode))
        return Unseen::Whole;
    return std::ranges::any_of(GetSequence(), [&](NodeId root) { return IsUnseenGroup(root); }) ? Unseen::Parts
                                                                                                : Unseen::Nothing;
}

bool COrganicObj::IsUnseenGroup(NodeId root) const
{
    constexpr std::array kGroupKinds{ORG_SCRIPT_BASE, ORG_VALENCE_BASE, ORG_ISOTOPE};
    return std::ranges::count(kGroupKinds, GetNodes()[root].m_nKind) != 0 &&
           std::ranges::none_of(GetNodes().Walk(root), [this](NodeId id) { return IsDrawn(GetNodes()[id]); });
}

void COrganicObj::DrawAt(Canvas& canvas, const RectF& rc) const
{
    std::vector<NodeId> marked;
    if (HasMarkedElements()) {
        const auto [low, high] = MarkedElements();
        for (int index = low; index <= high; ++index)
            std::ranges::copy(GetNodes().Walk(GetSequence()[index]), std::back_inserter(marked));
    }
    for (const tLayoutItem& item : Layout().m_items)
        DrawItem(canvas, item.Translated(OriginIn(rc)), std::ranges::count(marked, item.m_nNode) != 0);
}

// A node marked whole is drawn white on black, as marked characters are; of a structure, the bonds stay as they are.
void COrganicObj::DrawItem(Canvas& canvas, const tLayoutItem& item, bool marked) const
{
    const tOrganicNode& node = GetNodes()[item.m_nNode];
    const Rect& frame = item.m_frame;
    const bool inverted =
        marked || (node.IsHeatingMark() && item.m_nNode == m_edit.m_nCurNode && m_edit.m_cursor.HasSelection());
    const Color ink = inverted ? kWhite : m_font.m_clrText.ToColor();
    const auto inInk = [&](tLineStyle line) {
        if (inverted)
            line.m_clrLine = line.m_clrPatternFore = line.m_clrPatternBack = kWhite;
        return line;
    };

    DrawBonds(canvas, item);
    // A bar's lines run along the edges of its frame: the black reaches past them, so that they show.
    if (inverted && (node.IsSign() || node.m_nKind == ORG_FRACTION))
        canvas.FillRect(frame.Inflated(0, Trunc(m_style.m_signStyle.m_line.m_fWidth) + 2), kBlack);
    else if (inverted && !node.HasText())
        canvas.FillRect(item.m_body, kBlack);
    if (node.IsHeatingMark()) {
        if (inverted)
            canvas.FillRect(frame, kBlack);
        DrawHeatingMark(canvas, frame, ink);
    } else if (node.HasText()) {
        const tTextCursor selection = marked ? tTextCursor{0, 0, int(node.m_strText.size())}
                                      : item.m_nNode == m_edit.m_nCurNode ? m_edit.m_cursor
                                                                          : tTextCursor();
        NodeText(node, m_font.m_lf).Draw(canvas, item.m_body.TopLeft(), m_font.m_clrText.ToColor(), selection);
    } else if (node.IsRing()) {
        tRingStyleProp ring = m_style.m_ringStyle;
        ring.m_line = inInk(ring.m_line);
        (node.m_nKind == ORG_RING_6 ? DrawRing6 : DrawRing4)(canvas, ring, item.m_body);
    } else if (node.IsSign()) {
        tSignStyleProp sign = m_style.m_signStyle;
        sign.m_line = inInk(sign.m_line);
        DrawReactionSign(canvas, static_cast<ReactionSign>(node.m_nKind - ORG_SIGN_EQUAL), frame, sign);
    } else if (node.m_nKind == ORG_FRACTION) {
        StrokeLine(canvas, frame.At(0, 0.5), frame.At(1, 0.5), inInk(m_style.m_signStyle.m_line));
    } else if (node.m_nKind == ORG_GAS || node.m_nKind == ORG_PRECIPITATE) {
        DrawVerticalArrow(canvas, node.m_nKind == ORG_GAS ? HeadDirection::Up : HeadDirection::Down, frame, ink);
    }
}

void COrganicObj::DrawBonds(Canvas& canvas, const tLayoutItem& item) const
{
    const tOrganicNode& node = GetNodes()[item.m_nNode];
    for (const Port port : kPorts) {
        const int order = node.BondOrder(port);
        if (order == 0)
            continue;
        const tBondLineProp& bond = m_style.Bond(order);
        auto [start, end] = BondStub(item, node, port, m_style);
        // A ring's frame holds only half a bond on a side where it has a neighbour.
        if (!node.IsLinked(port) && node.IsLinked(PartnerPort(node, port)))
            end = end + Outward(port, Trunc(UsableLength(bond.m_fLength) / 2));
        DrawBond(canvas, bond.m_Line, order, start, end);
    }
}

void COrganicObj::DrawSelection(Canvas& canvas) const
{
    DrawUprightHandles(canvas);
    for (const Rect& mark : EditMarks(Layout(), GetNodes(), m_style, m_edit))
        DrawEditMark(canvas, mark.Translated(OriginIn(m_rcObj)));
}

Rect COrganicObj::GetInvalidRect() const
{
    const tOrganicLayout& layout = Layout();
    Rect items;
    for (const tLayoutItem& item : layout.m_items)
        items = items.United(item.m_frame.Inflated(1));
    const Rect drawn = items.Inflated(StyleReach(m_style)).United(layout.m_ink).Translated(OriginIn(m_rcObj));
    return drawn.Inflated(kInvalidMargin).United(m_rcObj.Normalized().Truncated().Inflated(kInvalidMargin));
}
