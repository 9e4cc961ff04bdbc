#include "objects/electron/ElectronNodes.h"

namespace {

constexpr int kAbsent = 0;
constexpr int kPresent = 1;
// A root record holds at least its presence.
constexpr size_t kMinRootSize = 4;

using Counts = std::array<int, 4>;

// One atom of a ready formula, hung on the given side of an earlier atom.
struct tReadyAtom
{
    const char16_t* text;
    Counts counts;
    int parent = -1;
    Side side = SIDE_RIGHT;
};

struct tReadyFormula
{
    std::vector<tReadyAtom> atoms;
    const char16_t* charge = nullptr; // An ion stands in brackets, with its charge above on the right.
};

constexpr Counts kOctet{2, 2, 2, 2};
constexpr Counts kBondLeft{2, 0, 0, 0};
constexpr Counts kBondRight{0, 0, 2, 0};
constexpr Counts kBondUp{0, 0, 0, 2};
constexpr Counts kBondDown{0, 2, 0, 0};

// The order of the palette. Carbon has four single electrons; both oxygens of hydrogen peroxide are joined by a pair.
const std::array<tReadyFormula, kCommonElectronCount>& ReadyFormulas()
{
    static const std::array<tReadyFormula, kCommonElectronCount> formulas{{
        {{{u"H", {1, 0, 0, 0}}}},
        {{{u"H", {0, 0, 1, 0}}}},
        {{{u"H", kBondRight}, {u"H", kBondLeft, 0}}},
        {{{u"O", kOctet}, {u"H", kBondRight, 0, SIDE_LEFT}, {u"H", kBondLeft, 0}}},
        {{{u"C", {1, 1, 1, 1}}}},
        {{{u"C", {4, 0, 4, 0}}, {u"O", {2, 2, 4, 0}, 0, SIDE_LEFT}, {u"O", {4, 2, 2, 0}, 0}}},
        {{{u"C", kOctet},
          {u"H", kBondRight, 0, SIDE_LEFT},
          {u"H", kBondUp, 0, SIDE_TOP},
          {u"H", kBondLeft, 0},
          {u"H", kBondDown, 0, SIDE_BOTTOM}}},
        {{{u"N", {2, 0, 6, 0}}, {u"N", {6, 0, 2, 0}, 0}}},
        {{{u"N", kOctet}, {u"H", kBondRight, 0, SIDE_LEFT}, {u"H", kBondUp, 0, SIDE_TOP}, {u"H", kBondLeft, 0}}},
        {{{u"N", kOctet},
          {u"H", kBondRight, 0, SIDE_LEFT},
          {u"H", kBondUp, 0, SIDE_TOP},
          {u"H", kBondLeft, 0},
          {u"H", kBondDown, 0, SIDE_BOTTOM}},
         u"+"},
        {{{u"O", {2, 1, 2, 1}}}},
        {{{u"O", kOctet}}, u"2-"},
        {{{u"O", {0, 2, 4, 2}}, {u"O", {4, 2, 0, 2}, 0}}},
        {{{u"O", kOctet}, {u"O", kOctet, 0}}, u"2-"},
        {{{u"O", kOctet}, {u"H", kBondRight, 0, SIDE_LEFT}, {u"O", kOctet, 0}, {u"H", kBondLeft, 2}}},
        {{{u"O", kOctet}, {u"H", kBondLeft, 0}}, u"-"},
        {{{u"F", {2, 2, 2, 1}}}},
        {{{u"F", kOctet}}, u"-"},
        {{{u"S", {2, 1, 2, 1}}}},
        {{{u"S", kOctet}}, u"2-"},
        {{{u"Cl", {2, 2, 2, 1}}}},
        {{{u"Cl", kOctet}}, u"-"},
        {{{u"Cl", kOctet}, {u"Cl", kOctet, 0}}},
        {{{u"H", kBondRight}, {u"Cl", kOctet, 0}}},
        {{{u"Br", {2, 2, 2, 1}}}},
        {{{u"Br", kOctet}}, u"-"},
        {{{u"Br", kOctet}, {u"Br", kOctet, 0}}},
    }};
    return formulas;
}

tElectronNode Atom(const tReadyAtom& atom)
{
    tElectronNode node{.m_nKind = EN_ATOM, .m_strText = QString::fromUtf16(atom.text), .m_nElectron = atom.counts};
    for (const Side side : kAllSides)
        node.m_nElectronType[side] = atom.counts[side] > 0 ? EM_DOT : EM_NONE;
    return node;
}

// A child above a sign, bracket or base links back by its bottom side, one below by its top side.
ENodeId AddChild(tElectronContent& nodes, ENodeId parent, Side side, int kind)
{
    tElectronNode child{.m_nKind = kind};
    child.m_nElectron[Facing(side)] = 1;
    const ENodeId id = nodes.Add(std::move(child));
    nodes[parent].m_nElectron[side] = 1;
    nodes.Link(parent, side, id);
    return id;
}

// A node with children above and below, or one of them. The selected node is the upper child, or the node itself.
tElectronFragment Group(int kind, const QString& text, int childKind, bool above, bool below)
{
    tElectronFragment group;
    group.nodes.Add({.m_nKind = kind, .m_strText = text});
    if (above)
        group.selected = AddChild(group.nodes, 0, SIDE_TOP, childKind);
    if (below)
        AddChild(group.nodes, 0, SIDE_BOTTOM, childKind);
    // A group with only a lower child still flags its top side.
    group.nodes[0].m_nElectron[SIDE_TOP] = 1;
    return group;
}

} // namespace

bool tElectronNode::HasLinks() const
{
    return std::ranges::any_of(m_nLink, [](ENodeId link) { return link != kNoENode; });
}

ENodeId tElectronContent::Add(tElectronNode node)
{
    m_nodes.push_back(std::move(node));
    return static_cast<ENodeId>(m_nodes.size()) - 1;
}

void tElectronContent::Link(ENodeId a, Side side, ENodeId b)
{
    m_nodes[a].m_nLink[side] = b;
    m_nodes[b].m_nLink[Facing(side)] = a;
}

std::vector<ENodeId> tElectronContent::Walk(ENodeId start, ENodeId from) const
{
    std::vector<ENodeId> found;
    std::vector<std::pair<ENodeId, ENodeId>> pending{{start, from}};
    while (!pending.empty()) {
        const auto [id, arrivedFrom] = pending.back();
        pending.pop_back();
        if (id == kNoENode)
            continue;
        found.push_back(id);
        const auto& links = m_nodes[id].m_nLink;
        for (auto link = links.rbegin(); link != links.rend(); ++link) {
            if (*link != arrivedFrom)
                pending.emplace_back(*link, id);
        }
    }
    return found;
}

int tElectronContent::RootIndexOf(ENodeId id) const
{
    for (int index = 0; index < std::ssize(m_arrRoot); ++index) {
        if (std::ranges::count(Walk(m_arrRoot[index]), id) != 0)
            return index;
    }
    return -1;
}

std::optional<Side> tElectronContent::SideTo(ENodeId id, ENodeId other) const
{
    for (const Side side : kAllSides) {
        if (other != kNoENode && m_nodes[id].m_nLink[side] == other)
            return side;
    }
    return {};
}

void tElectronContent::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        int count = static_cast<int>(m_arrRoot.size());
        ar.Fields(count);
        for (const ENodeId root : m_arrRoot)
            StoreTree(ar, root, kNoENode);
        return;
    }
    const int count = ar.Count(0, kMinRootSize);
    for (int index = 0; index < count; ++index) {
        int budget = kMaxTreeNodes;
        // An empty entry holds no node, and is dropped.
        if (const ENodeId root = LoadTree(ar, kNoENode, budget); root != kNoENode)
            m_arrRoot.push_back(root);
    }
}

// The fields, the side that links back to the parent (0 for none), then the other sides' trees.
void tElectronContent::StoreTree(CArchive& ar, ENodeId id, ENodeId parent) const
{
    int presence = id == kNoENode ? kAbsent : kPresent;
    ar.Fields(presence);
    if (presence == kAbsent)
        return;
    tElectronNode node = m_nodes[id];
    const std::optional back = SideTo(id, parent);
    int backSide = back ? *back + 1 : 0;
    ar.Fields(node.m_nKind, node.m_nValue, node.m_strText, node.m_nElectron, node.m_nElectronType, backSide);
    for (const Side side : kAllSides) {
        if (!back || side != *back)
            StoreTree(ar, node.m_nLink[side], id);
    }
}

ENodeId tElectronContent::LoadTree(CArchive& ar, ENodeId parent, int& budget)
{
    int presence = kAbsent;
    ar.Fields(presence);
    if (presence != kPresent)
        return kNoENode;
    ar.Require(--budget >= 0);

    tElectronNode node;
    int backSide = 0;
    ar.Fields(node.m_nKind, node.m_nValue, node.m_strText, node.m_nElectron, node.m_nElectronType, backSide);
    ar.Require(backSide >= 0 && backSide <= 4 && (parent != kNoENode || backSide == 0));
    const ENodeId id = Add(std::move(node));
    for (const Side side : kAllSides) {
        const ENodeId link = backSide == side + 1 ? parent : LoadTree(ar, id, budget);
        m_nodes[id].m_nLink[side] = link;
    }
    return id;
}

ENodeId tElectronFragment::MergeInto(tElectronContent& content, ENodeId& selectedThere) const
{
    const auto offset = static_cast<ENodeId>(content.m_nodes.size());
    for (tElectronNode node : nodes.m_nodes) {
        for (ENodeId& link : node.m_nLink)
            link = link == kNoENode ? kNoENode : link + offset;
        content.Add(std::move(node));
    }
    selectedThere = selected + offset;
    return offset;
}

tElectronFragment CommonElectronFormula(int index)
{
    const tReadyFormula& formula = ReadyFormulas().at(index);
    tElectronFragment fragment;
    tElectronContent& nodes = fragment.nodes;
    if (formula.charge) {
        nodes.Add({.m_nKind = EN_BRACKET, .m_nElectron = {0, 1, 1, 0}});
        const ENodeId script = nodes.Add({.m_nKind = EN_BRACKET_SCRIPT,
                                          .m_strText = QString::fromUtf16(formula.charge),
                                          .m_nElectron = {0, 0, 0, 1}});
        nodes.Link(0, SIDE_TOP, script);
    }
    std::vector<ENodeId> atoms;
    for (const tReadyAtom& atom : formula.atoms) {
        atoms.push_back(nodes.Add(Atom(atom)));
        if (atom.parent >= 0)
            nodes.Link(atoms[atom.parent], atom.side, atoms.back());
    }
    // The content of a bracket has no link back to it.
    if (formula.charge)
        nodes[0].m_nLink[SIDE_RIGHT] = atoms.front();
    return fragment;
}

std::array<bool, 4> AtomStyleSides(int style)
{
    // Left, top, right, bottom; singles, then pairs, then threes, then all.
    static constexpr std::array<std::array<bool, 4>, kAtomStyleCount> kStyles{{
        {1, 0, 0, 0},
        {0, 1, 0, 0},
        {0, 0, 1, 0},
        {0, 0, 0, 1},
        {1, 1, 0, 0},
        {1, 0, 1, 0},
        {1, 0, 0, 1},
        {0, 1, 1, 0},
        {0, 1, 0, 1},
        {0, 0, 1, 1},
        {1, 1, 1, 0},
        {1, 1, 0, 1},
        {1, 0, 1, 1},
        {0, 1, 1, 1},
        {1, 1, 1, 1},
    }};
    return kStyles.at(style);
}

tElectronPart ElectronPart(int part)
{
    static constexpr std::array kCounts{2, 1, 4, 6};
    static constexpr std::array<std::array<int, 4>, 4> kMarks{{
        {EM_DOT, EM_DOT_CROSS, EM_CROSS_DOT, EM_CROSS},
        {EM_DOT, EM_CROSS, EM_DOT, EM_CROSS},
        {EM_DOT, EM_DOT_CROSS, EM_CROSS_DOT, EM_CROSS},
        {EM_DOT, EM_DOT_CROSS, EM_CROSS_DOT, EM_CROSS},
    }};
    const int row = part / 4;
    const int column = part % 4;
    // The second row holds one electron and then three.
    const int count = row == 1 ? (column < 2 ? 1 : 3) : kCounts.at(row);
    return {count, kMarks.at(row).at(column)};
}

std::optional<tElectronFragment> ReactionFragment(int item)
{
    const QString text = u"=="_s;
    switch (item) {
    case 0:
    case 1:
    case 2:
        return Group(EN_SIGN_EQUAL + item, text, EN_CONDITION, true, true);
    case 3:
        return tElectronFragment{.nodes = {{{.m_nKind = EN_SIGN_LEFT_ARROW}}, {}}};
    case 4:
        return tElectronFragment{.nodes = {{{.m_nKind = EN_DOWN_ARROW}}, {}}};
    case 5:
        return tElectronFragment{.nodes = {{{.m_nKind = EN_UP_ARROW}}, {}}};
    case 6:
        return Group(EN_BRACKET, u"SUBSUP"_s, EN_BRACKET_SCRIPT, true, true);
    case 7:
    case 8:
        return Group(EN_BRACKET, text, EN_BRACKET_SCRIPT, item == 7, item == 8);
    case 9:
    case 10:
    case 11:
        return Group(EN_VALENCE_BASE, text, EN_VALENCE, item != 11, item != 10);
    default:
        return {};
    }
}
