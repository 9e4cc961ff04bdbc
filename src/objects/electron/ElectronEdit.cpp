#include "objects/electron/ElectronFormulaObj.h"
#include "objects/formula/ReactionSigns.h"
#include "platform/TextMetrics.h"

namespace {

bool HasCaretPart(int part)
{
    return part == EFP_TEXT || part == EFP_NODE_CARET || part >= EFP_CONDITION;
}

} // namespace

int CaretPartOf(int kind)
{
    switch (kind) {
    case EN_CONDITION:
        return EFP_CONDITION;
    case EN_BRACKET_SCRIPT:
        return EFP_SCRIPT;
    case EN_VALENCE:
        return EFP_VALENCE;
    default:
        return EFP_TEXT;
    }
}

bool CElectronFormulaObj::IsOnContent(PointF pt) const
{
    const PointF inLayout = pt - PointF(Origin());
    return std::ranges::any_of(Layout().m_items,
                               [&](const tElectronItem& item) { return RectF(item.Box()).Contains(inLayout); });
}

// A click lands on the stop that the keys reach where it puts the caret.
void CElectronFormulaObj::SetCaretFromPoint(Point pt)
{
    SelectAt(pt);
    SettleCaret();
}

void CElectronFormulaObj::SelectAt(Point pt)
{
    m_edit = {.m_nRootSel = -1};
    const Point at = pt - Origin();
    const std::vector<tElectronItem>& items = Layout().m_items;
    const auto clickText = [&](const tElectronItem& item) {
        const tElectronNode& node = m_content[item.m_nNode];
        Select(item.m_nNode, CaretPartOf(node.m_nKind), NodeText(node, m_font.m_lf).IndexAt(at.x - item.m_nTextX));
    };
    const int halfA = TextMetrics(m_font.m_lf).Width(u"A") / 2;
    for (const tElectronItem& item : items) {
        if (!item.Box().Contains(at))
            continue;
        const tElectronNode& node = m_content[item.m_nNode];
        switch (node.m_nKind) {
        case EN_ATOM: {
            if (item.TextRect().Contains(at))
                return clickText(item);
            const Rect box = item.Box();
            const std::array<Rect, 4> strips{{
                {box.left, box.top, item.m_nTextX, box.bottom},
                {box.left, box.top, box.right, item.m_nTextY},
                {item.m_nTextX + item.m_nTextWidth, box.top, box.right, box.bottom},
                {box.left, item.m_nTextY + item.m_nTextHeight, box.right, box.bottom},
            }};
            for (const Side side : kAllSides) {
                if (node.m_nElectron[side] != kSideUnused && strips[side].Contains(at))
                    return Select(item.m_nNode, EFP_LEFT + int(side));
            }
            break;
        }
        case EN_TEXT:
        case EN_BRACKET_SCRIPT:
        case EN_VALENCE:
            return clickText(item);
        case EN_SIGN_EQUAL:
        case EN_SIGN_REVERSIBLE:
        case EN_SIGN_ARROW:
            return Select(item.m_nNode, EFP_SIGN);
        case EN_CONDITION:
            // A later item that is hit as well takes the click.
            clickText(item);
            break;
        case EN_BRACKET:
            if (node.IsLinked(SIDE_RIGHT) && at.x >= item.m_nX + halfA && at.x <= item.m_nX + item.m_nWidth - halfA)
                break;
            return Select(item.m_nNode, node.IsLinked(SIDE_RIGHT) ? EFP_NONE : EFP_NODE_CARET);
        case EN_VALENCE_BASE:
            if (node.IsLinked(SIDE_RIGHT))
                break;
            return Select(item.m_nNode, EFP_NODE_CARET);
        default:
            break;
        }
    }
    if (m_edit.m_nSelNode == kNoENode && !items.empty()) {
        const ENodeId last = items.back().m_nNode;
        Select(last, EFP_TEXT, m_content[last].m_strText.size());
    }
}

std::optional<tCaret> CElectronFormulaObj::GetCaret() const
{
    if (HasMarkedRoots())
        return {};
    const tElectronNode* node = Selected();
    const tElectronItem* item = node ? Layout().Find(m_edit.m_nSelNode) : nullptr;
    if (const std::optional place = TypingPlace())
        return CaretIn(place->m_nSelNode, place->m_cursor.m_nCaretPos);
    if (!item || !HasCaretPart(m_edit.m_nSelPart))
        return {};
    const Point text = Origin() + Point{item->m_nTextX, item->m_nTextY};
    if (node->HoldsContent()) {
        if (node->IsLinked(SIDE_RIGHT))
            return {};
        const TextMetrics metrics(m_font.m_lf);
        const int x = node->m_nKind == EN_BRACKET ? metrics.Width(u"A") / 2 : item->m_nTextWidth / 2;
        return tCaret{text + Point{x, 0}, metrics.Height()};
    }
    if (!IsTypedInto())
        return {};
    return CaretIn(m_edit.m_nSelNode, m_edit.m_cursor.m_nCaretPos);
}

std::optional<tCaret> CElectronFormulaObj::CaretIn(ENodeId id, qsizetype index) const
{
    const tElectronItem* item = Layout().Find(id);
    if (!item)
        return {};
    return NodeText(m_content[id], m_font.m_lf).CaretAt(Origin() + Point{item->m_nTextX, item->m_nTextY}, index);
}

// Left and Right go on into the text beside at the end of one, and pass over a stop that stands for the one where the
// caret is already; the one leads back the way that the other came, also onto an atom over or under the line. At the
// ends of the formula they do nothing, and the view moves the formula instead.
bool CElectronFormulaObj::MoveCaret(ArrowKey key)
{
    if (HasMarkedRoots() && (key == ArrowKey::Left || key == ArrowKey::Right)) {
        EndMarkAt(key);
        return true;
    }
    m_edit.m_nMarkEnd = -1;
    const tElectronEditState shown = m_edit;
    if (const std::optional place = TypingPlace())
        m_edit = *place;
    // The step goes on from the one of two stops drawn at one place that stands for both, so that it shows.
    SettleCaret();
    if (StepAlongTrail(
            m_trail, m_content, m_edit, key, [&] { return StepCaret(key); }, [this] { SettleCaret(); }))
        return true;
    m_edit = shown;
    return false;
}

bool CElectronFormulaObj::StepCaret(ArrowKey key)
{
    if (!IsTypedInto())
        return false;
    if (m_edit.m_cursor.Step(Selected()->m_strText, key))
        return true;
    // Along the line the caret passes over the atoms above and below it.
    std::vector<ENodeId> stops = CaretStops();
    if (!IsOffLine(m_edit.m_nSelNode))
        std::erase_if(stops, [this](ENodeId stop) { return IsOffLine(stop); });
    const auto at = std::ranges::find(stops, m_edit.m_nSelNode);
    const auto select = [this](ENodeId id, bool atEnd) {
        const tElectronNode& node = m_content[id];
        Select(id, CaretPartOf(node.m_nKind), atEnd ? node.m_strText.size() : 0);
        return true;
    };
    if (key == ArrowKey::Left && at != stops.end() && at != stops.begin())
        return select(*(at - 1), true);
    if (key == ArrowKey::Right && at != stops.end() && at + 1 != stops.end())
        return select(*(at + 1), false);
    return false;
}

// Where the last atom of a structure shows no electrons on its right, the end of its symbol is drawn where the empty
// text after the structure begins, and one place on the screen would be two stops that typing and Enter take
// differently. The empty text takes the caret: it is there to be typed into, and End goes there. Elsewhere the caret
// stands at the end of the text on the left, where typing it left the caret, also where an empty text follows a text
// or a part that takes no room.
void CElectronFormulaObj::SettleCaret()
{
    if (!IsTypedInto() || HasTextSelection() || IsOffLine(m_edit.m_nSelNode))
        return;
    std::vector<ENodeId> stops = CaretStops();
    std::erase_if(stops, [this](ENodeId stop) { return IsOffLine(stop); });
    const auto at = std::ranges::find(stops, m_edit.m_nSelNode);
    if (at == stops.end())
        return;
    const qsizetype caret = m_edit.m_cursor.m_nCaretPos;
    const qsizetype length = Selected()->m_strText.size();
    const std::optional<tCaret> drawn = CaretIn(m_edit.m_nSelNode, caret);
    if (caret == length) {
        if (const std::optional<ENodeId> after = EmptyTextDrawnAtEndOf(m_edit.m_nSelNode))
            return Select(*after, EFP_TEXT);
    }
    if (caret == 0 && at != stops.begin()) {
        const ENodeId previous = *(at - 1);
        if (length == 0 && EmptyTextDrawnAtEndOf(previous) == m_edit.m_nSelNode)
            return;
        const qsizetype end = m_content[previous].m_strText.size();
        if (CaretIn(previous, end) == drawn)
            Select(previous, CaretPartOf(m_content[previous].m_nKind), end);
    }
}

std::optional<ENodeId> CElectronFormulaObj::EmptyTextDrawnAtEndOf(ENodeId id) const
{
    if (m_content[id].m_nKind != EN_ATOM || IsOffLine(id))
        return {};
    std::vector<ENodeId> stops = CaretStops();
    std::erase_if(stops, [this](ENodeId stop) { return IsOffLine(stop); });
    const auto at = std::ranges::find(stops, id);
    if (at == stops.end() || at + 1 == stops.end())
        return {};
    const ENodeId next = *(at + 1);
    if (m_content[next].m_nKind != EN_TEXT || !m_content[next].m_strText.isEmpty() ||
        CaretIn(next, 0) != CaretIn(id, m_content[id].m_strText.size()))
        return {};
    return next;
}

// Home and End reach the ends of the line, not only of the text in which the caret stands.
bool CElectronFormulaObj::JumpCaret(CaretJump jump)
{
    if (jump != CaretJump::LineStart && jump != CaretJump::LineEnd)
        return false;
    const tElectronEditState shown = m_edit;
    if (const std::optional place = TypingPlace())
        m_edit = *place;
    const std::vector<ENodeId> stops = CaretStops();
    const auto lineOf = [this](ENodeId id) {
        const auto& roots = m_content.m_arrRoot;
        return std::count_if(roots.begin(), roots.begin() + m_content.RootIndexOf(id),
                             [this](ENodeId root) { return m_content[root].m_nKind == EN_LINE_BREAK; });
    };
    if (!IsTypedInto() || std::ranges::find(stops, m_edit.m_nSelNode) == stops.end()) {
        m_edit = shown;
        return false;
    }
    const auto line = lineOf(m_edit.m_nSelNode);
    const auto onLine = [&](ENodeId id) { return lineOf(id) == line; };
    const bool atEnd = jump == CaretJump::LineEnd;
    const ENodeId target =
        atEnd ? *std::ranges::find_if(stops.rbegin(), stops.rend(), onLine) : *std::ranges::find_if(stops, onLine);
    const tElectronNode& node = m_content[target];
    Select(target, CaretPartOf(node.m_nKind), atEnd ? node.m_strText.size() : 0);
    SettleCaret();
    return m_edit != shown;
}

// A press where two texts meet lands on the stop that stands for both; a drag from there goes into either.
void CElectronFormulaObj::AnchorDragIn(Point at)
{
    const tElectronItem* item = Layout().Find(m_edit.m_nSelNode);
    if (!item || item->Box().Contains(at))
        return;
    const std::optional<tCaret> anchor = CaretIn(m_edit.m_nSelNode, m_edit.m_cursor.m_nCaretPos);
    for (const ENodeId stop : CaretStops()) {
        const tElectronItem* other = Layout().Find(stop);
        if (stop == m_edit.m_nSelNode || !other->Box().Contains(at))
            continue;
        const tElectronNode& node = m_content[stop];
        for (const qsizetype edge : {qsizetype(0), node.m_strText.size()}) {
            if (CaretIn(stop, edge) == anchor)
                return Select(stop, CaretPartOf(node.m_nKind), edge);
        }
    }
}

QString CElectronFormulaObj::SelectedCharacters() const
{
    if (HasMarkedRoots())
        return MarkedRootsAsText();
    const tElectronNode* node = Selected();
    return node ? m_edit.m_cursor.Selected(node->m_strText) : QString();
}

void CElectronFormulaObj::CollapseTextSelection()
{
    m_edit.m_nMarkEnd = -1;
    m_edit.m_cursor.Collapse();
}

// Within the text where the drag began, the mark runs to the character nearest to the pointer, or to that end of the
// text where the pointer has gone past it; where the pointer has left that text for another atom, a sign or another
// text, the roots from there to the pointer are marked whole, up to the formula's ends. It depends only on where the
// pointer is, not on where the mouse was seen before.
void CElectronFormulaObj::DragTextSelection(Point pt)
{
    const Point at = pt - Origin();
    if (IsTypedInto() && !HasTextSelection())
        AnchorDragIn(at);
    const tElectronItem* item = IsTypedInto() ? Layout().Find(m_edit.m_nSelNode) : nullptr;
    const int own = CurrentRoot();
    if (!item || own < 0)
        return;
    const int root = RootAt(at);
    const bool inOwnColumn = at.x >= item->m_nX && at.x < item->m_nX + item->m_nWidth;
    if (root == own && (inOwnColumn || m_content.m_arrRoot[own] == m_edit.m_nSelNode)) {
        m_edit.m_nMarkEnd = -1;
        m_edit.m_cursor.m_nSelStart = NodeText(*Selected(), m_font.m_lf).IndexAt(at.x - item->m_nTextX);
        // A drag that has come back to where it began leaves the caret on the stop that a click there gives.
        SettleCaret();
        return;
    }
    m_edit.m_nMarkEnd = root;
}

// At the first stop on the line that stands in the mark, or else the last one before it; at the last one in it, or
// else the first one after it.
void CElectronFormulaObj::EndMarkAt(ArrowKey key)
{
    const auto [low, high] = MarkedRoots();
    m_edit.m_nMarkEnd = -1;
    std::vector<ENodeId> stops = CaretStops();
    std::erase_if(stops, [this](ENodeId stop) { return IsOffLine(stop); });
    const auto rootOf = [this](ENodeId stop) { return m_content.RootIndexOf(stop); };
    const auto before = std::ranges::find_if(stops, [&](ENodeId stop) { return rootOf(stop) >= low; });
    const auto after = std::ranges::find_if(stops, [&](ENodeId stop) { return rootOf(stop) > high; });
    const auto selectAt = [this](ENodeId stop, bool atEnd) {
        const tElectronNode& node = m_content[stop];
        Select(stop, CaretPartOf(node.m_nKind), atEnd ? node.m_strText.size() : 0);
    };
    if (key == ArrowKey::Left && before != after)
        selectAt(*before, false);
    else if (key == ArrowKey::Left && before != stops.begin())
        selectAt(*(before - 1), true);
    else if (key == ArrowKey::Right && before != after)
        selectAt(*(after - 1), true);
    else if (key == ArrowKey::Right && after != stops.end())
        selectAt(*after, false);
    SettleCaret();
}

bool CElectronFormulaObj::HasMarkedRoots() const
{
    return m_edit.m_nMarkEnd >= 0 && m_edit.m_nMarkEnd < std::ssize(m_content.m_arrRoot) && CurrentRoot() >= 0;
}

std::pair<int, int> CElectronFormulaObj::MarkedRoots() const
{
    return std::minmax(CurrentRoot(), m_edit.m_nMarkEnd);
}

int CElectronFormulaObj::RootAt(Point inLayout) const
{
    const std::vector<ENodeId>& roots = m_content.m_arrRoot;
    const std::vector<Rect>& extents = Layout().m_extents;
    std::vector<tElementExtent> placed;
    int line = 0;
    for (int root = 0; root < std::min(std::ssize(roots), std::ssize(extents)); ++root) {
        placed.push_back({root, line, extents[root]});
        if (m_content[roots[root]].m_nKind == EN_LINE_BREAK)
            ++line;
    }
    return ElementReached(placed, CurrentRoot(), inLayout);
}

QString CElectronFormulaObj::MarkedRootsAsText() const
{
    constexpr std::pair<int, char16_t> kShownAs[]{
        {EN_SIGN_EQUAL, u'='}, {EN_SIGN_REVERSIBLE, u'⇌'}, {EN_SIGN_ARROW, u'→'},
        {EN_UP_ARROW, u'↑'},   {EN_DOWN_ARROW, u'↓'},      {EN_LINE_BREAK, u'\n'},
    };
    const auto [low, high] = MarkedRoots();
    QString text;
    for (int root = low; root <= high; ++root) {
        std::vector<std::pair<std::pair<int, int>, QString>> pieces;
        for (const ENodeId id : m_content.Walk(m_content.m_arrRoot[root])) {
            const tElectronItem* item = Layout().Find(id);
            if (!item)
                continue;
            const tElectronNode& node = m_content[id];
            const Rect box = item->Box();
            const auto shown = std::ranges::find(kShownAs, node.m_nKind, &std::pair<int, char16_t>::first);
            if (node.m_nKind == EN_BRACKET) {
                pieces.push_back({{box.left, 0}, u"["_s});
                pieces.push_back({{box.right, 0}, u"]"_s});
            } else if (node.m_nKind == EN_CONDITION && node.m_nValue == kHeatingCondition) {
                pieces.push_back({{box.left, -box.bottom}, QString(kHeatingMarkCharacter)});
            } else if (shown != std::ranges::end(kShownAs)) {
                pieces.push_back({{box.left, -box.bottom}, QString(QChar(shown->second))});
            } else if (node.m_nKind != EN_VALENCE_BASE) {
                pieces.push_back({{item->m_nTextX, -box.bottom}, node.m_strText});
            }
        }
        std::ranges::stable_sort(pieces, {}, &std::pair<std::pair<int, int>, QString>::first);
        for (const auto& [place, piece] : pieces)
            text += piece;
    }
    return text;
}

void CElectronFormulaObj::ReplaceMarkedRoots(ElectronCommand kind, const QString& text)
{
    const auto [low, high] = MarkedRoots();
    Edit(kind, [&] {
        std::vector<ENodeId>& roots = m_content.m_arrRoot;
        roots.erase(roots.begin() + low, roots.begin() + high + 1);
        const auto isText = [&](int at) {
            return at >= 0 && at < std::ssize(roots) && m_content[roots[at]].m_nKind == EN_TEXT;
        };
        int at = low;
        QString joined = text;
        qsizetype caret = text.size();
        if (isText(at - 1)) {
            --at;
            joined.prepend(m_content[roots[at]].m_strText);
            caret = joined.size();
            roots.erase(roots.begin() + at);
        }
        if (isText(at)) {
            joined += m_content[roots[at]].m_strText;
            roots.erase(roots.begin() + at);
        }
        const ENodeId joinedText = m_content.Add({.m_nKind = EN_TEXT, .m_strText = joined});
        roots.insert(roots.begin() + at, joinedText);
        Select(joinedText, EFP_TEXT, caret);
    });
}

namespace {

bool TakesCaret(int kind)
{
    return kind == EN_ATOM || kind == EN_TEXT || kind == EN_CONDITION || kind == EN_BRACKET_SCRIPT ||
           kind == EN_VALENCE;
}

// The texts that hang on a sign, a bracket or a base.
bool IsBox(int kind)
{
    return kind == EN_CONDITION || kind == EN_BRACKET_SCRIPT || kind == EN_VALENCE;
}

bool IsTakenWhole(const tElectronNode& node)
{
    return node.IsSign() || node.m_nKind == EN_DOWN_ARROW || node.m_nKind == EN_UP_ARROW ||
           node.m_nKind == EN_LINE_BREAK;
}

} // namespace

std::optional<CElectronFormulaObj::tReach> CElectronFormulaObj::ReachBesideCaret(ArrowKey side) const
{
    // Beside an atom off the line stands nothing that a key could take with the same meaning.
    if (!IsTypedInto() || HasTextSelection() || IsBox(Selected()->m_nKind) || IsOffLine(m_edit.m_nSelNode))
        return {};
    const bool before = side == ArrowKey::Left;
    if (m_edit.m_cursor.m_nCaretPos != (before ? 0 : Selected()->m_strText.size()))
        return {};
    const std::vector<ENodeId> stops = CaretStops();
    const auto at = std::ranges::find(stops, m_edit.m_nSelNode);
    if (at == stops.end())
        return {};
    const int step = before ? -1 : 1;
    const int root = m_content.RootIndexOf(m_edit.m_nSelNode);
    const auto shownIn = [&](int inRoot) -> std::optional<tReach> {
        const auto nth = [&](std::ptrdiff_t index) { return stops[static_cast<size_t>(index)]; };
        for (auto index = at - stops.begin() + step; index >= 0 && index < std::ssize(stops); index += step) {
            const ENodeId text = nth(index);
            if (m_content.RootIndexOf(text) == inRoot && !m_content[text].m_strText.isEmpty() &&
                !IsBox(m_content[text].m_nKind) && !IsOffLine(text))
                return tReach{.m_nText = text};
        }
        return {};
    };
    // Across the edge of the atom's symbol, to the next one in its structure. A charge or a valence stands over the
    // line, as a box of its own, which the keys at its edge do not leave either.
    if (const std::optional inTree = shownIn(root))
        return inTree;
    const std::vector<ENodeId>& roots = m_content.m_arrRoot;
    for (int index = root + step; index >= 0 && index < std::ssize(roots); index += step) {
        if (IsTakenWhole(m_content[roots[index]]))
            return tReach{.m_nRoot = index};
        if (const std::optional inRoot = shownIn(index))
            return inRoot;
    }
    return {};
}

void CElectronFormulaObj::Take(const tReach& reach, ArrowKey side)
{
    if (!reach.m_nRoot) {
        Edit(EFCMD_DELETE_TEXT, [&] {
            const tElectronEditState caret = m_edit;
            RemoveEdgeCharacter(m_content[reach.m_nText].m_strText, side);
            if (DropIfEmptied(reach.m_nText))
                Select(caret.m_nSelNode, caret.m_nSelPart, caret.m_cursor.m_nCaretPos);
        });
        return;
    }
    Edit(EFCMD_REMOVE_NODES, [&] {
        auto& roots = m_content.m_arrRoot;
        roots.erase(roots.begin() + *reach.m_nRoot);
        Select(m_edit.m_nSelNode, m_edit.m_nSelPart, m_edit.m_cursor.m_nCaretPos);
    });
}

bool CElectronFormulaObj::HasMoreAfterCaret() const
{
    const tElectronNode* node = Selected();
    if (!node)
        return false;
    if (IsTypedInto() && !IsBlankText(node->m_strText.mid(m_edit.m_cursor.High())))
        return true;
    const int root = m_content.RootIndexOf(m_edit.m_nSelNode);
    const std::vector<ENodeId> stops = CaretStops();
    if (const auto at = std::ranges::find(stops, m_edit.m_nSelNode); at != stops.end()) {
        if (std::any_of(at + 1, stops.end(), [&](ENodeId id) {
                return m_content.RootIndexOf(id) == root && !IsBlankText(m_content[id].m_strText);
            }))
            return true;
    }
    const std::vector<ENodeId>& roots = m_content.m_arrRoot;
    return std::any_of(roots.begin() + std::min<std::ptrdiff_t>(root + 1, std::ssize(roots)), roots.end(),
                       [this](ENodeId id) {
                           const tElectronNode& after = m_content[id];
                           return after.m_nKind != EN_TEXT || !IsBlankText(after.m_strText);
                       });
}

// The roots in turn; within a tree from left to right, and where texts stand over one another, from the top down.
std::vector<ENodeId> CElectronFormulaObj::CaretStops() const
{
    const tElectronLayout& layout = Layout();
    std::vector<ENodeId> stops;
    for (const ENodeId root : m_content.m_arrRoot) {
        std::vector<const tElectronItem*> texts;
        for (const ENodeId id : m_content.Walk(root)) {
            if (const tElectronItem* item = layout.Find(id); item && TakesCaret(m_content[id].m_nKind))
                texts.push_back(item);
        }
        std::ranges::stable_sort(texts, {}, [](const tElectronItem* item) {
            return std::pair(item->m_nTextX + item->m_nTextWidth / 2, item->m_nTextY);
        });
        std::ranges::transform(texts, std::back_inserter(stops), &tElectronItem::m_nNode);
    }
    return stops;
}

bool CElectronFormulaObj::IsOffLine(ENodeId id) const
{
    const int root = m_content.RootIndexOf(id);
    if (root < 0)
        return false;
    const std::vector<ENodeId> tree = m_content.Walk(m_content.m_arrRoot[root]);
    for (auto node = tree.begin(); node != tree.end(); ++node) {
        if (m_content[*node].m_nKind != EN_ATOM)
            continue;
        for (const Side side : {SIDE_TOP, SIDE_BOTTOM}) {
            // A link back to where the walk came from leads to an earlier node.
            const ENodeId hung = m_content[*node].m_nLink[side];
            if (hung == kNoENode || std::find(tree.begin(), node, hung) != node || m_content[hung].m_nKind != EN_ATOM)
                continue;
            if (std::ranges::count(m_content.Walk(hung, *node), id) != 0)
                return true;
        }
    }
    return false;
}

bool CElectronFormulaObj::ShowsNothing() const
{
    return std::ranges::all_of(m_content.m_arrRoot, [this](ENodeId root) {
        return m_content[root].m_nKind == EN_TEXT && IsBlankText(m_content[root].m_strText);
    });
}

bool CElectronFormulaObj::IsEmptiedPart() const
{
    const bool part = (SelectedIs({EN_ATOM}) && m_edit.m_nSelPart == EFP_TEXT) || SelectedIs({EN_BRACKET_SCRIPT});
    if (!part || !Selected()->m_strText.isEmpty())
        return false;
    return std::ranges::count_if(kAllSides, [this](Side side) { return Selected()->IsLinked(side); }) <= 1;
}

bool CElectronFormulaObj::IsEmptyTextAfterStructure() const
{
    if (!SelectedIs({EN_TEXT}) || !Selected()->m_strText.isEmpty())
        return false;
    const auto& roots = m_content.m_arrRoot;
    const auto at = std::ranges::find(roots, m_edit.m_nSelNode);
    return at != roots.end() && at != roots.begin() && m_content[*(at - 1)].m_nKind != EN_TEXT;
}

bool CElectronFormulaObj::CanInputChar(QChar character) const
{
    // Roots marked whole give way to what is typed, or go with Backspace.
    if (HasMarkedRoots())
        return character == kBackspace || character >= u' ';
    if (!IsTypedInto())
        return TypingPlace().has_value();
    switch (character.unicode()) {
    case kEscape:
        return !Selected()->m_strText.isEmpty();
    case kEnter:
        return true;
    case kBackspace:
        return m_edit.m_cursor.HasSelection() || m_edit.m_cursor.m_nCaretPos > 0 || IsEmptyTextAfterStructure() ||
               IsEmptiedPart() || ReachBesideCaret(ArrowKey::Left);
    default:
        return character.unicode() >= u' ';
    }
}

void CElectronFormulaObj::InputChar(QChar character)
{
    if (HasMarkedRoots()) {
        if (CanInputChar(character))
            ReplaceMarkedRoots(character == kBackspace ? EFCMD_REMOVE_NODES : EFCMD_INSERT_TEXT,
                               character == kBackspace ? QString() : QString(character));
        return;
    }
    // The caret shows at the typing place, so every key acts there, as after a click at that place.
    if (const std::optional place = TypingPlace()) {
        const tElectronEditState shown = std::exchange(m_edit, *place);
        if (!CanInputChar(character)) {
            m_edit = shown;
            return;
        }
    } else if (!CanInputChar(character)) {
        return;
    }
    switch (character.unicode()) {
    case kBackspace:
        return Backspace();
    case kEscape:
        Edit(EFCMD_DELETE_TEXT, [this] {
            SelectedNode().m_strText.clear();
            m_edit.m_cursor = {};
        });
        return;
    case kEnter:
        Edit(EFCMD_INSERT_NODE, [this] { BreakLine(); });
        return;
    default:
        InsertText(QString(character));
    }
}

bool CElectronFormulaObj::InsertText(const QString& text)
{
    if (HasMarkedRoots()) {
        ReplaceMarkedRoots(EFCMD_INSERT_TEXT, text);
        return true;
    }
    const std::optional place = TypingPlace();
    if (!IsTypedInto() && !place && !SelectedIs({EN_BRACKET}))
        return false;
    return Edit(EFCMD_INSERT_TEXT, [&] {
        if (place)
            m_edit = *place;
        m_edit.m_cursor.Replace(SelectedNode().m_strText, text);
    });
}

// Where the line can break, inside a text of its own; in a structure, whose atoms and brackets hold together, after
// it.
void CElectronFormulaObj::BreakLine()
{
    auto& roots = m_content.m_arrRoot;
    const int root = CurrentRoot();
    const bool inText = SelectedIs({EN_TEXT}) && root >= 0 && roots[root] == m_edit.m_nSelNode;
    // The empty text that follows a structure begins the new line.
    if (const auto next = root + 1; !inText && next < std::ssize(roots) && m_content[roots[next]].m_nKind == EN_TEXT &&
                                    m_content[roots[next]].m_strText.isEmpty()) {
        roots.insert(roots.begin() + next, m_content.Add({.m_nKind = EN_LINE_BREAK, .m_strText = u"R"_s}));
        return Select(roots[next + 1], EFP_TEXT);
    }
    const ENodeId text = m_content.Add({});
    if (inText) {
        const tTextCursor cursor = m_edit.m_cursor;
        QString& before = SelectedNode().m_strText;
        m_content[text].m_strText = before.mid(cursor.High());
        before.truncate(cursor.Low());
    }
    roots.insert(roots.begin() + root + 1, m_content.Add({.m_nKind = EN_LINE_BREAK, .m_strText = u"R"_s}));
    roots.insert(roots.begin() + root + 2, text);
    Select(text, EFP_TEXT);
}

// At the edge of a text the key takes the nearest character before it, also out of the structure that an empty text
// follows. A structure that shows no text goes whole.
void CElectronFormulaObj::Backspace()
{
    if (m_edit.m_cursor.HasSelection() || m_edit.m_cursor.m_nCaretPos > 0) {
        Edit(EFCMD_DELETE_TEXT, [this] {
            m_edit.m_cursor.Backspace(SelectedNode().m_strText);
            DropEmptiedAtCaret();
        });
        return;
    }
    if (IsEmptiedPart()) {
        DeleteEmptiedPart();
        return;
    }
    if (const std::optional reach = ReachBesideCaret(ArrowKey::Left)) {
        Take(*reach, ArrowKey::Left);
        return;
    }
    if (!IsEmptyTextAfterStructure())
        return;
    Edit(EFCMD_REMOVE_NODES, [this] {
        auto& roots = m_content.m_arrRoot;
        roots.erase(std::ranges::find(roots, m_edit.m_nSelNode) - 1);
        Select(m_edit.m_nSelNode, m_edit.m_nSelPart);
    });
}

InnerDeletion CElectronFormulaObj::DeleteInner()
{
    auto& roots = m_content.m_arrRoot;
    if (roots.empty())
        return InnerDeletion::Nothing;
    if (HasMarkedRoots()) {
        ReplaceMarkedRoots(EFCMD_REMOVE_NODES, {});
        return InnerDeletion::Deleted;
    }
    // Emptied, a formula keeps the caret that shows in it against the key.
    if (ShowsNothing())
        return IsTypedInto() || TypingPlace() ? InnerDeletion::NothingAtCaret : InnerDeletion::Nothing;
    // The caret shows at the typing place, so the key acts there, as after a click at that place. From a selected
    // side it goes no further than the atom's own symbol.
    const tElectronEditState shown = m_edit;
    const bool onSide = SelectedSide().has_value();
    if (const std::optional place = TypingPlace())
        m_edit = *place;
    if (IsEmptiedPart()) {
        if (DeleteEmptiedPart())
            return InnerDeletion::Deleted;
    } else if (IsTypedInto()) {
        tTextCursor cursor = m_edit.m_cursor;
        if (cursor.HasSelection() || cursor.Step(Selected()->m_strText, ArrowKey::Right)) {
            Edit(EFCMD_DELETE_TEXT, [&] {
                m_edit.m_cursor = cursor;
                m_edit.m_cursor.Backspace(SelectedNode().m_strText);
                DropEmptiedAtCaret();
            });
            return InnerDeletion::Deleted;
        }
        if (const std::optional reach = onSide ? std::nullopt : ReachBesideCaret(ArrowKey::Right)) {
            Take(*reach, ArrowKey::Right);
            return InnerDeletion::Deleted;
        }
    }
    if (IsTypedInto()) {
        const bool more = !onSide && HasMoreAfterCaret();
        m_edit = shown;
        return more ? InnerDeletion::NothingInside : InnerDeletion::NothingAtCaret;
    }
    if (Selected())
        return DeleteNode() ? InnerDeletion::Deleted : InnerDeletion::Nothing;

    const int count = static_cast<int>(roots.size());
    const int low = std::min(m_edit.m_nRootSel, m_edit.m_nRootSelEnd);
    const int high = std::max(m_edit.m_nRootSel, m_edit.m_nRootSelEnd);
    if (low < 0 || high > count || low == high)
        return InnerDeletion::Nothing;
    const bool removed = Edit(EFCMD_REMOVE_NODES, [&] {
        roots.erase(roots.begin() + low, roots.begin() + high);
        m_edit = {.m_nRootSel = low, .m_nRootSelEnd = low};
    });
    return removed ? InnerDeletion::Deleted : InnerDeletion::Nothing;
}

bool CElectronFormulaObj::DeleteEmptiedPart()
{
    return Edit(EFCMD_DETACH_NODE, [this] { DropEmptiedAtCaret(); });
}

bool CElectronFormulaObj::DeleteNode(const std::function<void()>& then)
{
    const ENodeId id = m_edit.m_nSelNode;
    if (std::ranges::count_if(kAllSides, [&](Side side) { return m_content[id].IsLinked(side); }) > 1)
        return false;
    return Edit(EFCMD_DETACH_NODE, [&] {
        TakeOut(id);
        if (then)
            then();
    });
}

// A node with one neighbour leaves it in its place; a bracket or base goes with its one script.
bool CElectronFormulaObj::TakeOut(ENodeId id)
{
    const tElectronNode& node = m_content[id];
    std::vector<Side> linked;
    for (const Side side : kAllSides) {
        if (node.IsLinked(side))
            linked.push_back(side);
    }
    if (linked.size() > 1)
        return false;
    if (linked.empty() || (node.HoldsContent() && linked.front() != SIDE_RIGHT)) {
        Unhang(id, kNoENode);
        m_edit = {.m_nRootSel = std::clamp(m_edit.m_nRootSel, 0, int(m_content.m_arrRoot.size()) - 1)};
        m_edit.m_nRootSelEnd = m_edit.m_nRootSel;
        return true;
    }
    const Side side = linked.front();
    const ENodeId neighbour = m_content[id].m_nLink[side];
    if (m_content[neighbour].m_nLink[Facing(side)] == id)
        m_content[neighbour].m_nLink[Facing(side)] = kNoENode;
    m_content[id].m_nLink[side] = kNoENode;
    Unhang(id, neighbour);
    Select(neighbour, EFP_NONE);
    return true;
}

bool CElectronFormulaObj::DropIfEmptied(ENodeId id)
{
    const tElectronNode& node = m_content[id];
    if (!node.m_strText.isEmpty() || (node.m_nKind != EN_ATOM && node.m_nKind != EN_BRACKET_SCRIPT))
        return false;
    return TakeOut(id);
}

void CElectronFormulaObj::DropEmptiedAtCaret()
{
    const ENodeId id = m_edit.m_nSelNode;
    const tElectronNode& node = m_content[id];
    if (!node.m_strText.isEmpty() || (node.m_nKind != EN_ATOM && node.m_nKind != EN_BRACKET_SCRIPT))
        return;
    // Off the line, the caret goes back to the end of the atom that it stood on; on the line, to the text beside.
    const bool offLine = IsOffLine(id);
    std::vector<ENodeId> stops = CaretStops();
    std::erase_if(stops, [&](ENodeId stop) { return stop != id && (offLine || IsOffLine(stop)); });
    const auto at = std::ranges::find(stops, id);
    const ENodeId before = at != stops.end() && at != stops.begin() ? *(at - 1) : kNoENode;
    const ENodeId after = at != stops.end() && at + 1 != stops.end() ? *(at + 1) : kNoENode;
    if (!DropIfEmptied(id))
        return;
    if (offLine && Selected())
        Select(m_edit.m_nSelNode, EFP_TEXT, Selected()->m_strText.size());
    else if (before != kNoENode)
        Select(before, CaretPartOf(m_content[before].m_nKind), m_content[before].m_strText.size());
    else if (after != kNoENode)
        Select(after, CaretPartOf(m_content[after].m_nKind));
}

// Takes the node out of its root entry, or out of the node that holds it without a link back (a bracket, a base, or
// an atom put in front of their content), putting the replacement there.
void CElectronFormulaObj::Unhang(ENodeId id, ENodeId replacement)
{
    auto& roots = m_content.m_arrRoot;
    if (const auto entry = std::ranges::find(roots, id); entry != roots.end()) {
        if (replacement == kNoENode)
            roots.erase(entry);
        else
            *entry = replacement;
        return;
    }
    for (tElectronNode& holder : m_content.m_nodes)
        std::ranges::replace(holder.m_nLink, id, replacement);
}
