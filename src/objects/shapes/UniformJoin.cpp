// How a free shape's path grows: under the pen, by closing on itself, and by taking in another path.

#include "objects/shapes/UniformObj.h"

namespace {

constexpr double kJoinReach = 3;
constexpr size_t kMinPenNodes = 3;

bool WithinReach(PointF a, PointF b)
{
    return SquaredDistance(a, b) <= kJoinReach * kJoinReach;
}

// The nearer end of the path, if that is within reach.
std::optional<PointF> EndNear(const NodeList& path, PointF pt)
{
    const PointF first = path.front().m_ptAnchor;
    const PointF last = path.back().m_ptAnchor;
    const PointF nearer = SquaredDistance(pt, first) < SquaredDistance(pt, last) ? first : last;
    return WithinReach(pt, nearer) ? std::optional(nearer) : std::nullopt;
}

bool Meet(const CUniformNode& a, const CUniformNode& b)
{
    return a.m_ptAnchor == b.m_ptAnchor;
}

// At a seam the path keeps its own node, and takes from the other's only the control that leads on.
void Append(NodeList& path, const NodeList& tail)
{
    path.back().SetOutControl(tail.front().m_ptOut);
    path.insert(path.end(), tail.begin() + 1, tail.end());
}

void Prepend(NodeList& path, const NodeList& head)
{
    path.front().SetInControl(head.back().m_ptIn);
    path.insert(path.begin(), head.begin(), head.end() - 1);
}

} // namespace

void CUniformObj::MoveLastNode(PointF pt)
{
    if (CUniformNode* node = FindNode(kLastNode))
        *node = CUniformNode::Corner(pt);
}

void CUniformObj::SetOutControl(int index, PointF pt, bool mirror)
{
    if (CUniformNode* node = FindNode(index))
        node->SetOutControl(pt, mirror);
}

void CUniformObj::RemoveDuplicateEndNodes()
{
    while (m_arrNodes.size() > kMinPenNodes && Meet(m_arrNodes.back(), m_arrNodes.end()[-2]))
        m_arrNodes.pop_back();
}

std::optional<PointF> CUniformObj::FindClosingEnd(int index) const
{
    if (!HasFreeEnds() || !WithinReach(m_arrNodes.front().m_ptAnchor, m_arrNodes.back().m_ptAnchor))
        return {};
    if (FindNode(index) == &m_arrNodes.front())
        return m_arrNodes.back().m_ptAnchor;
    if (FindNode(index) == &m_arrNodes.back())
        return m_arrNodes.front().m_ptAnchor;
    return {};
}

void CUniformObj::ClosePathAtNode(int index)
{
    if (!FindClosingEnd(index))
        return;
    if (index == 0) {
        m_arrNodes.back().m_ptOut = m_arrNodes.front().m_ptOut;
        m_arrNodes.erase(m_arrNodes.begin());
    } else {
        m_arrNodes.front().m_ptIn = m_arrNodes.back().m_ptIn;
        m_arrNodes.pop_back();
    }
    m_bClosed = true;
}

std::optional<PointF> CUniformObj::FindJoiningEnd(const CUniformObj& target) const
{
    if (&target == this || !HasFreeEnds() || !target.HasFreeEnds())
        return {};
    const auto end = EndNear(target.m_arrNodes, m_arrNodes.front().m_ptAnchor);
    return end ? end : EndNear(target.m_arrNodes, m_arrNodes.back().m_ptAnchor);
}

void CUniformObj::MergeInto(CUniformObj& target) const
{
    if (!FindJoiningEnd(target))
        return;
    NodeList& path = target.m_arrNodes;
    NodeList forward = m_arrNodes;
    for (CUniformNode* end : {&forward.front(), &forward.back()})
        end->m_ptAnchor = EndNear(path, end->m_ptAnchor).value_or(end->m_ptAnchor);
    const NodeList backward = ReversedNodes(forward);

    const NodeList& head = Meet(backward.back(), path.front()) ? backward : forward;
    if (!Meet(head.back(), path.front())) {
        Append(path, Meet(forward.front(), path.back()) ? forward : backward);
    } else if (!Meet(head.front(), path.back())) {
        Prepend(path, head);
    } else {
        Append(path, head);
        path.front().SetInControl(path.back().m_ptIn);
        path.pop_back();
        target.m_bClosed = true;
    }
    target.RecalcRect();
}
