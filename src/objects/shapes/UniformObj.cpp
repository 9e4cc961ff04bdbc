#include "objects/shapes/UniformObj.h"

namespace {

constexpr size_t kStoredNodeSize = 6 * sizeof(float);

} // namespace

CUniformObj::CUniformObj(int shapeKind)
    : CContentsObj(LABOBJ_UNIFORM), m_nShapeKind(shapeKind), m_bClosed(IsClosedShape(shapeKind))
{
    m_fill.m_nFillType = FILL_SOLID;
    BuildShapeNodes();
}

void CUniformObj::Serialize(CArchive& ar)
{
    CLabBaseObj::Serialize(ar);
    SerializeStylesAndLevels(ar);
    ar.Fields(m_nShapeKind, m_nEdgeCount, m_bClosed, m_nHandleMode, m_bStartArrow, m_bEndArrow, m_nArrowType);
    m_arrNodes.resize(ar.Count(m_arrNodes.size(), kStoredNodeSize));
    for (CUniformNode& node : m_arrNodes)
        ar.Fields(node.m_ptIn, node.m_ptAnchor, node.m_ptOut);
}

const CUniformNode* CUniformObj::FindNode(int index) const
{
    if (index == kLastNode)
        index += std::ssize(m_arrNodes);
    return index >= 0 && index < std::ssize(m_arrNodes) ? &m_arrNodes[index] : nullptr;
}

NodeType CUniformObj::GetNodeType(int index) const
{
    const CUniformNode* node = FindNode(index);
    return node ? node->GetType() : NODE_NONE;
}

void CUniformObj::BuildShapeNodes()
{
    if (!IsReadyMadeShape(m_nShapeKind))
        return;
    m_arrNodes = ShapeNodes(m_nShapeKind, m_rcObj, m_nEdgeCount);
    m_bStartArrow |= m_nShapeKind == USK_DOUBLE_ARROW;
    m_bEndArrow |= m_nShapeKind == USK_ARROW || m_nShapeKind == USK_DOUBLE_ARROW;
}

tUniformProp CUniformObj::GetProperties() const
{
    tUniformProp properties{.m_sizeRotate = GetSizeRotateProp(),
                            .m_nEdgeCount = m_nEdgeCount,
                            .m_bStartArrow = m_bStartArrow,
                            .m_bEndArrow = m_bEndArrow,
                            .m_nArrowType = m_nArrowType};
    GiveStylesAndLevels(properties);
    return properties;
}

void CUniformObj::SetProperties(const tUniformProp& properties)
{
    Push(UNICMD_PROPERTIES,
         CaptureGeometry().With(m_line, m_fill, m_liquidLine, m_liquidFill, m_solidFill, m_fLiquidLevel, m_fSolidLevel,
                                m_nEdgeCount, m_bStartArrow, m_bEndArrow, m_nArrowType));
    TakeStylesAndLevels(properties);
    m_bStartArrow = properties.m_bStartArrow;
    m_bEndArrow = properties.m_bEndArrow;
    m_nArrowType = properties.m_nArrowType;

    // The record's frame is that of the shape before the turn, so the turn comes last.
    SetRect(properties.m_sizeRotate.m_rcObj);
    if (properties.m_nEdgeCount != m_nEdgeCount) {
        m_nEdgeCount = std::min(properties.m_nEdgeCount, kMaxEdgeCount);
        BuildShapeNodes();
    }
    Rotate(properties.m_sizeRotate.m_dRotateAngle);
}

void CUniformObj::ApplyProperties(const tUniformProp& properties)
{
    TakeStylesAndLevels(properties);
    SetSizeRotateProp(properties.m_sizeRotate);
    m_nEdgeCount = properties.m_nEdgeCount;
}

void CUniformObj::SetLineStyle(const tLineStyle& line)
{
    Record(UNICMD_LINE_STYLE, m_line, m_rcObj);
    m_line = line;
    RecalcRect();
}
