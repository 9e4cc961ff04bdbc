// What the keyboard does to a formula.
#include "objects/formula/OrganicObj.h"

bool COrganicObj::CanInputChar(QChar character) const
{
    // What is typed on a part that takes no typing, such as a ring or a gas mark, goes on in the run after it.
    if (!IsEditable())
        return character >= u' ' && RunAfterCurrentSign();
    // Parts marked whole give way to what is typed, or go with Backspace.
    if (HasMarkedElements())
        return character == kBackspace || character >= u' ';
    // A heating mark is marked whole: what is typed takes its place, and Backspace turns it back into a text condition.
    if (GetCurrentNode()->IsHeatingMark())
        return character == kBackspace || character >= u' ';
    switch (character.unicode()) {
    case kBackspace:
        return m_edit.m_cursor.m_nCaretPos > 0 || HasTextSelection() || ReachBesideCaret(ArrowKey::Left);
    case kEnter:
        return true;
    case kEscape:
        return !GetCurrentNode()->m_strText.isEmpty();
    default:
        return character >= u' ';
    }
}

void COrganicObj::InputChar(QChar character)
{
    // An undo can put the caret back at either of two stops drawn at one place: a key acts at the one that stands for
    // both, as it does after a click there.
    SettleCaret();
    if (!CanInputChar(character))
        return;
    if (HasMarkedElements())
        return ReplaceMarkedElements(character == kBackspace ? ORGCMD_REMOVE_NODES : ORGCMD_INSERT_TEXT,
                                     character == kBackspace ? QString() : QString(character));
    switch (character.unicode()) {
    case kBackspace:
        return Backspace();
    case kEnter:
        return Edit(ORGCMD_INSERT_NODE, [this] { AddLineBreak(); });
    case kEscape:
        return Edit(ORGCMD_DELETE_TEXT, [this] {
            Current().m_strText.clear();
            m_edit.m_cursor = {};
        });
    default:
        if (IsEditable())
            InsertText(character);
        else
            ReplaceIn(RunAfterCurrentSign(), ORGCMD_INSERT_TEXT, character);
    }
}

bool COrganicObj::ReplaceSelection(OrganicCommand kind, const QString& text)
{
    if (!IsEditable())
        return false;
    if (HasMarkedElements()) {
        ReplaceMarkedElements(kind, text);
        return true;
    }
    if (!Current().IsHeatingMark())
        return ReplaceIn(m_edit.m_nCurNode, kind, text);
    Edit(kind, [&] {
        Current().m_nValue = ORG_COND_TEXT;
        Current().m_strText = text;
        m_edit.m_cursor = tTextCursor::At(text.size());
    });
    return true;
}

bool COrganicObj::ReplaceIn(std::optional<NodeId> text, OrganicCommand kind, const QString& replacement)
{
    if (!text)
        return false;
    Edit(kind, [&] {
        if (*text != m_edit.m_nCurNode)
            MakeCurrent(*text);
        m_edit.m_cursor.Replace(Current().m_strText, replacement);
    });
    return true;
}

void COrganicObj::ClearHeatingMark()
{
    Edit(ORGCMD_CLEAR_HEAT, [this] {
        Current().m_nValue = ORG_COND_TEXT;
        Current().m_strText.clear();
        m_edit.m_cursor = {};
    });
}

void COrganicObj::Backspace()
{
    if (Current().IsHeatingMark()) {
        ClearHeatingMark();
    } else if (const auto reach = ReachBesideCaret(ArrowKey::Left)) {
        Take(*reach, ArrowKey::Left);
    } else {
        Edit(ORGCMD_DELETE_TEXT, [this] { m_edit.m_cursor.Backspace(Current().m_strText); });
    }
}

// Each goes as a mark does, the runs on its two sides becoming one; a caret inside it goes to the run beside it.
void COrganicObj::DropUnseenParts()
{
    const auto unseen = [this](NodeId root) { return IsUnseenGroup(root); };
    if (std::ranges::none_of(GetSequence(), unseen))
        return;
    Edit(ORGCMD_REMOVE_NODES, [&] {
        const std::vector<NodeId>& sequence = GetSequence();
        const auto isRun = [&](int at) {
            return at >= 0 && at < std::ssize(sequence) && GetNodes()[sequence[at]].m_nKind == ORG_TEXT;
        };
        for (int index = 0; index < std::ssize(sequence);) {
            if (!unseen(sequence[index])) {
                ++index;
                continue;
            }
            if (TopLevelIndexOf(m_edit.m_nCurNode) == index) {
                if (isRun(index - 1))
                    MakeCurrent(sequence[index - 1], GetNodes()[sequence[index - 1]].m_strText.size());
                else if (isRun(index + 1))
                    MakeCurrent(sequence[index + 1]);
            }
            RemoveElement(index);
        }
        if (sequence.empty())
            m_edit = {.m_nSeqPos = -1};
        AddEmptyTextIfNone();
    });
}

// The caret stays where it stood. An atom leaves its neighbour the bond that it hung on.
void COrganicObj::Take(const tReach& reach, ArrowKey side)
{
    if (reach.m_nAtom != kNoNode) {
        return Edit(ORGCMD_DETACH_NODE, [&] {
            const NodeId atom = reach.m_nAtom;
            const NodeId neighbour = std::ranges::max(GetNodes()[atom].m_nLink);
            m_content.m_nodes.Unlink(atom, GetNodes()[atom].PortTo(neighbour));
            std::ranges::replace(m_content.m_arrSequence, atom, neighbour);
            MakeCurrent(m_edit.m_nCurNode, m_edit.m_cursor.m_nCaretPos);
        });
    }
    if (reach.m_nElement)
        return Edit(ORGCMD_REMOVE_NODES, [&] { RemoveElement(*reach.m_nElement); });
    Edit(ORGCMD_DELETE_TEXT, [&] { RemoveEdgeCharacter(m_content.m_nodes[reach.m_nText].m_strText, side); });
}

void COrganicObj::ReplaceMarkedElements(OrganicCommand kind, const QString& text)
{
    const auto [low, high] = MarkedElements();
    Edit(kind, [&] {
        std::vector<NodeId>& sequence = m_content.m_arrSequence;
        sequence.erase(sequence.begin() + low, sequence.begin() + high + 1);
        const auto isRun = [&](int at) {
            return at >= 0 && at < std::ssize(sequence) && GetNodes()[sequence[at]].m_nKind == ORG_TEXT;
        };
        int at = low;
        QString joined = text;
        qsizetype caret = text.size();
        if (isRun(at - 1)) {
            --at;
            joined.prepend(GetNodes()[sequence[at]].m_strText);
            caret = joined.size();
            sequence.erase(sequence.begin() + at);
        }
        if (isRun(at)) {
            joined += GetNodes()[sequence[at]].m_strText;
            sequence.erase(sequence.begin() + at);
        }
        const NodeId run = m_content.m_nodes.Add({ORG_TEXT, joined});
        sequence.insert(sequence.begin() + at, run);
        MakeCurrent(run, caret);
    });
}

void COrganicObj::RemoveElement(int index)
{
    std::vector<NodeId>& sequence = m_content.m_arrSequence;
    sequence.erase(sequence.begin() + index);
    const auto isRun = [&](int at) {
        return at >= 0 && at < std::ssize(sequence) && GetNodes()[sequence[at]].m_nKind == ORG_TEXT;
    };
    if (!isRun(index - 1) || !isRun(index))
        return MakeCurrent(m_edit.m_nCurNode, m_edit.m_cursor.m_nCaretPos);
    QString& joined = m_content.m_nodes[sequence[index - 1]].m_strText;
    const qsizetype junction = joined.size();
    joined += GetNodes()[sequence[index]].m_strText;
    sequence.erase(sequence.begin() + index);
    MakeCurrent(sequence[index - 1], junction);
}

InnerDeletion COrganicObj::DeleteInner()
{
    if (m_edit.m_nCaretKind == ORG_CARET_NONE || m_edit.m_nSeqPos < 0)
        return InnerDeletion::Nothing;
    if (!IsEditable())
        return DeleteNode() ? InnerDeletion::Deleted : InnerDeletion::Nothing;
    if (HasMarkedElements()) {
        ReplaceMarkedElements(ORGCMD_REMOVE_NODES, {});
        return InnerDeletion::Deleted;
    }
    // An isotope's or a fraction's part goes as a node once it is empty; until then it is a text like any other.
    if (CurrentIs({ORG_ISOTOPE, ORG_ISOTOPE_NUMBER, ORG_FRACTION_PART}) && IsBlankText(Current().m_strText))
        return DeleteNode() ? InnerDeletion::Deleted : NothingHere();
    return DeleteText();
}

// Nothing to delete at the caret. A formula that holds nothing but its current node stands at its very end, where the
// command takes it whole and the key keeps it.
InnerDeletion COrganicObj::NothingHere() const
{
    const bool holdsMore = GetSequence().size() > 1 || GetSequence().front() != m_edit.m_nCurNode;
    return holdsMore ? NothingAfterCaret() : InnerDeletion::NothingAtCaret;
}

InnerDeletion COrganicObj::NothingAfterCaret() const
{
    return HasMoreAfterCaret() ? InnerDeletion::NothingInside : InnerDeletion::NothingAtCaret;
}

InnerDeletion COrganicObj::DeleteText()
{
    if (const auto reach = ReachBesideCaret(ArrowKey::Right)) {
        Take(*reach, ArrowKey::Right);
        return InnerDeletion::Deleted;
    }
    if (Current().IsHeatingMark()) {
        ClearHeatingMark();
        return InnerDeletion::Deleted;
    }
    QString& text = Current().m_strText;
    if (IsBlankText(text))
        return NothingHere();
    // The caret steps over the character within the edit, so that its undo puts the caret back before it.
    tTextCursor cursor = m_edit.m_cursor;
    if (!HasTextSelection() && !cursor.Step(text, ArrowKey::Right))
        return NothingAfterCaret();
    Edit(ORGCMD_DELETE_TEXT, [&] {
        m_edit.m_cursor = cursor;
        m_edit.m_cursor.Backspace(text);
    });
    return InnerDeletion::Deleted;
}

// Only a node at an end of its graph can go.
bool COrganicObj::DeleteNode()
{
    const NodeId id = m_edit.m_nCurNode;
    const PortValues links = Current().m_nLink;
    if (std::ranges::count_if(links, [](NodeId link) { return link != kNoNode; }) > 1)
        return false;
    const NodeId neighbour = std::ranges::max(links);
    const auto topLevel = m_content.m_arrSequence.begin() + m_edit.m_nSeqPos;
    if (neighbour == kNoNode && *topLevel != id)
        return false;

    Edit(ORGCMD_DETACH_NODE, [&] {
        if (neighbour == kNoNode) {
            m_content.m_arrSequence.erase(topLevel);
            m_edit = {.m_nSeqPos = m_edit.m_nSeqPos - 1};
            AddEmptyTextIfNone();
            return;
        }
        const Port freed = GetNodes()[neighbour].PortTo(id);
        m_content.m_nodes.Unlink(id, Current().PortTo(neighbour));
        if (*topLevel == id)
            *topLevel = neighbour;
        if (GetNodes()[neighbour].IsAtomOrRing())
            SelectPort(neighbour, freed);
        else
            MakeCurrent(neighbour);
    });
    return true;
}
