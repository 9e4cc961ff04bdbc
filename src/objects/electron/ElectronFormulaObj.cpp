#include "objects/electron/ElectronFormulaObj.h"

#include "objects/core/Paint.h"

namespace {

// The view's font record replaces it.
constexpr ColorRef kNewTextColor{255};
constexpr float kSpareRoom = 10;
// Beyond the frame and the content, for the handles.
constexpr int kInvalidMargin = 10;
// The sizes and gaps of marks that a formula can hold, far beyond what the property page offers.
constexpr int kMostElectronSize = 10'000;

std::array<int*, 4> SizesOf(tElectronStyleProp& style)
{
    return {&style.m_nElectronSize, &style.m_nElectronGap, &style.m_nTextGap, &style.m_nLayerGap};
}

} // namespace

CElectronFormulaObj::CElectronFormulaObj() : CFormulaObj(LABOBJ_ELECTRONFORMULA)
{
    m_font.m_clrText = kNewTextColor;
    m_content.m_arrRoot.push_back(m_content.Add({}));
    Select(m_content.m_arrRoot.front(), EFP_NODE_CARET);
}

CElectronFormulaObj::CElectronFormulaObj(const CElectronFormulaObj& other)
    : CFormulaObj(other), LineStyled(other), FillStyled(other), m_style(other.m_style),
      m_content(other.m_content), m_edit{.m_nSelNode = other.m_edit.m_nSelNode, .m_nRootSel = other.m_edit.m_nRootSel}
{}

void CElectronFormulaObj::Serialize(CArchive& ar)
{
    CLabBaseObj::Serialize(ar);
    SerializeBorderAndFont(ar);
    SerializeFillStyle(m_style.m_DotFill, ar);
    SerializeLineStyle(m_style.m_CrossLine, ar);
    ar.Fields(m_style.m_nElectronSize, m_style.m_nElectronGap, m_style.m_nTextGap, m_style.m_nLayerGap,
              m_style.m_nApplyScope);
    for (const int* size : SizesOf(m_style))
        ar.Require(std::abs(*size) <= kMostElectronSize);
    if (ar.IsStoring())
        return m_content.Serialize(ar);

    m_content = {};
    m_content.Serialize(ar);
    // A formula always has a place to type into.
    if (m_content.m_arrRoot.empty())
        m_content.m_arrRoot.push_back(m_content.Add({}));
    m_edit = {};
    // What is typed into a formula that nobody has edited since it was opened goes at the end of its last text.
    const std::vector<ENodeId> stops = CaretStops();
    if (stops.empty())
        return Select(m_content.m_arrRoot.back(), EFP_NODE_CARET);
    const tElectronNode& last = m_content[stops.back()];
    Select(stops.back(), CaretPartOf(last.m_nKind), last.m_strText.size());
}

bool CElectronFormulaObj::Edit(ElectronCommand kind, const std::function<void()>& change)
{
    Snapshot before(m_content, m_rcObj, m_ptRotateCenter);
    tElectronEditState place = m_edit;
    place.m_cursor = place.m_cursor.Ordered();
    // Roots marked whole may stand elsewhere after the change.
    m_edit.m_nMarkEnd = -1;
    change();
    if (!before.Differs()) {
        if (m_edit.m_nSelNode == place.m_nSelNode && m_edit.m_nMarkEnd < 0)
            m_edit.m_nMarkEnd = place.m_nMarkEnd;
        return false;
    }
    // Past the border, by which the formula is dragged, so that the last text can still be clicked.
    GrowFrame(kSpareRoom);
    Push(kind, std::move(before).WithPlace(m_edit, place));
    return true;
}

const tElectronLayout& CElectronFormulaObj::Layout() const
{
    return m_cache.Get(m_content, m_style, m_font.m_lf, LayOutElectrons);
}

RectF CElectronFormulaObj::GetBounds() const
{
    return RectF(Layout().m_content.Translated(Origin()));
}

Rect CElectronFormulaObj::GetInvalidRect() const
{
    // Marks are not clipped to their bands: they may stand out of the content by a mark or two, and along their side
    // by the gap between them.
    const int reach = kInvalidMargin + 2 * std::max(m_style.m_nElectronSize, 0) + std::max(m_style.m_nElectronGap, 0) +
                      WideLineReach(m_style.m_CrossLine);
    // Inflated first: a frame without width is empty, and a union would give it up for the letters.
    const Rect area = GetBounds().United(m_rcObj).Truncated().Inflated(reach);
    const Rect ink = Layout().m_ink;
    return ink.IsEmpty() ? area : area.United(ink.Translated(Origin()).Inflated(reach));
}

const tElectronNode* CElectronFormulaObj::Selected() const
{
    return m_edit.m_nSelNode == kNoENode ? nullptr : &m_content[m_edit.m_nSelNode];
}

std::optional<Side> CElectronFormulaObj::SelectedSide() const
{
    if (!Selected() || m_edit.m_nSelPart < EFP_LEFT || m_edit.m_nSelPart > EFP_BOTTOM)
        return {};
    return Side(m_edit.m_nSelPart - EFP_LEFT);
}

bool CElectronFormulaObj::SelectedIs(std::initializer_list<int> kinds) const
{
    const tElectronNode* node = Selected();
    return node && std::ranges::count(kinds, node->m_nKind) != 0;
}

bool CElectronFormulaObj::IsTypedInto() const
{
    if (SelectedIs({EN_ATOM}))
        return m_edit.m_nSelPart == EFP_TEXT;
    return SelectedIs({EN_TEXT, EN_CONDITION, EN_BRACKET_SCRIPT, EN_VALENCE});
}

std::optional<tElectronEditState> CElectronFormulaObj::TypingPlace() const
{
    const tElectronNode* node = Selected();
    if (!node || IsTypedInto())
        return {};
    tElectronEditState place = m_edit;
    if (node->m_nKind == EN_ATOM && SelectedSide()) {
        // Where the end of the symbol is drawn where the empty text after its structure begins, that text takes the
        // typing, as it takes the caret there (SettleCaret).
        if (const std::optional<ENodeId> after = EmptyTextDrawnAtEndOf(m_edit.m_nSelNode))
            return tElectronEditState{.m_nSelNode = *after,
                                      .m_nSelPart = CaretPartOf(EN_TEXT),
                                      .m_nRootSel = m_content.RootIndexOf(*after),
                                      .m_nRootSelEnd = m_content.RootIndexOf(*after)};
        place.m_nSelPart = EFP_TEXT;
        place.m_cursor = tTextCursor::At(node->m_strText.size());
        return place;
    }
    // An empty bracket or base takes the caret itself.
    if (m_edit.m_nSelPart != EFP_NODE_CARET || (node->HoldsContent() && !node->IsLinked(SIDE_RIGHT)))
        return {};
    const auto& roots = m_content.m_arrRoot;
    const auto root = std::ranges::find(roots, m_edit.m_nSelNode);
    if (root == roots.end() || root + 1 == roots.end() || m_content[*(root + 1)].m_nKind != EN_TEXT)
        return {};
    place.m_nSelNode = *(root + 1);
    place.m_nSelPart = CaretPartOf(EN_TEXT);
    place.m_cursor = tTextCursor::At(0);
    place.m_nRootSel = place.m_nRootSelEnd = static_cast<int>(root + 1 - roots.begin());
    return place;
}

void CElectronFormulaObj::Select(ENodeId id, int part, qsizetype caret)
{
    m_edit.m_nSelNode = id;
    m_edit.m_nSelPart = id == kNoENode ? EFP_NONE : part;
    m_edit.m_nMarkEnd = -1;
    m_edit.m_cursor = tTextCursor::At(id == kNoENode ? 0 : std::min(caret, m_content[id].m_strText.size()));
    if (const int root = id == kNoENode ? -1 : m_content.RootIndexOf(id); root >= 0)
        m_edit.m_nRootSel = m_edit.m_nRootSelEnd = root;
}

void CElectronFormulaObj::KeepPlaceOf(ENodeId id, const std::function<void()>& change)
{
    const auto placeOf = [this](ENodeId node) -> std::optional<Point> {
        const tElectronItem* item = node == kNoENode ? nullptr : Layout().Find(node);
        return item ? std::optional(Origin() + Point{item->m_nTextX, item->m_nTextY}) : std::nullopt;
    };
    const std::optional was = placeOf(id);
    change();
    const std::optional now = placeOf(id);
    if (!was || !now)
        return;
    const RectF frame = m_rcObj.Normalized();
    Offset({std::max(float(was->x - now->x), -frame.x), std::max(float(was->y - now->y), -frame.y)});
}

void CElectronFormulaObj::SelectNewAtom(ENodeId atom)
{
    Select(atom, EFP_TEXT);
    const tElectronNode& node = m_content[atom];
    const auto free = std::ranges::find_if(
        kAllSides, [&](Side side) { return node.m_nElectron[side] != kSideUnused && !node.IsLinked(side); });
    if (free != kAllSides.end())
        Select(atom, EFP_LEFT + int(*free));
}

int CElectronFormulaObj::CurrentRoot() const
{
    const int count = static_cast<int>(m_content.m_arrRoot.size());
    if (m_edit.m_nSelNode != kNoENode) {
        if (const int root = m_content.RootIndexOf(m_edit.m_nSelNode); root >= 0)
            return root;
    }
    return std::clamp(m_edit.m_nRootSel, -1, count - 1);
}

int CElectronFormulaObj::TreeSize(ENodeId id) const
{
    const int root = m_content.RootIndexOf(id);
    return root < 0 ? 0 : static_cast<int>(m_content.Walk(m_content.m_arrRoot[root]).size());
}

tElectronFormulaProp CElectronFormulaObj::GetProperties() const
{
    tElectronFormulaProp properties{m_style, GetSizeRotateProp(), m_font};
    properties.m_electron.m_strNodeText = Selected() ? Selected()->m_strText : QString();
    const std::optional side = SelectedSide();
    properties.m_electron.m_nElectronType = side ? Selected()->m_nElectronType[*side] : EM_NONE;
    return properties;
}

void CElectronFormulaObj::SetProperties(const tElectronFormulaProp& properties)
{
    Push(EFCMD_PROPERTIES, CaptureGeometry().With(m_style, m_font, m_content));
    const RectF frame = m_rcObj;
    const RectF content = CalcBounds();
    m_style = properties.m_electron;
    m_style.m_strNodeText.clear();
    m_style.m_nElectronType = EM_NONE;
    for (int* size : SizesOf(m_style))
        *size = std::clamp(*size, -kMostElectronSize, kMostElectronSize);
    m_font = properties.m_font;
    // A group member goes where its group takes it.
    if (!HasObjFlag(LABOBJ_GROUPED))
        ApplyEditedGeometry(properties.m_sizeRotate);
    if (Selected()) {
        SelectedNode().m_strText = properties.m_electron.m_strNodeText;
        m_edit.m_cursor = tTextCursor::At(std::min(m_edit.m_cursor.m_nCaretPos, int(SelectedNode().m_strText.size())));
    }
    ApplyMarkType(properties.m_electron.m_nElectronType);
    RefitFrameUnlessEdited(frame, content, properties.m_sizeRotate);
}

void CElectronFormulaObj::SetLineStyle(const tLineStyle& line)
{
    Record(EFCMD_PROPERTIES, m_style.m_CrossLine);
    m_style.m_CrossLine = line;
}

void CElectronFormulaObj::SetFillStyle(const tFillStyle& fill)
{
    Record(EFCMD_PROPERTIES, m_style.m_DotFill);
    m_style.m_DotFill = fill;
}

// Mixed marks go only to sides with pairs; no type leaves the marks as they are.
void CElectronFormulaObj::ApplyMarkType(int type)
{
    if (type < EM_DOT || type > EM_CROSS_DOT)
        return;
    // A side that is chosen takes a dot or a cross whatever it holds.
    const auto applyTo = [&](tElectronNode& node, Side side, bool chosen = false) {
        const int count = node.m_nElectron[side];
        if (type <= EM_CROSS ? chosen || count != kSideUnused : IsPairedCount(count))
            node.m_nElectronType[side] = type;
    };
    const auto applyToTree = [&](ENodeId start) {
        for (const ENodeId id : m_content.Walk(start)) {
            for (const Side side : kAllSides)
                applyTo(m_content[id], side);
        }
    };
    switch (m_style.m_nApplyScope) {
    case SCOPE_SIDE:
        if (const std::optional side = SelectedSide())
            applyTo(SelectedNode(), *side, true);
        break;
    case SCOPE_NODE:
        if (Selected())
            applyToTree(m_edit.m_nSelNode);
        break;
    case SCOPE_OBJECT:
        for (const ENodeId root : m_content.m_arrRoot) {
            if (m_content[root].m_nKind == EN_ATOM)
                applyToTree(root);
        }
        break;
    }
}
