#include "objects/formula/NodeGraph.h"

namespace {

constexpr int kAbsent = 0;
constexpr int kPresent = 1;
constexpr int kMaxBondOrder = 3;

void SerializeNode(tOrganicNode& node, int& backLink, CArchive& ar)
{
    ar.Fields(node.m_nKind, node.m_nValue, node.m_strText, node.m_nPort, backLink);
}

} // namespace

bool tOrganicNode::HasText() const
{
    switch (m_nKind) {
    case ORG_ATOM:
    case ORG_TEXT:
    case ORG_CONDITION:
    case ORG_ISOTOPE:
    case ORG_ISOTOPE_NUMBER:
    case ORG_SCRIPT_BASE:
    case ORG_SCRIPT:
    case ORG_VALENCE_BASE:
    case ORG_VALENCE:
        return true;
    default:
        return m_nKind == ORG_FRACTION_PART && m_nValue == ORG_PART_EDITABLE;
    }
}

Port tOrganicNode::PortTo(NodeId neighbour) const
{
    const auto* found = std::ranges::find_if(kPorts, [&](Port port) { return m_nLink[port] == neighbour; });
    return neighbour == kNoNode || found == kPorts.end() ? PORT_NONE : *found;
}

int tOrganicNode::BondOrder(Port port) const
{
    const bool hasPort = m_nKind == ORG_RING_6 || (IsAtomOrRing() && port <= PORT_DOWN);
    const int order = m_nPort[port];
    return hasPort && order > 0 && order <= (IsRing() ? 1 : kMaxBondOrder) ? order : 0;
}

NodeId NodeGraph::Add(tOrganicNode node)
{
    m_nodes.push_back(std::move(node));
    return Size() - 1;
}

NodeId NodeGraph::AddAt(NodeId parent, Port port, tOrganicNode node, int order)
{
    m_nodes[parent].m_nPort[port] = node.m_nPort[FacingPort(port)] = order;
    const NodeId id = Add(std::move(node));
    Link(parent, port, id, FacingPort(port));
    return id;
}

NodeId NodeGraph::Merge(const NodeGraph& fragment)
{
    const NodeId root = Size();
    for (tOrganicNode node : fragment.m_nodes) {
        for (NodeId& link : node.m_nLink)
            link = link == kNoNode ? kNoNode : link + root;
        Add(std::move(node));
    }
    return root;
}

void NodeGraph::Link(NodeId a, Port portOfA, NodeId b, Port portOfB)
{
    m_nodes[a].m_nLink[portOfA] = b;
    // A file may hold a node that does not link back.
    if (portOfB != PORT_NONE)
        m_nodes[b].m_nLink[portOfB] = a;
}

void NodeGraph::Unlink(NodeId id, Port port)
{
    const NodeId neighbour = std::exchange(m_nodes[id].m_nLink[port], kNoNode);
    if (neighbour != kNoNode)
        std::ranges::replace(m_nodes[neighbour].m_nLink, id, kNoNode);
}

std::vector<NodeId> NodeGraph::Walk(NodeId start, NodeId except) const
{
    std::vector<NodeId> found;
    Collect(start, except, found);
    return found;
}

void NodeGraph::Collect(NodeId id, NodeId parent, std::vector<NodeId>& found) const
{
    if (id == kNoNode)
        return;
    found.push_back(id);
    for (const NodeId link : m_nodes[id].m_nLink) {
        if (link != parent)
            Collect(link, id, found);
    }
}

void NodeGraph::StoreTree(CArchive& ar, NodeId id, NodeId parent) const
{
    int marker = id == kNoNode ? kAbsent : kPresent;
    ar.Fields(marker);
    if (marker == kAbsent)
        return;
    tOrganicNode node = m_nodes[id];
    int backLink = node.PortTo(parent);
    SerializeNode(node, backLink, ar);
    for (const Port port : kPorts) {
        if (port != backLink)
            StoreTree(ar, node.m_nLink[port], id);
    }
}

NodeId NodeGraph::LoadTree(CArchive& ar)
{
    const NodeId root = LoadNode(ar, kNoNode, Size());
    ar.Require(root != kNoNode);
    return root;
}

NodeId NodeGraph::LoadNode(CArchive& ar, NodeId parent, NodeId root)
{
    int marker = kAbsent;
    ar.Fields(marker);
    if (marker != kPresent)
        return kNoNode;
    ar.Require(Size() - root < kMaxLinkedNodes);

    const NodeId id = Add({});
    int backLink = PORT_NONE;
    SerializeNode(m_nodes[id], backLink, ar);
    for (const Port port : kPorts) {
        const NodeId link = port == backLink ? parent : LoadNode(ar, id, root);
        m_nodes[id].m_nLink[port] = link;
    }
    return id;
}

NodeGraph MakeGroup(tOrganicNode base, std::optional<tOrganicNode> above, std::optional<tOrganicNode> below)
{
    NodeGraph group(std::move(base));
    if (above)
        group.AddAt(NodeGraph::kRoot, PORT_UP, *above);
    if (below)
        group.AddAt(NodeGraph::kRoot, PORT_DOWN, *below);
    return group;
}
