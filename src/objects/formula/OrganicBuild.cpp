// The steps that put nodes into a formula: for presets without undo records, and for palettes with them.
#include "objects/formula/OrganicObj.h"

NodeId COrganicObj::AddText(const QString& text)
{
    return AddFragment(NodeGraph({ORG_TEXT, text}));
}

// Like one read from a file, a formula always holds at least a text to type into.
void COrganicObj::AddEmptyTextIfNone()
{
    if (m_content.m_arrSequence.empty())
        AddEmptyText();
}

void COrganicObj::AddLineBreak()
{
    AddAtCaret(NodeGraph({ORG_LINE_BREAK, u"R"_s}));
}

NodeId COrganicObj::AddSign(int kind, const QString& text, int valueAbove, const QString& above, int valueBelow,
                            const QString& below)
{
    return AddFragment(MakeGroup({kind, text}, tOrganicNode{ORG_CONDITION, above, valueAbove},
                                 tOrganicNode{ORG_CONDITION, below, valueBelow}));
}

NodeId COrganicObj::AddFragment(const NodeGraph& fragment)
{
    auto& [nodes, sequence] = m_content;
    const NodeId root = nodes.Merge(fragment);
    sequence.insert(sequence.begin() + (m_edit.m_nSeqPos + 1), root);

    const tOrganicNode& node = nodes[root];
    const bool startsAbove = node.IsSign() || node.m_nKind == ORG_ISOTOPE || node.m_nKind == ORG_FRACTION;
    if (startsAbove && node.IsLinked(PORT_UP))
        MakeCurrent(node.m_nLink[PORT_UP]);
    else
        MakeCurrent(root, node.m_nKind == ORG_TEXT ? node.m_strText.size() : 0);
    if (node.IsAtomOrRing())
        SelectNextOpenPort(root);
    return root;
}

void COrganicObj::AddAtCaret(const NodeGraph& fragment)
{
    // At the start of a group's base the caret stands before the whole group, and so does what goes in there.
    if (CurrentIs({ORG_SCRIPT_BASE, ORG_VALENCE_BASE}) && m_edit.m_cursor.High() == 0)
        m_edit.m_nSeqPos = TopLevelIndexOf(m_edit.m_nCurNode) - 1;
    // A selection stays where it is, before the fragment.
    const QString rest = CurrentIs({ORG_TEXT}) ? CutRunAt(m_edit.m_cursor.High()) : QString();
    AddFragment(fragment);
    const tOrganicEditState inFragment = m_edit;
    // A mark that takes no typing, as ↑ and ↓ do, leaves the caret in the run after it, where typing goes on.
    const bool typedInto = IsEditable() || Current().IsAtomOrRing();
    MakeCurrent(AddText(rest));
    if (typedInto)
        m_edit = inFragment;
}

QString COrganicObj::CutRunAt(int index)
{
    QString& text = Current().m_strText;
    const QString rest = text.mid(index);
    text.truncate(index);
    return rest;
}

void COrganicObj::SelectNextOpenPort(NodeId start)
{
    for (const NodeId id : GetNodes().Walk(start)) {
        for (const Port port : kPorts) {
            if (GetNodes()[id].IsFree(port))
                return SelectPort(id, port);
        }
    }
}

bool COrganicObj::InsertFragment(const NodeGraph& fragment)
{
    if (GetCurrentNode() && !CurrentIs({ORG_TEXT}))
        return false;
    Edit(ORGCMD_INSERT_NODE, [&] { AddAtCaret(fragment); });
    return true;
}

bool COrganicObj::AttachFragment(const NodeGraph& fragment, Joining joining)
{
    const Port port = m_edit.SelectedPort();
    if (port == PORT_NONE || !HasRoomFor(fragment))
        return false;
    const tOrganicNode& top = fragment[NodeGraph::kRoot];
    const Port facing = FacingPort(port);
    const Port far = SideOf(port);
    const int order = top.m_nPort[facing];
    if (!top.IsFree(facing) || order != Current().m_nPort[port] || (port > PORT_DOWN && order != 1))
        return false;

    Edit(ORGCMD_ATTACH_NODE, [&] {
        NodeGraph& nodes = m_content.m_nodes;
        const NodeId parent = m_edit.m_nCurNode;
        const NodeId neighbour = nodes[parent].m_nLink[port];
        const NodeId root = nodes.Merge(fragment);
        const bool passesThrough = joining == Joining::SpliceIfPossible && top.IsFree(far) && top.m_nPort[far] == order;
        if (passesThrough && neighbour != kNoNode)
            nodes.Link(root, far, neighbour, nodes[neighbour].PortTo(parent));
        else
            CutOff(port);
        nodes.Link(parent, port, root, facing);
        SelectPort(root, port);
        SelectNextOpenPort(root);
    });
    return true;
}

// A larger graph could be saved but not read again.
bool COrganicObj::HasRoomFor(const NodeGraph& fragment) const
{
    return m_edit.m_nSeqPos >= 0 &&
           std::ssize(GetNodes().Walk(GetSequence()[m_edit.m_nSeqPos])) + fragment.Size() <= kMaxLinkedNodes;
}

// Drops all that hangs on a port of the current node. If the top-level node is among it, the current one succeeds it.
void COrganicObj::CutOff(Port port)
{
    NodeId& topLevel = m_content.m_arrSequence[m_edit.m_nSeqPos];
    if (std::ranges::count(GetNodes().Walk(Current().m_nLink[port], m_edit.m_nCurNode), topLevel) != 0)
        topLevel = m_edit.m_nCurNode;
    m_content.m_nodes.Unlink(m_edit.m_nCurNode, port);
}

bool COrganicObj::SpliceEquation(const QString& firstText, std::span<const NodeGraph> pieces)
{
    if (!CurrentIs({ORG_TEXT}))
        return false;
    // The equation goes in whole, and the rest of the run follows it, with the caret in between, so that typing goes
    // on behind the equation.
    Edit(ORGCMD_INSERT_EQUATION, [&] {
        m_edit.m_cursor.Replace(Current().m_strText, firstText);
        if (pieces.empty())
            return;
        const QString rest = CutRunAt(m_edit.m_cursor.m_nCaretPos);
        for (const NodeGraph& piece : pieces)
            AddFragment(piece);
        if (rest.isEmpty())
            return;
        if (!CurrentIs({ORG_TEXT}))
            AddEmptyText();
        m_edit.m_cursor = tTextCursor::At(Current().m_strText.size());
        Current().m_strText += rest;
    });
    return true;
}

bool COrganicObj::SetHeatingMark()
{
    if (!CurrentIs({ORG_CONDITION}))
        return false;
    // The caret goes on to the run after its sign, where what is typed next goes; or else the mark stays marked.
    Edit(ORGCMD_SET_HEAT, [this] {
        Current().m_nValue = ORG_COND_HEAT;
        Current().m_strText = kHeatText;
        MakeCurrent(m_edit.m_nCurNode);
        if (const auto run = RunAfterCurrentSign())
            MakeCurrent(*run);
    });
    return true;
}
