// Fragments to build formulas from, and ways to point into a formula and to read it back.
#pragma once

#include "objects/formula/OrganicObj.h"
#include "support/ObjectChecks.h"

using Formula = std::shared_ptr<COrganicObj>;

template <class Content>
Formula FormulaOf(const Content& content)
{
    const auto formula = std::make_shared<COrganicObj>(content);
    formula->SetRect({50, 60, 100, 40});
    return formula;
}

// With bonds of these orders to the left, up, right and down.
inline NodeGraph Atom(const QString& label, PortValues orders)
{
    return NodeGraph({ORG_ATOM, label, 0, orders});
}

inline NodeGraph Group(int kind, const QString& text, int childKind, int childValue = 0)
{
    return MakeGroup({kind, text}, tOrganicNode{childKind, u"above"_s, childValue},
                     tOrganicNode{childKind, u"92"_s, childValue});
}

inline NodeGraph Sign()
{
    return Group(ORG_SIGN_EQUAL, kSignText, ORG_CONDITION);
}

inline std::vector<NodeGraph> FragmentsOfEveryKind()
{
    std::vector fragments{Atom(u"CH2"_s, {1, 0, 1, 0}),
                          Atom(u"C"_s, {2, 1, 3, 1}),
                          Atom(u"CH3"_s, {0, 0, 1, 0}),
                          NodeGraph({ORG_RING_6, u"B1"_s, 0, {1, 1, 1, 1, 1, 1}}),
                          NodeGraph({ORG_RING_4, u"B2"_s, 0, {1, 0, 1, 0}}),
                          NodeGraph({ORG_GAS, kGasText}),
                          Group(ORG_PRECIPITATE, kPrecipitateText, ORG_CONDITION),
                          Group(ORG_SCRIPT_BASE, u"X "_s, ORG_SCRIPT),
                          Group(ORG_VALENCE_BASE, u"Fe"_s, ORG_VALENCE),
                          Group(ORG_ISOTOPE, u"U"_s, ORG_ISOTOPE_NUMBER),
                          Group(ORG_FRACTION, kSignText, ORG_FRACTION_PART, ORG_PART_EDITABLE)};
    for (int sign = ORG_SIGN_EQUAL; sign <= ORG_SIGN_DOUBLE_ARROW; ++sign)
        fragments.push_back(Group(sign, kSignText, ORG_CONDITION));
    return fragments;
}

// The item of the first node with that text, on the page.
inline tLayoutItem ItemOf(const Formula& formula, const QString& text)
{
    for (const tLayoutItem& item : formula->Layout().m_items) {
        if (formula->GetNodes()[item.m_nNode].m_strText == text)
            return item.Translated(formula->GetBounds().TopLeft().Truncated());
    }
    throw std::logic_error("no node " + text.toStdString());
}

// The texts of the nodes in the order of the layout, with '|' between top-level nodes: "A|== above 92|B".
inline std::string Outline(const Formula& formula)
{
    QStringList graphs;
    for (const NodeId root : formula->GetSequence()) {
        QStringList texts;
        for (const NodeId id : formula->GetNodes().Walk(root))
            texts << formula->GetNodes()[id].m_strText;
        graphs << texts.join(u' ');
    }
    return graphs.join(u'|').toStdString();
}

// Drags over a text from one index to another.
inline void Select(const Formula& formula, const QString& text, int from, int to)
{
    const Point origin = ItemOf(formula, text).m_body.TopLeft() + Point{0, 1};
    formula->SetCaretFromPoint(FormulaText(text, {}).CaretAt(origin, from).m_ptTop);
    formula->DragTextSelection(FormulaText(text, {}).CaretAt(origin, to).m_ptTop);
}
