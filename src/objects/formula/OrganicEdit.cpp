// What the keyboard does to a formula.
#include "objects/formula/OrganicObj.h"

namespace {

bool IsBlank(const QString& text)
{
    return text.isEmpty() || text == u" ";
}

} // namespace

bool COrganicObj::CanInputChar(QChar character) const
{
    // What is typed on a part that takes no typing, such as a ring or a gas mark, goes on in the run after it.
    if (!IsEditable())
        return character >= u' ' && RunAfterCurrentSign();
    // A heating mark takes no characters: what is typed on it goes into the run after its sign, and Backspace turns it
    // back into a text condition.
    if (GetCurrentNode()->IsHeatingMark())
        return character == kBackspace || (character >= u' ' && RunAfterCurrentSign());
    switch (character.unicode()) {
    case kBackspace:
        return m_edit.m_cursor.m_nCaretPos > 0 || HasTextSelection() || IsEmptyRunAfterElement();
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
    if (!CanInputChar(character))
        return;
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
    return ReplaceIn(Current().IsHeatingMark() ? RunAfterCurrentSign() : m_edit.m_nCurNode, kind, text);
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

bool COrganicObj::IsEmptyRunAfterElement() const
{
    const int index = m_edit.m_nSeqPos;
    return CurrentIs({ORG_TEXT}) && GetCurrentNode()->m_strText.isEmpty() && index >= 1 &&
           GetSequence()[index] == m_edit.m_nCurNode && GetNodes()[GetSequence()[index - 1]].m_nKind != ORG_TEXT;
}

void COrganicObj::Backspace()
{
    if (Current().IsHeatingMark()) {
        m_edit.m_cursor = {};
        Edit(ORGCMD_CLEAR_HEAT, [this] {
            Current().m_nValue = ORG_COND_TEXT;
            Current().m_strText.clear();
        });
    } else if (IsEmptyRunAfterElement()) {
        Edit(ORGCMD_REMOVE_NODES, [this] { RemoveElementBeforeRun(); });
    } else {
        Edit(ORGCMD_DELETE_TEXT, [this] { m_edit.m_cursor.Backspace(Current().m_strText); });
    }
}

// Each goes with the empty run after it, and the caret to the end of the run before the first.
void COrganicObj::DropUnseenParts()
{
    std::vector<NodeId>& sequence = m_content.m_arrSequence;
    const auto first = std::ranges::find_if(sequence, [this](NodeId root) { return IsUnseenGroup(root); });
    if (first == sequence.end())
        return;
    const int before = static_cast<int>(first - sequence.begin()) - 1;
    Edit(ORGCMD_REMOVE_NODES, [&] {
        for (int index = before + 1; index < std::ssize(sequence);) {
            if (!IsUnseenGroup(sequence[index])) {
                ++index;
                continue;
            }
            const bool emptyRunAfter = index + 1 < std::ssize(sequence) &&
                                       GetNodes()[sequence[index + 1]].m_nKind == ORG_TEXT &&
                                       GetNodes()[sequence[index + 1]].m_strText.isEmpty();
            sequence.erase(sequence.begin() + index, sequence.begin() + index + (emptyRunAfter ? 2 : 1));
        }
        m_edit = {.m_nSeqPos = sequence.empty() ? -1 : 0};
        AddEmptyTextIfNone();
        const NodeId run = sequence[std::max(before, 0)];
        MakeCurrent(run, GetNodes()[run].m_strText.size());
    });
}

// The run goes with it.
void COrganicObj::RemoveElementBeforeRun()
{
    std::vector<NodeId>& sequence = m_content.m_arrSequence;
    const int element = m_edit.m_nSeqPos - 1;
    sequence.erase(sequence.begin() + element, sequence.begin() + element + 2);
    m_edit = {.m_nSeqPos = sequence.empty() ? -1 : 0};
    if (element > 0)
        MakeCurrent(sequence[element - 1], GetNodes()[sequence[element - 1]].m_strText.size());
    AddEmptyTextIfNone();
}

InnerDeletion COrganicObj::DeleteInner()
{
    if (m_edit.m_nCaretKind == ORG_CARET_NONE || m_edit.m_nSeqPos < 0)
        return InnerDeletion::Nothing;
    if (!IsEditable())
        return DeleteNode() ? InnerDeletion::Deleted : InnerDeletion::Nothing;
    // An isotope's or a fraction's part goes as a node once it is empty; until then it is a text like any other.
    if (CurrentIs({ORG_ISOTOPE, ORG_ISOTOPE_NUMBER, ORG_FRACTION_PART}) && IsBlank(Current().m_strText))
        return DeleteNode() ? InnerDeletion::Deleted : NothingHere();
    return DeleteText();
}

// Nothing to delete at the caret: only a formula that holds nothing but its current node goes as a whole.
InnerDeletion COrganicObj::NothingHere() const
{
    const bool holdsMore = GetSequence().size() > 1 || GetSequence().front() != m_edit.m_nCurNode;
    return holdsMore ? InnerDeletion::NothingAtCaret : InnerDeletion::Nothing;
}

InnerDeletion COrganicObj::DeleteText()
{
    QString& text = Current().m_strText;
    if (IsBlank(text) || Current().IsHeatingMark())
        return NothingHere();
    if (!HasTextSelection() && !m_edit.m_cursor.Step(text, ArrowKey::Right))
        return InnerDeletion::NothingAtCaret;
    Edit(ORGCMD_DELETE_TEXT, [&] { m_edit.m_cursor.Backspace(text); });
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
