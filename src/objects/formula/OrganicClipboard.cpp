// The formula's own clipboard, which holds some text and one node without its links.
#include "objects/formula/OrganicObj.h"

bool COrganicObj::CopyInner()
{
    if (CurrentIs({ORG_ATOM, ORG_TEXT, ORG_CONDITION}) && HasTextSelection()) {
        m_strClipText = SelectedCharacters();
        return true;
    }
    if (!GetCurrentNode() || CurrentIs({ORG_TEXT, ORG_LINE_BREAK}))
        return false;
    const tOrganicNode& node = Current();
    m_clipNode = {node.m_nKind, node.m_strText, node.m_nValue, node.m_nPort};
    return true;
}

bool COrganicObj::PastesText() const
{
    return CurrentIs({ORG_TEXT}) ? !m_clipNode : CurrentIs({ORG_ATOM, ORG_CONDITION}) && IsEditable();
}

bool COrganicObj::CanPasteInner() const
{
    return PastesText() ? !m_strClipText.isEmpty() : GetCurrentNode() && m_clipNode;
}

bool COrganicObj::PasteInner()
{
    if (!CanPasteInner())
        return false;
    return PastesText() ? ReplaceSelection(ORGCMD_PASTE_TEXT, m_strClipText) : PasteNode(*m_clipNode);
}

bool COrganicObj::PasteNode(const tOrganicNode& node)
{
    const NodeGraph copy(node);
    if (CurrentIs({ORG_TEXT})) {
        Edit(ORGCMD_PASTE_NODES, [&] {
            AddFragment(copy);
            AddEmptyText();
        });
        return true;
    }
    if (!Current().IsAtomOrRing() || !HasRoomFor(copy))
        return false;

    const Port port = m_edit.SelectedPort();
    if (port == PORT_NONE) {
        if (m_edit.m_nCaretKind != ORG_CARET_NONE || GetNodes().Walk(m_edit.m_nCurNode).size() > 1)
            return false;
        Edit(ORGCMD_PASTE_NODES, [&] {
            Current() = node;
            MakeCurrent(m_edit.m_nCurNode);
        });
        return true;
    }

    const auto* facing = std::ranges::find_if(kPorts, [&](Port own) {
        return SideOf(own) == FacingPort(port) && node.IsFree(own) && node.m_nPort[own] == Current().m_nPort[port];
    });
    if (facing == kPorts.end())
        return false;
    Edit(ORGCMD_PASTE_NODES, [&] {
        CutOff(port);
        m_content.m_nodes.Link(m_edit.m_nCurNode, port, m_content.m_nodes.Merge(copy), *facing);
    });
    return true;
}
