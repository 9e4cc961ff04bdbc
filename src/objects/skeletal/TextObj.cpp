#include "objects/skeletal/TextObj.h"

#include "platform/TextMetrics.h"

namespace {

constexpr float kEdgeWidth = 3;
constexpr size_t kMinFontSize = 41;
constexpr size_t kNodeSize = 12;

// Where a joint lies in the frame, as fractions.
PointF JointFractions(int joint)
{
    switch (joint) {
    case JOINT_TOP:
        return {0.5, 0};
    case JOINT_RIGHT:
        return {1, 0.5};
    case JOINT_BOTTOM:
        return {0.5, 1};
    default:
        return {0, 0.5};
    }
}

// The whole height of the line behind a normal character, and the matching half behind a script.
RectF Highlight(TextNodeType type, const tTextCell& cell, int lineTop)
{
    const RectF band(cell.x, lineTop, cell.width, cell.lineHeight);
    return type == TEXT_NORMAL ? band : band.Part(0, type == TEXT_SUBSCRIPT ? 0.5 : 0, 1, 0.5);
}

} // namespace

void CTextObj::Serialize(CArchive& ar)
{
    CLabBaseObj::Serialize(ar);
    ar.Sequence(m_text.m_arrFonts, kMinFontSize, [&](tFontProp& font) { SerializeFontProp(font, ar); });
    ar.Sequence(m_text.m_arrNodes, kNodeSize,
                [&](tTextNode& node) { ar.Fields(node.m_nChar, node.m_nType, node.m_nFont); });
    ar.Fields(m_nJoint, m_ptAnchor);
    if (ar.IsStoring())
        return;

    if (m_text.m_arrFonts.empty())
        m_text.m_arrFonts.emplace_back();
    m_cursor.m_nFont = static_cast<int>(m_text.m_arrFonts.size()) - 1;
    for (tTextNode& node : m_text.m_arrNodes) {
        node.m_nFont = std::clamp(node.m_nFont, 0, m_cursor.m_nFont);
        if (node.m_nType < TEXT_NORMAL || node.m_nType > TEXT_LINE_BREAK)
            node.m_nType = TEXT_NORMAL;
    }
}

tTextLayout CTextObj::Layout() const
{
    if (m_text.Count() > 0)
        return m_text.MeasureCells();
    // An empty text leaves room to click in.
    const TextMetrics metrics(m_text.m_arrFonts[m_cursor.m_nFont].m_lf);
    return {{}, metrics.Width(u"A"), metrics.Height()};
}

Point CTextObj::Origin(const tTextLayout& layout) const
{
    const PointF fractions = JointFractions(m_nJoint);
    return (m_ptAnchor - Rect{0, 0, layout.width, layout.height}.At(fractions.x, fractions.y)).Truncated();
}

void CTextObj::DrawAt(Canvas& canvas, const RectF& rc) const
{
    const tTextLayout layout = Layout();
    const PointF origin = rc.TopLeft() - m_rcObj.TopLeft() + Origin(layout);
    // A picture that is drawn elsewhere, as for the clipboard, shows no selection.
    const bool inPlace = rc == m_rcObj;
    int lineTop = 0;
    for (int i = 0; i < m_text.Count(); ++i) {
        const TextNodeType type = m_text.m_arrNodes[i].m_nType;
        const tTextCell& cell = layout.cells[i];
        if (type == TEXT_LINE_BREAK) {
            lineTop = cell.y;
            continue;
        }
        const bool selected = inPlace && i >= SelectionStart() && i < SelectionEnd();
        if (selected)
            canvas.FillRect(Highlight(type, cell, lineTop).Translated(origin), kBlack);
        const tFontProp& font = m_text.FontOf(i);
        canvas.DrawText(origin + PointF(cell.x, cell.y), m_text.CharToString(i), font.m_lf,
                        selected ? kWhite : font.m_clrText.ToColor());
    }
}

void CTextObj::DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const
{
    canvas.InvertOutline(Path().AddRectangle(rc.Truncated()));
}

void CTextObj::DrawSelection(Canvas& canvas) const
{
    canvas.Stroke(Path().AddRectangle(m_rcObj), {.dash = DASH_DOT});
    CJointedObj::DrawSelection(canvas);
}

bool CTextObj::HitEdge(PointF pt) const
{
    return Path().AddRectangle(m_rcObj).OutlineContains(pt, kEdgeWidth);
}

bool CTextObj::IsOverCharacters(PointF pt) const
{
    // The frame lies on the anchor, the characters on whole units.
    const auto onJoint = [&](int joint) { return Distance(GetJointPoint(joint), pt) < kCharacterRounding; };
    return CalcBounds().Contains(pt) && std::ranges::none_of(GetJoints(), onJoint);
}

double CTextObj::HandleReach() const
{
    return kMarkRadius + 2;
}

std::span<const Joint> CTextObj::GetJoints() const
{
    static constexpr std::array kEdges{JOINT_LEFT, JOINT_TOP, JOINT_RIGHT, JOINT_BOTTOM};
    return kEdges;
}

PointF CTextObj::GetJointPoint(int joint) const
{
    const PointF fractions = JointFractions(joint);
    return m_rcObj.At(fractions.x, fractions.y);
}

void CTextObj::Offset(PointF d)
{
    m_ptAnchor += d;
    m_rcObj = m_rcObj.Translated(d);
}

RectF CTextObj::CalcBounds() const
{
    const tTextLayout layout = Layout();
    return Rect{0, 0, layout.width, layout.height}.Translated(Origin(layout));
}

Rect CTextObj::GetInvalidRect() const
{
    // Scripts and slanted letters reach beyond the frame.
    const tTextLayout layout = Layout();
    const Point origin = Origin(layout);
    Rect area = m_rcObj.Truncated();
    for (int i = 0; i < m_text.Count(); ++i) {
        const tTextCell& cell = layout.cells[i];
        const Rect ink = TextMetrics(m_text.FontOf(i).m_lf).Ink(m_text.CharToString(i));
        area = area.United(cell.Box().United(ink.Translated({cell.x, cell.y})).Translated(origin));
    }
    return area.Inflated(kInvalidMargin);
}
