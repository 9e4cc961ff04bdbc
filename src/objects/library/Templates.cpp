#include "objects/library/Templates.h"

#include <array>

namespace {

// An atom with the bond orders at its left, top, right and bottom.
struct tAtomRow
{
    QStringView label;
    QStringView orders;
};

constexpr tAtomRow kSingleRows[] = {
    {u"CH", u"1110"},  {u"CH", u"1101"},  {u"CH", u"0111"},  {u"CH", u"1011"},  {u"CH3", u"1000"},
    {u"CH3", u"0100"}, {u"CH3", u"0010"}, {u"CH3", u"0001"}, {u"CH2", u"1100"}, {u"CH2", u"1010"},
    {u"CH2", u"1001"}, {u"CH2", u"0110"}, {u"CH2", u"0101"}, {u"CH2", u"0011"}, {u"C", u"1111"},
};

constexpr tAtomRow kDoubleRows[] = {
    {u"C", u"2110"},   {u"C", u"2101"},   {u"C", u"2011"},   {u"C", u"1210"},   {u"C", u"1201"},  {u"C", u"0211"},
    {u"C", u"1120"},   {u"C", u"1021"},   {u"C", u"0121"},   {u"C", u"1102"},   {u"C", u"1012"},  {u"C", u"0112"},
    {u"CH", u"2100"},  {u"CH", u"2010"},  {u"CH", u"2001"},  {u"CH", u"1200"},  {u"CH", u"0210"}, {u"CH", u"0201"},
    {u"CH", u"1020"},  {u"CH", u"0120"},  {u"CH", u"0021"},  {u"CH", u"1002"},  {u"CH", u"0102"}, {u"CH", u"0012"},
    {u"CH2", u"2000"}, {u"CH2", u"0200"}, {u"CH2", u"0020"}, {u"CH2", u"0002"},
};

constexpr tAtomRow kTripleRows[] = {
    {u"C", u"3100"},  {u"C", u"3010"},  {u"C", u"3001"},  {u"C", u"1300"},  {u"C", u"0310"}, {u"C", u"0301"},
    {u"C", u"1030"},  {u"C", u"0130"},  {u"C", u"0031"},  {u"C", u"1003"},  {u"C", u"0103"}, {u"C", u"0013"},
    {u"CH", u"3000"}, {u"CH", u"0300"}, {u"CH", u"0030"}, {u"CH", u"0003"},
};

// Only the aldehyde and carboxyl groups turn round when their bond leaves on the right.
constexpr tAtomRow kRadicalRows[] = {
    {u"H", u"1000"},    {u"H", u"0100"},    {u"H", u"0010"},    {u"H", u"0001"},    {u"OH", u"1000"},
    {u"OH", u"0100"},   {u"OH", u"0010"},   {u"OH", u"0001"},   {u"Cl", u"1000"},   {u"Cl", u"0100"},
    {u"Cl", u"0010"},   {u"Cl", u"0001"},   {u"O", u"2000"},    {u"O", u"0200"},    {u"O", u"0020"},
    {u"O", u"0002"},    {u"O", u"1100"},    {u"O", u"1010"},    {u"O", u"1001"},    {u"O", u"0110"},
    {u"O", u"0101"},    {u"O", u"0011"},    {u"CHO", u"1000"},  {u"CHO", u"0100"},  {u"OHC", u"0010"},
    {u"CHO", u"0001"},  {u"COOH", u"1000"}, {u"COOH", u"0100"}, {u"HOOC", u"0010"}, {u"COOH", u"0001"},
    {u"NO2", u"1000"},  {u"NO2", u"0100"},  {u"NO2", u"0010"},  {u"NO2", u"0001"},  {u"NO", u"1000"},
    {u"NO", u"0100"},   {u"NO", u"0010"},   {u"NO", u"0001"},   {u"NH2", u"1000"},  {u"NH2", u"0100"},
    {u"NH2", u"0010"},  {u"NH2", u"0001"},  {u"NH", u"1000"},   {u"NH", u"0100"},   {u"NH", u"0010"},
    {u"NH", u"0001"},   {u"Br", u"1000"},   {u"Br", u"0100"},   {u"Br", u"0010"},   {u"Br", u"0001"},
    {u"SO3H", u"1000"}, {u"SO3H", u"0100"}, {u"SO3H", u"0010"}, {u"SO3H", u"0001"},
};

// A carbon with a double bond to "O", and for the carboxyl and aldehyde groups a single bond to "OH" or "H".
struct tGroupRow
{
    Port oxygen;
    Port child; // PORT_NONE for a carbonyl group.
    QStringView orders;
};

constexpr tGroupRow kAcidRows[] = {
    {PORT_LEFT, PORT_RIGHT, u"2110"}, {PORT_LEFT, PORT_DOWN, u"2101"},  {PORT_LEFT, PORT_UP, u"2110"},
    {PORT_LEFT, PORT_DOWN, u"2011"},  {PORT_LEFT, PORT_UP, u"2101"},    {PORT_LEFT, PORT_RIGHT, u"2011"},
    {PORT_UP, PORT_RIGHT, u"1210"},   {PORT_UP, PORT_DOWN, u"1201"},    {PORT_UP, PORT_LEFT, u"1210"},
    {PORT_UP, PORT_DOWN, u"0211"},    {PORT_UP, PORT_LEFT, u"1201"},    {PORT_UP, PORT_RIGHT, u"0211"},
    {PORT_RIGHT, PORT_UP, u"1120"},   {PORT_RIGHT, PORT_DOWN, u"1021"}, {PORT_RIGHT, PORT_LEFT, u"1120"},
    {PORT_RIGHT, PORT_DOWN, u"0121"}, {PORT_RIGHT, PORT_LEFT, u"1021"}, {PORT_RIGHT, PORT_UP, u"0121"},
    {PORT_DOWN, PORT_UP, u"1102"},    {PORT_DOWN, PORT_RIGHT, u"1012"}, {PORT_DOWN, PORT_LEFT, u"1102"},
    {PORT_DOWN, PORT_RIGHT, u"0112"}, {PORT_DOWN, PORT_LEFT, u"1012"},  {PORT_DOWN, PORT_UP, u"0112"},
};

constexpr tGroupRow kCarbonylRows[] = {
    {PORT_LEFT, PORT_NONE, u"2110"},  {PORT_LEFT, PORT_NONE, u"2101"},  {PORT_LEFT, PORT_NONE, u"2011"},
    {PORT_UP, PORT_NONE, u"1210"},    {PORT_UP, PORT_NONE, u"1201"},    {PORT_UP, PORT_NONE, u"0211"},
    {PORT_RIGHT, PORT_NONE, u"1120"}, {PORT_RIGHT, PORT_NONE, u"1021"}, {PORT_RIGHT, PORT_NONE, u"0121"},
    {PORT_DOWN, PORT_NONE, u"1102"},  {PORT_DOWN, PORT_NONE, u"1012"},  {PORT_DOWN, PORT_NONE, u"0112"},
};

constexpr int kAcidCount = std::size(kAcidRows);
constexpr int kGroupCount = 2 * kAcidCount + std::size(kCarbonylRows);

// The marked ports of a ring at its left, top, right and bottom.
struct tRingRow
{
    int kind;
    QStringView ports;
};

constexpr tRingRow kBenzeneRows[] = {
    {ORG_RING_6, u"0000"}, {ORG_RING_6, u"1000"}, {ORG_RING_6, u"0100"}, {ORG_RING_6, u"0010"}, {ORG_RING_6, u"0001"},
    {ORG_RING_6, u"1100"}, {ORG_RING_6, u"1010"}, {ORG_RING_6, u"1001"}, {ORG_RING_6, u"0110"}, {ORG_RING_6, u"0101"},
    {ORG_RING_6, u"0011"}, {ORG_RING_6, u"1110"}, {ORG_RING_6, u"1101"}, {ORG_RING_6, u"0111"}, {ORG_RING_6, u"1011"},
    {ORG_RING_6, u"1111"}, {ORG_RING_4, u"0000"}, {ORG_RING_4, u"1000"}, {ORG_RING_4, u"0010"}, {ORG_RING_4, u"1010"},
};

// Attached through a lower port, these rings cut the old neighbour off although their far side has a stub.
constexpr int kRingsThatReplaceBelow[] = {11, 19};

PortValues OrdersOf(QStringView digits)
{
    PortValues orders{};
    for (const Port side : kSides)
        orders[side] = digits[side - PORT_LEFT].digitValue();
    return orders;
}

NodeGraph AtomFragment(const tAtomRow& row)
{
    return NodeGraph({ORG_ATOM, row.label.toString(), 0, OrdersOf(row.orders)});
}

NodeGraph GroupFragment(int index)
{
    const bool isAldehyde = index >= kAcidCount && index < 2 * kAcidCount;
    const tGroupRow& row =
        index < 2 * kAcidCount ? kAcidRows[index % kAcidCount] : kCarbonylRows[index - 2 * kAcidCount];
    NodeGraph group({ORG_ATOM, u"C"_s, 0, OrdersOf(row.orders)});
    group.AddAt(NodeGraph::kRoot, row.oxygen, {ORG_ATOM, u"O"_s}, 2);
    if (row.child != PORT_NONE) {
        const QString label = isAldehyde ? u"H"_s : row.child == PORT_LEFT ? u"HO"_s : u"OH"_s;
        group.AddAt(NodeGraph::kRoot, row.child, {ORG_ATOM, label});
    }
    return group;
}

NodeGraph RingFragment(const tRingRow& row)
{
    return NodeGraph({row.kind, row.kind == ORG_RING_6 ? u"B1"_s : u"B2"_s, 0, OrdersOf(row.ports)});
}

COrganicObj::Joining JoiningOf(const COrganicObj& formula, TemplateFamily family, int index)
{
    const Port port = formula.GetEditState().SelectedPort();
    const bool replaces = family == TemplateFamily::Benzene && std::ranges::count(kRingsThatReplaceBelow, index) != 0 &&
                          (port == PORT_LOWER_LEFT || port == PORT_LOWER_RIGHT);
    return replaces ? COrganicObj::Joining::Replace : COrganicObj::Joining::SpliceIfPossible;
}

} // namespace

int TemplateCount(TemplateFamily family)
{
    switch (family) {
    case TemplateFamily::Single:
        return std::size(kSingleRows);
    case TemplateFamily::Double:
        return std::size(kDoubleRows);
    case TemplateFamily::Triple:
        return std::size(kTripleRows);
    case TemplateFamily::Radical:
        return std::size(kRadicalRows);
    case TemplateFamily::FunctionGroup:
        return kGroupCount;
    case TemplateFamily::Benzene:
        return std::size(kBenzeneRows);
    }
    return 0;
}

NodeGraph MakeTemplate(TemplateFamily family, int index)
{
    switch (family) {
    case TemplateFamily::Single:
        return AtomFragment(kSingleRows[index]);
    case TemplateFamily::Double:
        return AtomFragment(kDoubleRows[index]);
    case TemplateFamily::Triple:
        return AtomFragment(kTripleRows[index]);
    case TemplateFamily::Radical:
        return AtomFragment(kRadicalRows[index]);
    case TemplateFamily::FunctionGroup:
        return GroupFragment(index);
    case TemplateFamily::Benzene:
        return RingFragment(kBenzeneRows[index]);
    }
    return {};
}

bool PlaceTemplate(COrganicObj& formula, TemplateFamily family, int index)
{
    if (index < 0 || index >= TemplateCount(family))
        return false;
    const tOrganicNode* current = formula.GetCurrentNode();
    const NodeGraph fragment = MakeTemplate(family, index);
    if (!current || current->m_nKind == ORG_TEXT)
        return formula.InsertFragment(fragment);
    return formula.AttachFragment(fragment, JoiningOf(formula, family, index));
}
