// Reads the library's rows into nodes, and puts them into formulas.
#include "objects/library/Library.h"

namespace {

constexpr QChar kPieceEnd = u'|';
constexpr QChar kConditionSeparator = u';';
constexpr QChar kGasMark = u'↑';
constexpr QChar kPrecipitateMark = u'↓';

int SignKindOf(QChar mark)
{
    switch (mark.unicode()) {
    case u'=':
        return ORG_SIGN_EQUAL;
    case u'⇌':
        return ORG_SIGN_REVERSIBLE;
    case u'→':
        return ORG_SIGN_ARROW;
    default:
        return ORG_TEXT;
    }
}

tCondition ConditionOf(QStringView text)
{
    return text == QStringView(&kHeatingMarkCharacter, 1) ? tCondition{{}, true} : tCondition{text.toString()};
}

tEquationPiece PieceOf(QStringView text)
{
    if (text == QStringView(&kGasMark, 1))
        return {ORG_GAS};
    if (text == QStringView(&kPrecipitateMark, 1))
        return {ORG_PRECIPITATE};
    const int sign = text.isEmpty() ? ORG_TEXT : SignKindOf(text.front());
    if (sign == ORG_TEXT)
        return {ORG_TEXT, text.toString()};
    const QStringView conditions = text.sliced(1);
    const qsizetype separator = conditions.indexOf(kConditionSeparator);
    return {sign, {}, ConditionOf(conditions.first(separator)), ConditionOf(conditions.sliced(separator + 1))};
}

tOrganicNode ConditionNode(const tCondition& condition)
{
    return condition.heating ? tOrganicNode{ORG_CONDITION, kHeatText, ORG_COND_HEAT}
                             : tOrganicNode{ORG_CONDITION, condition.text, ORG_COND_TEXT};
}

// Reads a structure's notation, one node with its bonds at a time.
class StructureReader
{
public:
    StructureReader(QStringView text, int shortBondLength) : m_text(text), m_nShortLength(shortBondLength) {}

    NodeGraph Read()
    {
        ReadNode();
        return std::move(m_graph);
    }

private:
    // Returns the node, and the port by which it links back to the node before it, if the notation names one.
    std::pair<NodeId, Port> ReadNode()
    {
        const NodeId id = m_graph.Add(ReadLabel());
        Port back = PORT_NONE;
        if (Next() == u':') {
            back = Port(m_text[m_nPos + 1].digitValue());
            m_nPos += 2;
        }
        if (Next() == u'{') {
            ++m_nPos;
            while (Next() != u'}' && m_nPos < m_text.size()) {
                if (Next() == u' ')
                    ++m_nPos;
                else
                    ReadBond(id);
            }
            ++m_nPos;
        }
        return {id, back};
    }

    void ReadBond(NodeId from)
    {
        const auto port = Port(m_text[m_nPos].digitValue());
        const QChar bond = m_text[m_nPos + 1];
        m_nPos += 2;
        const int order = bond == u'=' ? 2 : bond == u'#' ? 3 : 1;
        const auto [to, named] = ReadNode();
        const Port back = named == PORT_NONE ? FacingPort(port) : named;
        m_graph[from].m_nPort[port] = m_graph[to].m_nPort[back] = order;
        m_graph.Link(from, port, to, back);
        if (bond == u'~')
            m_graph[from].m_nBondLen[port] = m_graph[to].m_nBondLen[back] = m_nShortLength;
    }

    tOrganicNode ReadLabel()
    {
        const qsizetype start = m_nPos;
        while (m_nPos < m_text.size() && !QStringView(u"{} :").contains(m_text[m_nPos]))
            ++m_nPos;
        const QStringView label = m_text.sliced(start, m_nPos - start);
        if (label == u"[6]")
            return {ORG_RING_6, u"C"_s};
        if (label == u"[4]")
            return {ORG_RING_4, u"C"_s};
        return {ORG_ATOM, label.toString()};
    }

    QChar Next() const { return m_nPos < m_text.size() ? m_text[m_nPos] : QChar(); }

    QStringView m_text;
    int m_nShortLength;
    qsizetype m_nPos = 0;
    NodeGraph m_graph;
};

int ShortBondLength(const COrganicObj& formula)
{
    return static_cast<int>(formula.GetProperties().m_singleBond.m_fLength / 3);
}

} // namespace

std::vector<tEquationPiece> ParseEquation(QStringView pieces)
{
    std::vector<tEquationPiece> parsed;
    for (const QStringView piece : pieces.split(kPieceEnd))
        parsed.push_back(PieceOf(piece));
    return parsed;
}

NodeGraph MakePieceFragment(const tEquationPiece& piece)
{
    switch (piece.kind) {
    case ORG_TEXT:
        return NodeGraph({ORG_TEXT, piece.text});
    case ORG_GAS:
    case ORG_PRECIPITATE:
        return MakeGroup({piece.kind, piece.kind == ORG_GAS ? kGasText : kPrecipitateText}, ConditionNode({}),
                         ConditionNode({}));
    default:
        return MakeGroup({piece.kind, kSignText}, ConditionNode(piece.above), ConditionNode(piece.below));
    }
}

NodeGraph ParseStructure(QStringView graph, int shortBondLength)
{
    return StructureReader(graph, shortBondLength).Read();
}

std::shared_ptr<COrganicObj> MakeLibraryItem(int index)
{
    const tLibraryItem* item = FindLibraryItem(index);
    if (!item || item->kind == LibraryItemKind::Header)
        return nullptr;
    if (item->kind == LibraryItemKind::Structure)
        return std::make_shared<COrganicObj>(ParseStructure(item->content, static_cast<int>(kDefaultBondLength / 3)));

    const std::vector<tEquationPiece> pieces = ParseEquation(item->content);
    auto formula = std::make_shared<COrganicObj>(pieces.front().text);
    for (const tEquationPiece& piece : std::span(pieces).subspan(1))
        formula->AddFragment(MakePieceFragment(piece));
    return formula;
}

bool InsertLibraryItem(COrganicObj& formula, int index)
{
    const tLibraryItem* item = FindLibraryItem(index);
    const tOrganicNode* current = formula.GetCurrentNode();
    if (!item || item->kind == LibraryItemKind::Header || !current || current->m_nKind != ORG_TEXT)
        return false;
    if (item->kind == LibraryItemKind::Structure)
        return formula.InsertFragment(ParseStructure(item->content, ShortBondLength(formula)));

    const std::vector<tEquationPiece> pieces = ParseEquation(item->content);
    std::vector<NodeGraph> fragments;
    for (const tEquationPiece& piece : std::span(pieces).subspan(1))
        fragments.push_back(MakePieceFragment(piece));
    return formula.SpliceEquation(pieces.front().text, fragments);
}
