// What the mouse selects in a formula, where the caret stands, and where the keys take it.
#include "objects/formula/OrganicMarks.h"

namespace {

// Where the caret stands between its neighbours to the left and the right: a text run, the base of a group, or texts
// that stand over one another, such as a sign's conditions, a fraction's parts or a group's scripts. The caret enters
// a column at its first text.
struct tCaretColumn
{
    std::vector<NodeId> m_texts; // From the top down.
    size_t m_nFirst = 0;
    int m_nSeqIndex = 0;
    int m_nLine = 0;

    NodeId First() const { return m_texts[m_nFirst]; }
};

bool HasBar(const tOrganicNode& node)
{
    return node.IsSign() || node.m_nKind == ORG_FRACTION;
}

// A gas or a precipitate mark, which stands in the line as one character.
bool IsMark(const tOrganicNode& node)
{
    return node.m_nKind == ORG_GAS || node.m_nKind == ORG_PRECIPITATE;
}

// What the nodes that show no text stand for, as plain text.
constexpr std::pair<int, char16_t> kNodeCharacters[]{
    {ORG_SIGN_EQUAL, u'='},
    {ORG_SIGN_REVERSIBLE, u'⇌'},
    {ORG_SIGN_ARROW, u'→'},
    {ORG_SIGN_LEFT_ARROW, u'←'},
    {ORG_SIGN_REVERSIBLE_ARROWS, u'⇄'},
    {ORG_SIGN_DOUBLE_ARROW, u'⇉'},
    {ORG_GAS, u'↑'},
    {ORG_PRECIPITATE, u'↓'},
    {ORG_LINE_BREAK, u'\n'},
};

// What a node shows, as plain text.
QString AsCharacters(const tOrganicNode& node)
{
    if (node.IsHeatingMark())
        return QString(kHeatingMarkCharacter);
    const auto* found = std::ranges::find(kNodeCharacters, node.m_nKind, &std::pair<int, char16_t>::first);
    if (found != std::ranges::end(kNodeCharacters))
        return QString(QChar(found->second));
    return node.HasText() ? node.m_strText : QString();
}

struct tCaretPlace
{
    size_t column;
    size_t row;
};

// Where the caret can stand: a text, but not a heating mark, which is marked whole or not at all.
bool IsCaretStop(const tOrganicNode& node)
{
    return node.HasText() && !node.IsHeatingMark();
}

// The atoms of a structure that show a text, from the left; each is a column of its own.
std::vector<NodeId> AtomTexts(const NodeGraph& nodes, const tOrganicLayout& layout, NodeId root)
{
    std::vector<std::pair<Point, NodeId>> atoms;
    for (const NodeId id : nodes.Walk(root)) {
        const tLayoutItem* item = layout.Find(id);
        if (item && nodes[id].m_nKind == ORG_ATOM && !nodes[id].m_strText.isEmpty())
            atoms.emplace_back(Point{item->m_body.left, item->m_body.top}, id);
    }
    std::ranges::sort(atoms, [](const auto& a, const auto& b) {
        return std::pair(a.first.x, a.first.y) < std::pair(b.first.x, b.first.y);
    });
    std::vector<NodeId> ids;
    for (const auto& atom : atoms)
        ids.push_back(atom.second);
    return ids;
}

std::vector<tCaretColumn> CaretColumns(const tOrganicContent& content, const tOrganicLayout& layout)
{
    const NodeGraph& nodes = content.m_nodes;
    std::vector<tCaretColumn> columns;
    int line = 0;
    for (int index = 0; index < std::ssize(content.m_arrSequence); ++index) {
        const NodeId root = content.m_arrSequence[index];
        const tOrganicNode& node = nodes[root];
        const auto add = [&](std::vector<NodeId> texts, size_t first = 0) {
            if (!texts.empty())
                columns.push_back({std::move(texts), first, index, line});
        };
        const auto child = [&](Port port) {
            const NodeId id = node.m_nLink[port];
            return id != kNoNode && IsCaretStop(nodes[id]) ? std::vector{id} : std::vector<NodeId>{};
        };
        const auto upperAndLower = [&] {
            std::vector<NodeId> texts = child(PORT_UP);
            std::ranges::copy(child(PORT_DOWN), std::back_inserter(texts));
            return texts;
        };
        switch (node.m_nKind) {
        case ORG_TEXT:
            add({root});
            break;
        case ORG_SCRIPT_BASE:
            add({root});
            add(upperAndLower());
            break;
        case ORG_ISOTOPE: // The numbers stand on the base's left.
            add(upperAndLower());
            add({root});
            break;
        case ORG_VALENCE_BASE: {
            std::vector<NodeId> texts = child(PORT_UP);
            const size_t base = texts.size();
            texts.push_back(root);
            std::ranges::copy(child(PORT_DOWN), std::back_inserter(texts));
            add(std::move(texts), base);
            break;
        }
        case ORG_LINE_BREAK:
            ++line;
            break;
        default:
            if (HasBar(node))
                add(upperAndLower());
            else if (node.IsAtomOrRing())
                for (const NodeId atom : AtomTexts(nodes, layout, root))
                    add({atom});
        }
    }
    return columns;
}

std::optional<tCaretPlace> Locate(const std::vector<tCaretColumn>& columns, NodeId id)
{
    for (size_t column = 0; column < columns.size(); ++column) {
        const auto found = std::ranges::find(columns[column].m_texts, id);
        if (found != columns[column].m_texts.end())
            return tCaretPlace{column, static_cast<size_t>(found - columns[column].m_texts.begin())};
    }
    return std::nullopt;
}

// The texts that stand in the line, with the caret passing on at their edges: runs and the bases of groups. The rest
// are boxes, such as conditions and scripts, and an atom's text belongs to its structure.
bool StandsInLine(int kind)
{
    return kind == ORG_TEXT || kind == ORG_SCRIPT_BASE || kind == ORG_VALENCE_BASE || kind == ORG_ISOTOPE;
}

// The base of the element at that index of the sequence, where it is the element's text nearest to a caret on that
// side of it and has characters.
std::optional<NodeId> BaseFacing(const std::vector<tCaretColumn>& columns, const NodeGraph& nodes, int element,
                                 ArrowKey side)
{
    const auto own = [element](const tCaretColumn& column) { return column.m_nSeqIndex == element; };
    const auto first = std::ranges::find_if(columns, own);
    if (first == columns.end())
        return {};
    const auto last = std::find_if(columns.rbegin(), columns.rend(), own);
    const NodeId nearest = side == ArrowKey::Left ? last->First() : first->First();
    const tOrganicNode& node = nodes[nearest];
    if (node.m_nKind == ORG_TEXT || !StandsInLine(node.m_nKind) || node.m_strText.isEmpty())
        return {};
    return nearest;
}

bool IsTakenWhole(const tOrganicNode& node)
{
    return node.IsSign() || IsMark(node) || node.m_nKind == ORG_LINE_BREAK || node.m_nKind == ORG_SCRIPT_BASE ||
           node.m_nKind == ORG_VALENCE_BASE || node.m_nKind == ORG_ISOTOPE || node.m_nKind == ORG_FRACTION;
}

} // namespace

std::optional<COrganicObj::tReach> COrganicObj::ReachBesideCaret(ArrowKey side) const
{
    const tOrganicNode* node = GetCurrentNode();
    if (!node || !IsEditable() || HasTextSelection() || node->IsHeatingMark() || !StandsInLine(node->m_nKind))
        return {};
    const bool before = side == ArrowKey::Left;
    if (m_edit.m_cursor.m_nCaretPos != (before ? 0 : node->m_strText.size()))
        return {};
    const std::vector<tCaretColumn> columns = CaretColumns(m_content, Layout());
    const std::optional<tCaretPlace> place = Locate(columns, m_edit.m_nCurNode);
    if (!place)
        return {};
    const int step = before ? -1 : 1;
    // The group's own texts beside its base: its scripts after it, an isotope's numbers before it.
    const int element = columns[place->column].m_nSeqIndex;
    for (auto column = std::ptrdiff_t(place->column) + step;
         column >= 0 && column < std::ssize(columns) && columns[column].m_nSeqIndex == element; column += step) {
        for (const NodeId text : columns[column].m_texts) {
            if (!GetNodes()[text].m_strText.isEmpty())
                return tReach{.m_nText = text};
        }
    }
    const std::vector<NodeId>& sequence = GetSequence();
    for (int index = element + step; index >= 0 && index < std::ssize(sequence); index += step) {
        const tOrganicNode& beside = GetNodes()[sequence[index]];
        if (beside.m_nKind == ORG_TEXT && beside.m_strText.isEmpty())
            continue;
        if (beside.m_nKind == ORG_TEXT)
            return tReach{.m_nText = sequence[index]};
        // A group whose base stands next to the caret, as a valence group's does on both sides and a script group's
        // on its left, gives up the base's nearest character, as the next run would: that is what the caret touches.
        if (const std::optional<NodeId> base = BaseFacing(columns, GetNodes(), index, side))
            return tReach{.m_nText = *base};
        if (IsTakenWhole(beside))
            return tReach{.m_nElement = index};
        if (before && node->m_nKind == ORG_TEXT && node->m_strText.isEmpty())
            return tReach{.m_nElement = index, .m_nAtom = LastEndOf(sequence[index])};
        return {};
    }
    return {};
}

NodeId COrganicObj::LastEndOf(NodeId root) const
{
    const std::vector<NodeId> structure = GetNodes().Walk(root);
    NodeId last = kNoNode;
    int right = std::numeric_limits<int>::min();
    for (const NodeId id : structure) {
        const tOrganicNode& node = GetNodes()[id];
        const tLayoutItem* item = Layout().Find(id);
        const auto links = std::ranges::count_if(node.m_nLink, [](NodeId link) { return link != kNoNode; });
        if (structure.size() > 1 && node.IsAtomOrRing() && links == 1 && item && item->m_body.right >= right) {
            last = id;
            right = item->m_body.right;
        }
    }
    return last;
}

bool COrganicObj::HasMoreAfterCaret() const
{
    const tOrganicNode* node = GetCurrentNode();
    if (!node)
        return false;
    if (!node->IsHeatingMark() && !IsBlankText(node->m_strText.mid(m_edit.m_cursor.High())))
        return true;
    const std::vector<tCaretColumn> columns = CaretColumns(m_content, Layout());
    const std::optional<tCaretPlace> place = Locate(columns, m_edit.m_nCurNode);
    const int element = place ? columns[place->column].m_nSeqIndex : TopLevelIndexOf(m_edit.m_nCurNode);
    // The texts under the caret's own in its column follow it, as Tab and a reading take them: a group's lower
    // script after its upper one, a sign's lower condition after its upper one.
    if (const tOrganicNode& root = GetNodes()[GetSequence()[element]];
        HasBar(root) && root.m_nLink[PORT_UP] == m_edit.m_nCurNode && root.IsLinked(PORT_DOWN) &&
        GetNodes()[root.m_nLink[PORT_DOWN]].IsHeatingMark())
        return true;
    if (place) {
        const std::vector<NodeId>& below = columns[place->column].m_texts;
        if (std::any_of(below.begin() + std::ptrdiff_t(place->row) + 1, below.end(),
                        [this](NodeId text) { return !IsBlankText(GetNodes()[text].m_strText); }))
            return true;
        for (auto column = columns.begin() + std::ptrdiff_t(place->column) + 1;
             column != columns.end() && column->m_nSeqIndex == element; ++column) {
            for (const NodeId text : column->m_texts) {
                if (!IsBlankText(GetNodes()[text].m_strText))
                    return true;
            }
        }
    }
    const std::vector<NodeId>& sequence = GetSequence();
    return std::any_of(sequence.begin() + std::min<std::ptrdiff_t>(element + 1, std::ssize(sequence)), sequence.end(),
                       [this](NodeId root) {
                           const tOrganicNode& after = GetNodes()[root];
                           return after.m_nKind != ORG_TEXT || !IsBlankText(after.m_strText);
                       });
}

bool COrganicObj::IsOnContent(PointF pt) const
{
    const PointF inLayout = pt - PointF(OriginIn(m_rcObj));
    return std::ranges::any_of(Layout().m_items,
                               [&](const tLayoutItem& item) { return RectF(item.m_frame).Contains(inLayout); });
}

void COrganicObj::SetCaretFromPoint(Point pt)
{
    m_edit = {};
    const std::vector<tLayoutItem>& items = Layout().m_items;
    const Point inLayout = pt - OriginIn(m_rcObj);
    for (const tLayoutItem& item : items) {
        if (item.m_frame.Contains(inLayout) && ClickItem(item, inLayout))
            return SettleCaret();
    }
    if (ClickBesideTexts(inLayout))
        return;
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
    } else if (HasBar(node) || IsMark(node)) {
        PlaceBeside(TopLevelIndexOf(item.m_nNode), item.m_body, pt);
    } else if (node.IsRing()) {
        MakeCurrent(item.m_nNode);
    } else {
        return false;
    }
    return true;
}

// In the row of a sign's condition or a fraction's part, a click beside the text goes to its nearer end; elsewhere
// beside them, to the nearer side of the bar, which takes no typing.
bool COrganicObj::ClickBesideTexts(Point pt)
{
    for (int index = 0; index < std::ssize(GetSequence()); ++index) {
        const NodeId root = GetSequence()[index];
        if (!HasBar(GetNodes()[root]))
            continue;
        std::optional<Rect> box;
        for (const NodeId id : GetNodes().Walk(root)) {
            if (const tLayoutItem* item = Layout().Find(id))
                box = box ? box->United(item->m_frame) : item->m_frame;
        }
        if (!box || !box->Contains(pt))
            continue;
        for (const NodeId id : GetNodes().Walk(root)) {
            const tLayoutItem* item = Layout().Find(id);
            if (id != root && item && GetNodes()[id].HasText() && pt.y >= item->m_frame.top &&
                pt.y < item->m_frame.bottom) {
                MakeCurrent(id, NodeText(GetNodes()[id], m_font.m_lf).IndexAt(pt.x - item->m_body.left));
                return true;
            }
        }
        PlaceBeside(index, Layout().Find(root)->m_body, pt);
        return true;
    }
    return false;
}

void COrganicObj::PlaceBeside(int index, const Rect& body, Point pt)
{
    if (2 * pt.x < body.left + body.right)
        PlaceBefore(index);
    else
        PlaceAfter(index);
}

void COrganicObj::PlaceBefore(int index)
{
    const std::vector<NodeId>& sequence = GetSequence();
    if (index > 0 && GetNodes()[sequence[index - 1]].m_nKind == ORG_TEXT)
        return MakeCurrent(sequence[index - 1], GetNodes()[sequence[index - 1]].m_strText.size());
    const std::vector<tCaretColumn> columns = CaretColumns(m_content, Layout());
    const auto before = std::ranges::find_if(
        columns | std::views::reverse, [index](const tCaretColumn& column) { return column.m_nSeqIndex < index; });
    if (before == std::ranges::rend(columns))
        return PlaceAfter(index);
    MoveCaretTo(before->First(), true);
}

void COrganicObj::PlaceAfter(int index)
{
    const std::vector<NodeId>& sequence = GetSequence();
    if (index + 1 < std::ssize(sequence) && GetNodes()[sequence[index + 1]].m_nKind == ORG_TEXT)
        return MakeCurrent(sequence[index + 1]);
    const std::vector<tCaretColumn> columns = CaretColumns(m_content, Layout());
    const auto own = std::ranges::find(columns, index, &tCaretColumn::m_nSeqIndex);
    if (own == columns.end())
        return MakeCurrent(sequence[index]);
    MoveCaretTo(own->First(), true);
}

void COrganicObj::PlaceAtEnd()
{
    const std::vector<tCaretColumn> columns = CaretColumns(m_content, Layout());
    if (columns.empty())
        return MakeCurrent(GetSequence().back());
    MoveCaretTo(columns.back().First(), true);
}

bool COrganicObj::MoveCaretTo(NodeId id, bool atEnd)
{
    const tOrganicNode& node = GetNodes()[id];
    const tOrganicEditState before = m_edit;
    MakeCurrent(id, atEnd && !node.IsHeatingMark() ? node.m_strText.size() : 0);
    return m_edit != before;
}

// Left and Right go on into the next column at the end of a text, Up and Down to the text above or below in the
// column. At the ends of the formula they do nothing, and the view moves the formula instead. Left and Right pass
// over a stop that is drawn where the caret stands already, and the one leads back the way that the other came.
bool COrganicObj::MoveCaret(ArrowKey key)
{
    if (HasMarkedElements() && (key == ArrowKey::Left || key == ArrowKey::Right)) {
        const auto [low, high] = MarkedElements();
        const int end = key == ArrowKey::Left ? low : high;
        const NodeId root = GetSequence()[end];
        if (GetNodes()[root].m_nKind == ORG_TEXT)
            MakeCurrent(root, key == ArrowKey::Left ? 0 : GetNodes()[root].m_strText.size());
        else
            key == ArrowKey::Left ? PlaceBefore(end) : PlaceAfter(end);
        return true;
    }
    if (key == ArrowKey::Up || key == ArrowKey::Down)
        return StepCaret(key);
    // As a key does (InputChar), the step goes on from the one of two stops drawn at one place that stands for both.
    SettleCaret();
    return StepAlongTrail(
        m_trail, m_content, m_edit, key, [&] { return StepCaret(key); }, [this] { SettleCaret(); });
}

// Where the runs of two columns meet, such as a run and the base of the group after it, one place on the screen
// would be two stops that Backspace, Delete and typing take differently. The caret stands at the end of the text
// on the left, as it does after typing it: so a digit typed there is still its subscript, and Delete takes a group
// whole from the run before it.
//
// Where an atom's text is drawn against a run, as that of an atom whose bonds all go the other way is, the run takes
// the caret on either side: it is there to be typed into, and the keys take what stands beside the caret in it.
void COrganicObj::SettleCaret()
{
    const tOrganicNode* node = GetCurrentNode();
    if (!node || !IsEditable() || HasTextSelection())
        return;
    const std::vector<tCaretColumn> columns = CaretColumns(m_content, Layout());
    const std::optional<tCaretPlace> place = Locate(columns, m_edit.m_nCurNode);
    if (!place)
        return;
    if (node->m_nKind == ORG_ATOM && m_edit.m_cursor.m_nCaretPos == node->m_strText.size() &&
        place->column + 1 < columns.size()) {
        const NodeId next = columns[place->column + 1].First();
        if (GetNodes()[next].m_nKind == ORG_TEXT && CaretIn(next, 0) == GetCaret())
            MakeCurrent(next);
        return;
    }
    if (m_edit.m_cursor.m_nCaretPos != 0 || !(StandsInLine(node->m_nKind) || node->m_nKind == ORG_ATOM) ||
        (node->m_nKind != ORG_TEXT && node->m_strText.isEmpty()) || place->column == 0)
        return;
    const NodeId left = columns[place->column - 1].First();
    const qsizetype leftEnd = GetNodes()[left].m_strText.size();
    if (StandsInLine(GetNodes()[left].m_nKind) && CaretIn(left, leftEnd) == GetCaret())
        MakeCurrent(left, leftEnd);
}

bool COrganicObj::StepCaret(ArrowKey key)
{
    const std::vector<tCaretColumn> columns = CaretColumns(m_content, Layout());
    if (IsEditable() && Current().IsHeatingMark())
        return StepFromMark(key);
    const std::optional<tCaretPlace> place = Locate(columns, m_edit.m_nCurNode);
    if (!place || !IsEditable())
        return false;
    if (m_edit.m_cursor.Step(Current().m_strText, key))
        return true;
    const auto [column, row] = *place;
    const std::vector<NodeId>& texts = columns[column].m_texts;
    switch (key) {
    case ArrowKey::Left:
        return column > 0 && MoveCaretTo(columns[column - 1].First(), true);
    case ArrowKey::Right:
        return column + 1 < columns.size() && MoveCaretTo(columns[column + 1].First(), false);
    case ArrowKey::Up:
        return row > 0 && MoveCaretTo(texts[row - 1], true);
    case ArrowKey::Down:
        return row + 1 < texts.size() && MoveCaretTo(texts[row + 1], true);
    }
    return false;
}

// A heating mark, which takes no caret, is left for the texts beside its sign, or for the condition over or under it.
bool COrganicObj::StepFromMark(ArrowKey key)
{
    const std::vector<tCaretColumn> columns = CaretColumns(m_content, Layout());
    const int element = TopLevelIndexOf(m_edit.m_nCurNode);
    const auto before = [element](const tCaretColumn& column) { return column.m_nSeqIndex < element; };
    const auto after = [element](const tCaretColumn& column) { return column.m_nSeqIndex > element; };
    switch (key) {
    case ArrowKey::Left: {
        const auto column = std::find_if(columns.rbegin(), columns.rend(), before);
        return column != columns.rend() && MoveCaretTo(column->First(), true);
    }
    case ArrowKey::Right: {
        const auto column = std::ranges::find_if(columns, after);
        return column != columns.end() && MoveCaretTo(column->First(), false);
    }
    case ArrowKey::Up:
    case ArrowKey::Down: {
        const NodeId other = GetNodes()[GetSequence()[element]].m_nLink[key == ArrowKey::Up ? PORT_UP : PORT_DOWN];
        return other != kNoNode && other != m_edit.m_nCurNode && IsCaretStop(GetNodes()[other]) &&
               MoveCaretTo(other, true);
    }
    }
    return false;
}

// Home and End reach the ends of the line, not only of the text in which the caret stands. Tab takes every text in
// turn: a column's from the top down, then the next column's.
bool COrganicObj::JumpCaret(CaretJump jump)
{
    // A heating mark takes no caret: Home and End go on from the run after its sign, Tab as Left and Right do.
    if (IsEditable() && Current().IsHeatingMark()) {
        if (jump == CaretJump::NextField || jump == CaretJump::PreviousField)
            return StepFromMark(jump == CaretJump::NextField ? ArrowKey::Right : ArrowKey::Left);
        PlaceAfter(TopLevelIndexOf(m_edit.m_nCurNode));
        JumpCaret(jump);
        return true;
    }
    const std::vector<tCaretColumn> columns = CaretColumns(m_content, Layout());
    const std::optional<tCaretPlace> place = Locate(columns, m_edit.m_nCurNode);
    if (!place || !IsEditable())
        return false;
    const auto [column, row] = *place;
    const tCaretColumn& here = columns[column];
    const auto onLine = [&](const tCaretColumn& other) { return other.m_nLine == here.m_nLine; };
    switch (jump) {
    case CaretJump::LineStart:
        return MoveCaretTo(std::ranges::find_if(columns, onLine)->First(), false);
    case CaretJump::LineEnd:
        return MoveCaretTo(std::ranges::find_if(columns.rbegin(), columns.rend(), onLine)->First(), true);
    case CaretJump::NextField:
        if (row + 1 < here.m_texts.size())
            return MoveCaretTo(here.m_texts[row + 1], false);
        return column + 1 < columns.size() && MoveCaretTo(columns[column + 1].m_texts.front(), false);
    case CaretJump::PreviousField:
        if (row > 0)
            return MoveCaretTo(here.m_texts[row - 1], true);
        return column > 0 && MoveCaretTo(columns[column - 1].m_texts.back(), true);
    }
    return false;
}

QString COrganicObj::SelectedCharacters() const
{
    if (HasMarkedElements())
        return MarkedElementsAsText();
    const tOrganicNode* node = GetCurrentNode();
    if (node && node->IsHeatingMark())
        return HasTextSelection() ? QString(kHeatingMarkCharacter) : QString();
    return node ? m_edit.m_cursor.Selected(node->m_strText) : QString();
}

// A heating mark cannot be left marked, with no caret to show: the caret goes on after its sign, as a click beside
// the sign puts it. Parts marked whole leave the caret in the text where their drag began.
void COrganicObj::CollapseTextSelection()
{
    m_edit.m_nRangeEnd = -1;
    if (IsEditable() && Current().IsHeatingMark())
        return PlaceAfter(TopLevelIndexOf(m_edit.m_nCurNode));
    m_edit.m_cursor.Collapse();
}

// Within the text where the drag began, the mark runs to the character nearest to the pointer, or to that end of the
// text where the pointer has gone past it. A mark cannot reach from one text into another, so where the pointer has
// left that text, for a script, a sign or another run, the parts from there to the pointer are marked whole, up to the
// formula's ends. It depends only on where the pointer is, not on where the mouse was seen before.
void COrganicObj::DragTextSelection(Point pt)
{
    const tLayoutItem* item = Layout().Find(m_edit.m_nCurNode);
    if (!item || !IsEditable())
        return;
    const Point inLayout = pt - OriginIn(m_rcObj);
    const int element = ElementAt(inLayout);
    const bool inOwnColumn = inLayout.x >= item->m_frame.left && inLayout.x < item->m_frame.right;
    if (element == m_edit.m_nSeqPos && (inOwnColumn || GetNodes()[GetSequence()[element]].m_nKind == ORG_TEXT)) {
        m_edit.m_nRangeEnd = -1;
        if (!Current().IsHeatingMark())
            m_edit.m_cursor.m_nSelStart = NodeText(Current(), m_font.m_lf).IndexAt(inLayout.x - item->m_body.left);
        return;
    }
    m_edit.m_nRangeEnd = element;
}

std::pair<int, int> COrganicObj::MarkedElements() const
{
    return std::minmax(m_edit.m_nSeqPos, m_edit.m_nRangeEnd);
}

int COrganicObj::ElementAt(Point inLayout) const
{
    std::vector<tElementExtent> extents;
    int line = 0;
    for (int index = 0; index < std::ssize(GetSequence()); ++index) {
        std::optional<Rect> box;
        for (const NodeId id : GetNodes().Walk(GetSequence()[index])) {
            if (const tLayoutItem* item = Layout().Find(id))
                box = box ? box->United(item->m_frame) : item->m_frame;
        }
        if (box)
            extents.push_back({index, line, *box});
        if (GetNodes()[GetSequence()[index]].m_nKind == ORG_LINE_BREAK)
            ++line;
    }
    return ElementReached(extents, m_edit.m_nSeqPos, inLayout);
}

// As it reads from the left, where a lower script comes before the upper one beside it.
QString COrganicObj::MarkedElementsAsText() const
{
    const auto [low, high] = MarkedElements();
    QString text;
    for (int index = low; index <= high; ++index) {
        std::vector<const tLayoutItem*> items;
        for (const NodeId id : GetNodes().Walk(GetSequence()[index])) {
            if (const tLayoutItem* item = Layout().Find(id))
                items.push_back(item);
        }
        std::ranges::stable_sort(items, [](const tLayoutItem* a, const tLayoutItem* b) {
            return std::pair(a->m_frame.left, -a->m_frame.bottom) < std::pair(b->m_frame.left, -b->m_frame.bottom);
        });
        for (const tLayoutItem* item : items)
            text += AsCharacters(GetNodes()[item->m_nNode]);
    }
    return text;
}

std::optional<tCaret> COrganicObj::GetCaret() const
{
    if (!IsEditable() || m_edit.m_nCaretKind == ORG_CARET_NONE || GetCurrentNode()->IsHeatingMark() ||
        HasMarkedElements())
        return {};
    return CaretIn(m_edit.m_nCurNode, m_edit.m_cursor.m_nCaretPos);
}

std::optional<tCaret> COrganicObj::CaretIn(NodeId id, qsizetype index) const
{
    const tLayoutItem* item = Layout().Find(id);
    if (!item)
        return {};
    return NodeText(GetNodes()[id], m_font.m_lf)
        .CaretAt(OriginIn(m_rcObj) + item->m_body.TopLeft(), static_cast<int>(index));
}
