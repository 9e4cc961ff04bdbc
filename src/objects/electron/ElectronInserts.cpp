#include "objects/electron/ElectronFormulaObj.h"

namespace {

// A new atom's side that faces a neighbour draws the electrons that the neighbour's facing side holds: the neighbour,
// hanging on the new atom, leaves them to it. With none there the side is still opened for the link.
void ShareFacingSide(tElectronNode& atom, Side side, const tElectronNode& neighbour)
{
    const int count = neighbour.m_nElectron[Facing(side)];
    atom.m_nElectron[side] = count == kSideUnused ? kSideOpen : count;
    atom.m_nElectronType[side] =
        count == kSideUnused ? atom.m_nElectronType[side] : neighbour.m_nElectronType[Facing(side)];
}

} // namespace

bool CElectronFormulaObj::IsAtPlaceholder() const
{
    return !Selected() || SelectedIs({EN_TEXT});
}

// The structure goes after the current root, with an empty text after it.
bool CElectronFormulaObj::InsertAtPlaceholder(const tElectronFragment& fragment, Then then)
{
    return Edit(EFCMD_INSERT_NODE, [&] {
        const int at = CurrentRoot() + 1;
        ENodeId selected = kNoENode;
        const ENodeId top = fragment.MergeInto(m_content, selected);
        auto& roots = m_content.m_arrRoot;
        roots.insert(roots.begin() + at, top);
        roots.insert(roots.begin() + at + 1, m_content.Add({}));
        Select(selected, selected == top ? EFP_NODE_CARET : CaretPartOf(m_content[selected].m_nKind));
        if (then == Then::SelectNewAtom)
            SelectNewAtom(top);
    });
}

bool CElectronFormulaObj::InsertCommonFormula(int index)
{
    if (index < 0 || index >= kCommonElectronCount || !IsAtPlaceholder())
        return false;
    return InsertAtPlaceholder(CommonElectronFormula(index));
}

// A sign goes in where the caret shows, as a letter typed there would: after a structure chosen whole, too.
bool CElectronFormulaObj::InsertReactionSign(int item)
{
    const tElectronEditState shown = m_edit;
    if (const std::optional place = TypingPlace(); place && m_content[place->m_nSelNode].m_nKind == EN_TEXT)
        m_edit = *place;
    const std::optional fragment = IsAtPlaceholder() ? ReactionFragment(item) : std::nullopt;
    if (fragment && InsertAtPlaceholder(*fragment))
        return true;
    m_edit = shown;
    return false;
}

bool CElectronFormulaObj::InsertAtomStyle(int style)
{
    if (style < 0 || style >= kAtomStyleCount)
        return false;
    tElectronNode atom{.m_nKind = EN_ATOM, .m_nValue = style};
    const std::array sides = AtomStyleSides(style);
    for (const Side side : kAllSides)
        atom.m_nElectron[side] = sides[side] ? kSideOpen : kSideUnused;

    if (IsAtPlaceholder())
        return InsertAtPlaceholder({.nodes = {{atom}, {}}}, Then::SelectNewAtom);
    if (Selected()->HoldsContent())
        return m_edit.m_nSelPart != EFP_NONE && m_edit.m_nSelPart != EFP_TEXT && PutInFront(m_edit.m_nSelNode, atom);
    const std::optional side = PickSide();
    return side && !WhyNotAttached(style) && AttachAtSide(style, *side);
}

std::optional<Side> CElectronFormulaObj::PickSide() const
{
    if (const std::optional side = SelectedSide())
        return side;
    if (!SelectedIs({EN_ATOM}) || m_edit.m_nSelPart != EFP_TEXT)
        return {};
    return m_edit.m_cursor.m_nCaretPos == 0 && !Selected()->m_strText.isEmpty() ? SIDE_LEFT : SIDE_RIGHT;
}

std::optional<AttachRefusal> CElectronFormulaObj::WhyNotAttached(int style) const
{
    const std::optional side = PickSide();
    if (!side || style < 0 || style >= kAtomStyleCount || IsAtPlaceholder() || Selected()->HoldsContent())
        return {};
    const tElectronNode& node = *Selected();
    const int count = node.m_nElectron[*side];
    if (count == 1 || count == 3)
        return AttachRefusal::LoneElectrons;
    if (count != kSideOpen && !IsPairedCount(count))
        return AttachRefusal::ClosedSide;
    // Only a side chosen by itself may cut off the neighbour there.
    if (!SelectedSide() && node.IsLinked(*side))
        return AttachRefusal::SideTaken;
    if (!AtomStyleSides(style)[Facing(*side)])
        return AttachRefusal::NoFacingSide;
    if (TreeSize(m_edit.m_nSelNode) >= kMaxTreeNodes)
        return AttachRefusal::TooLarge;
    return {};
}

bool CElectronFormulaObj::InsertElectronPart(int part)
{
    if (part < 0 || part >= kElectronPartCount)
        return false;
    if (IsAtPlaceholder())
        return InsertAtPlaceholder({.nodes = {{{.m_nKind = EN_ELECTRON_PART, .m_nValue = part}}, {}}});

    const bool holder = Selected()->HoldsContent();
    if (SelectedIs({EN_BRACKET}) || (holder && m_edit.m_nSelPart != EFP_NONE && m_edit.m_nSelPart != EFP_TEXT))
        return PutInFront(m_edit.m_nSelNode, {.m_nKind = EN_ATOM, .m_nValue = part});
    const std::optional side = holder ? std::nullopt : PickSide();
    if (!side)
        return false;
    const auto [count, mark] = ElectronPart(part);
    return Edit(EFCMD_SET_ELECTRONS, [&] {
        tElectronNode& node = SelectedNode();
        node.m_nElectron[*side] = count;
        node.m_nElectronType[*side] = mark;
        // The neighbour shares them.
        if (const ENodeId neighbour = node.m_nLink[*side]; neighbour != kNoENode) {
            m_content[neighbour].m_nElectron[Facing(*side)] = count;
            m_content[neighbour].m_nElectronType[Facing(*side)] = mark;
        }
    });
}

// The old content stays on the new atom's right, which is opened for it.
bool CElectronFormulaObj::PutInFront(ENodeId holder, tElectronNode atom)
{
    const ENodeId content = m_content[holder].m_nLink[SIDE_RIGHT];
    if (content != kNoENode) {
        // Its left neighbour would be hidden behind the new atom.
        if (m_content[content].IsLinked(SIDE_LEFT) || TreeSize(holder) >= kMaxTreeNodes)
            return false;
        ShareFacingSide(atom, SIDE_RIGHT, m_content[content]);
    }
    return Edit(EFCMD_ATTACH_NODE, [&] {
        atom.m_nLink[SIDE_RIGHT] = content;
        const ENodeId id = m_content.Add(std::move(atom));
        m_content[holder].m_nLink[SIDE_RIGHT] = id;
        SelectNewAtom(id);
    });
}

// The new atom shares the side's electrons. With a side opposite too it goes between the node and its neighbour there;
// otherwise it cuts that neighbour off.
bool CElectronFormulaObj::AttachAtSide(int style, Side side)
{
    const std::array sides = AtomStyleSides(style);
    const ENodeId id = m_edit.m_nSelNode;
    const int count = m_content[id].m_nElectron[side];
    return Edit(EFCMD_ATTACH_NODE, [&] {
        tElectronNode atom{.m_nKind = EN_ATOM, .m_nValue = style};
        for (const Side each : kAllSides)
            atom.m_nElectron[each] = sides[each] ? kSideOpen : kSideUnused;
        atom.m_nElectron[Facing(side)] = count;
        atom.m_nElectronType[Facing(side)] = m_content[id].m_nElectronType[side];
        const ENodeId neighbour = m_content[id].m_nLink[side];
        if (neighbour != kNoENode && sides[side])
            ShareFacingSide(atom, side, m_content[neighbour]);
        const ENodeId added = m_content.Add(std::move(atom));
        KeepPlaceOf(id, [&] {
            if (neighbour != kNoENode && sides[side]) {
                m_content.Link(added, side, neighbour);
            } else if (neighbour != kNoENode) {
                m_content[id].m_nLink[side] = kNoENode;
                // The node takes the entry of a root that lay beyond the neighbour.
                for (ENodeId& root : m_content.m_arrRoot) {
                    if (std::ranges::count(m_content.Walk(neighbour, id), root) != 0)
                        root = id;
                }
            }
            m_content.Link(id, side, added);
        });
        SelectNewAtom(added);
    });
}
