#include "objects/formula/OrganicObj.h"

namespace {

// A marker, kind, value, empty text, six ports, the back-link and five more markers.
constexpr size_t kMinNodeSize = 61;

OrganicCaret CaretKindOf(const tOrganicNode& node)
{
    switch (node.m_nKind) {
    case ORG_TEXT:
    case ORG_FRACTION_PART:
        return ORG_CARET_TEXT;
    case ORG_CONDITION:
        return ORG_CARET_CONDITION;
    case ORG_SCRIPT:
        return ORG_CARET_SCRIPT;
    case ORG_VALENCE:
        return ORG_CARET_VALENCE;
    case ORG_ISOTOPE_NUMBER:
        return ORG_CARET_ISOTOPE;
    case ORG_FRACTION:
        return ORG_CARET_FRACTION;
    case ORG_RING_6:
    case ORG_RING_4:
        return ORG_CARET_RING;
    default:
        return node.IsSign() ? ORG_CARET_SIGN : node.HasText() ? ORG_CARET_ATOM_TEXT : ORG_CARET_NONE;
    }
}

} // namespace

COrganicObj::COrganicObj(const QString& text) : CFormulaObj(LABOBJ_ORGANIC)
{
    AddText(text);
}

COrganicObj::COrganicObj(const NodeGraph& structure) : CFormulaObj(LABOBJ_ORGANIC)
{
    AddAtCaret(structure);
}

COrganicObj::COrganicObj(const COrganicObj& other)
    : CFormulaObj(other), LineStyled(other), m_style(other.m_style),
      m_content(other.m_content), m_edit{.m_nCurNode = other.m_edit.m_nCurNode, .m_nSeqPos = other.m_edit.m_nSeqPos}
{}

void COrganicObj::Serialize(CArchive& ar)
{
    CLabBaseObj::Serialize(ar);
    SerializeBorderAndFont(ar);
    SerializeOrganicStyle(m_style, ar);

    auto& [nodes, sequence] = m_content;
    if (ar.IsStoring())
        return ar.Sequence(sequence, kMinNodeSize, [&](NodeId root) { m_content.m_nodes.StoreTree(ar, root); });

    nodes = {};
    m_edit = {};
    ar.Sequence(sequence, kMinNodeSize, [&](NodeId& root) { root = m_content.m_nodes.LoadTree(ar); });
    AddEmptyTextIfNone();
    PlaceAtEnd();
}

const tOrganicLayout& COrganicObj::Layout() const
{
    return m_cache.Get(m_content, m_style, m_font.m_lf, LayOutFormula);
}

RectF COrganicObj::GetBounds() const
{
    return Layout().m_content.Translated(OriginIn(m_rcObj));
}

tOrganicProp COrganicObj::GetProperties() const
{
    const Port side = SelectedSide();
    return {m_style, GetSizeRotateProp(), m_font, side == PORT_NONE ? 0 : GetCurrentNode()->m_nBondLen[side]};
}

void COrganicObj::SetProperties(const tOrganicProp& properties)
{
    Push(ORGCMD_PROPERTIES, CaptureGeometry().With(m_style, m_font, m_content));
    const RectF frame = m_rcObj;
    const RectF content = CalcBounds();
    m_style = properties;
    m_font = properties.m_font;
    ApplyEditedGeometry(properties.m_sizeRotate);
    if (const Port side = SelectedSide())
        Current().m_nBondLen[side] = properties.m_nSelBondLen;
    RefitFrameUnlessEdited(frame, content, properties.m_sizeRotate);
}

void COrganicObj::TakeLineFields(const tLineStyle& picked, LineFields fields)
{
    Record(ORGCMD_PROPERTIES, m_style, m_rcObj);
    const RectF content = CalcBounds();
    for (tLineStyle* line : {&m_style.m_singleBond.m_Line, &m_style.m_doubleBond.m_Line, &m_style.m_tripleBond.m_Line,
                             &m_style.m_ringStyle.m_line, &m_style.m_signStyle.m_line})
        *line = fields.Merged(*line, picked);
    RefitFrame(content);
}

void COrganicObj::Edit(OrganicCommand kind, const std::function<void()>& change)
{
    Snapshot before(m_content, m_rcObj);
    tOrganicEditState place = m_edit;
    place.m_cursor = place.m_cursor.Ordered();
    change();
    GrowFrame();
    Push(kind, std::move(before).WithPlace(m_edit, place));
}

const tOrganicNode* COrganicObj::GetCurrentNode() const
{
    return m_edit.m_nCurNode == kNoNode ? nullptr : &GetNodes()[m_edit.m_nCurNode];
}

bool COrganicObj::CurrentIs(std::initializer_list<int> kinds) const
{
    const tOrganicNode* node = GetCurrentNode();
    return node && std::ranges::count(kinds, node->m_nKind) != 0;
}

bool COrganicObj::IsEditable() const
{
    const tOrganicNode* node = GetCurrentNode();
    return node && node->HasText() && (node->m_nKind != ORG_ATOM || m_edit.m_nCaretKind == ORG_CARET_ATOM_TEXT);
}

Port COrganicObj::SelectedSide() const
{
    const Port port = m_edit.SelectedPort();
    return port <= PORT_DOWN ? port : PORT_NONE;
}

// A heating mark takes no caret: it is marked whole.
void COrganicObj::MakeCurrent(NodeId id, qsizetype index)
{
    const tOrganicNode& node = GetNodes()[id];
    const int length = static_cast<int>(node.m_strText.size());
    const tTextCursor cursor = node.IsHeatingMark() ? tTextCursor{0, length, 0} : tTextCursor::At(index);
    m_edit = {id, CaretKindOf(node), TopLevelIndexOf(id), cursor};
}

void COrganicObj::SelectPort(NodeId id, int port)
{
    MakeCurrent(id);
    m_edit.m_nCaretKind = port;
}

int COrganicObj::TopLevelIndexOf(NodeId id) const
{
    // From the end, where builders work.
    int index = static_cast<int>(GetSequence().size()) - 1;
    while (index >= 0 && std::ranges::count(GetNodes().Walk(GetSequence()[index]), id) == 0)
        --index;
    return index;
}

std::optional<NodeId> COrganicObj::RunAfterCurrentSign() const
{
    const int next = TopLevelIndexOf(m_edit.m_nCurNode) + 1;
    if (next == 0 || next == static_cast<int>(GetSequence().size()) ||
        GetNodes()[GetSequence()[next]].m_nKind != ORG_TEXT)
        return std::nullopt;
    return GetSequence()[next];
}
