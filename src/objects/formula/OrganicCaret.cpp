// What the mouse selects in a formula, and where the caret stands.
#include "objects/formula/OrganicMarks.h"

void COrganicObj::SetCaretFromPoint(Point pt)
{
    m_edit = {};
    const std::vector<tLayoutItem>& items = Layout().m_items;
    const Point inLayout = pt - OriginIn(m_rcObj);
    for (const tLayoutItem& item : items) {
        if (item.m_frame.Contains(inLayout) && ClickItem(item, inLayout))
            return;
    }
    if (!items.empty())
        MakeCurrent(items.back().m_nNode, GetNodes()[items.back().m_nNode].m_strText.size());
}

// Returns whether the item takes a click in its frame.
bool COrganicObj::ClickItem(const tLayoutItem& item, Point pt)
{
    const tOrganicNode& node = GetNodes()[item.m_nNode];
    if (node.IsAtomOrRing() && !item.m_body.Contains(pt)) {
        const Port port = HitBond(item, node, m_style, pt);
        if (port == PORT_NONE)
            return false;
        SelectPort(item.m_nNode, port);
    } else if (node.HasText()) {
        MakeCurrent(item.m_nNode, NodeText(node, m_font.m_lf).IndexAt(pt.x - item.m_body.left));
    } else if (node.IsRing() || node.IsSign() || node.m_nKind == ORG_FRACTION) {
        MakeCurrent(item.m_nNode);
    } else {
        return false;
    }
    return true;
}

void COrganicObj::DragTextSelection(Point pt)
{
    const tLayoutItem* item = Layout().Find(m_edit.m_nCurNode);
    const Point inLayout = pt - OriginIn(m_rcObj);
    if (item && IsEditable() && item->m_frame.Contains(inLayout))
        m_edit.m_cursor.m_nSelStart = NodeText(Current(), m_font.m_lf).IndexAt(inLayout.x - item->m_body.left);
}

std::optional<tCaret> COrganicObj::GetCaret() const
{
    const tLayoutItem* item = Layout().Find(m_edit.m_nCurNode);
    if (!item || !IsEditable() || m_edit.m_nCaretKind == ORG_CARET_NONE)
        return {};
    return NodeText(*GetCurrentNode(), m_font.m_lf)
        .CaretAt(OriginIn(m_rcObj) + item->m_body.TopLeft(), m_edit.m_cursor.m_nCaretPos);
}
