#include "Sheet.h"
#include "objects/formula/OrganicObj.h"

namespace {

using Formula = std::shared_ptr<COrganicObj>;

// The fragment between two texts.
Formula Between(const QString& before, const NodeGraph& fragment, const QString& after)
{
    auto formula = std::make_shared<COrganicObj>(before);
    formula->InsertFragment(fragment);
    formula->SetCaretFromPoint({-1, -1});
    formula->InsertText(after);
    return formula;
}

NodeGraph Group(tOrganicNode base, int childKind, const QString& above, const QString& below, int value = 0)
{
    return MakeGroup(std::move(base), tOrganicNode{childKind, above, value}, tOrganicNode{childKind, below, value});
}

NodeGraph Substituted(int kind, const QString& text, std::initializer_list<std::pair<Port, int>> bonds)
{
    NodeGraph graph({kind, text});
    for (const auto& [port, order] : bonds)
        graph.AddAt(NodeGraph::kRoot, port, {ORG_ATOM, std::array{u"CH3"_s, u"O"_s, u"N"_s}[order - 1]}, order);
    return graph;
}

void AddFormulas(SheetCells& cells)
{
    for (int kind = ORG_SIGN_EQUAL; kind <= ORG_SIGN_DOUBLE_ARROW; ++kind) {
        NodeGraph sign = Group({kind, kSignText}, ORG_CONDITION, u"催化剂V2O5"_s, kHeatText);
        sign[sign[NodeGraph::kRoot].m_nLink[PORT_DOWN]].m_nValue = ORG_COND_HEAT;
        cells.Add(u"sign %1"_s.arg(kind), Between(u"2SO2 + O2 "_s, sign, u" 2SO3"_s));
    }
    cells.Add(u"gas"_s, Between(u"CO2"_s, NodeGraph({ORG_GAS, kGasText}), u" + H2O"_s));
    cells.Add(u"precipitate"_s, Between(u"Fe(OH)3"_s, NodeGraph({ORG_PRECIPITATE, kPrecipitateText}), {}));

    NodeGraph ring = Substituted(ORG_RING_6, {}, {{PORT_UP, 1}, {PORT_LOWER_LEFT, 1}, {PORT_RIGHT, 1}});
    ring[NodeGraph::kRoot].m_nPort[PORT_LEFT] = 1;
    for (const NodeGraph& fragment :
         {Group({ORG_SCRIPT_BASE, u"SO"_s}, ORG_SCRIPT, u"2-"_s, u"4"_s),
          Group({ORG_VALENCE_BASE, u"Mn"_s}, ORG_VALENCE, u"+7"_s, u"+2"_s),
          Group({ORG_ISOTOPE, u"U"_s}, ORG_ISOTOPE_NUMBER, u"235"_s, u"92"_s),
          Group({ORG_FRACTION, kSignText}, ORG_FRACTION_PART, u"c(NH3)"_s, u"2"_s, ORG_PART_EDITABLE),
          Substituted(ORG_ATOM, u"C"_s, {{PORT_LEFT, 1}, {PORT_UP, 2}, {PORT_RIGHT, 2}, {PORT_DOWN, 1}}),
          Substituted(ORG_ATOM, u"C"_s, {{PORT_LEFT, 3}, {PORT_DOWN, 3}}), ring,
          Substituted(ORG_RING_4, {}, {{PORT_LEFT, 1}, {PORT_RIGHT, 1}})}) {
        cells.Add(u"in a line"_s, Between(u"A + "_s, fragment, u" + B"_s));

        const auto edited = std::make_shared<COrganicObj>(fragment);
        tOrganicProp properties = edited->GetProperties();
        properties.m_ringStyle.m_nRingType = RING_CIRCLE;
        properties.m_sizeRotate.m_rcObj = {0, 0, 180, 110};
        edited->SetProperties(properties);
        cells.Add(u"edited"_s, edited, true);
    }
}

const Sheet kFormulas{"formulas", {.columns = 4, .width = 290, .height = 160}, AddFormulas};

} // namespace
