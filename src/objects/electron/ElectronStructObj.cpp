#include "objects/electron/ElectronStructObj.h"

#include "objects/core/Paint.h"
#include "platform/TextMetrics.h"

namespace {

constexpr int kNewDiagramRadius = 15;
constexpr int kFrameMargin = 2;
constexpr int kFullTurn = 360;
// Whole units of text, rounded outward at any zoom.
constexpr int kTextSlack = 2;

// The angle of a shell arc is kept within one turn; a full turn stays one.
int FoldAngle(int angle)
{
    if (angle > kFullTurn)
        return (angle - 1) % kFullTurn + 1;
    return angle < 0 ? (angle % kFullTurn + kFullTurn) % kFullTurn : angle;
}

} // namespace

std::vector<int> ShellCounts(int charge)
{
    if (charge <= 2)
        return {charge};
    if (charge <= 10)
        return {2, charge - 2};
    if (charge <= 18)
        return {2, 8, charge - 10};
    if (charge <= 20)
        return {2, 8, 8, charge - 18};
    // Chromium and copper take one electron from the outer shell into the third.
    if (charge == 24 || charge == 29)
        return {2, 8, charge - 11, 1};
    if (charge <= 30)
        return {2, 8, charge - 12, 2};
    if (charge <= kMostCharge)
        return {2, 8, 18, charge - 28};
    return {};
}

CElectronStructObj::CElectronStructObj(int charge) : CElectronStructObj()
{
    m_prop.m_nucleus.m_nCharge = charge;
    m_prop.m_nucleus.m_nKernelRadius = kNewDiagramRadius;
}

CElectronStructObj::CElectronStructObj(const CElectronStructObj& other)
    : CLabBaseObj(other), LineStyled(other), FillStyled(other), FontStyled(other), m_prop(other.m_prop)
{
    m_prop.m_shell.m_nLayerAngle = FoldAngle(m_prop.m_shell.m_nLayerAngle);
    RecalcRect();
}

void CElectronStructObj::Serialize(CArchive& ar)
{
    CLabBaseObj::Serialize(ar);
    tElectronKernelProp& nucleus = m_prop.m_nucleus;
    tElectronLayerProp& shell = m_prop.m_shell;
    ar.Fields(nucleus.m_fKernelX, nucleus.m_fKernelY, nucleus.m_nCharge, nucleus.m_nKernelRadius, shell.m_nLayerSpace,
              shell.m_nLayerAngle);
    // Each font block keeps its colours in its own order.
    for (tFontProp* font : {&m_prop.m_nucleusFont, &m_prop.m_shellFont}) {
        SerializeLogFont(font->m_lf, ar);
        ar.Fields(font->m_clrText, font->m_clrUnderline, font->m_nUnderlineStyle);
    }
    SerializeLineStyle(nucleus.m_KernelLine, ar);
    SerializeFillStyle(nucleus.m_KernelFill, ar);
    SerializeLineStyle(shell.m_LayerLine, ar);
}

void CElectronStructObj::SetProperties(const tElectronStructProp& properties)
{
    Record(OBJCMD_PROPERTIES, m_prop, m_rcObj, m_ptRotateCenter);
    m_prop = properties;
    m_prop.m_shell.m_nLayerAngle = FoldAngle(m_prop.m_shell.m_nLayerAngle);
    RecalcRect();
}

void CElectronStructObj::SetKernelCenter(PointF center)
{
    m_prop.m_nucleus.m_fKernelX = center.x;
    m_prop.m_nucleus.m_fKernelY = center.y;
    RecalcRect();
}

void CElectronStructObj::TakeLineFields(const tLineStyle& picked, LineFields fields)
{
    tLineStyle& nucleus = m_prop.m_nucleus.m_KernelLine;
    tLineStyle& shells = m_prop.m_shell.m_LayerLine;
    Record(OBJCMD_LINE, nucleus, shells);
    nucleus = fields.Merged(nucleus, picked);
    shells = fields.Merged(shells, picked);
}

void CElectronStructObj::SetFillStyle(const tFillStyle& fill)
{
    Record(OBJCMD_FILL, m_prop.m_nucleus.m_KernelFill);
    m_prop.m_nucleus.m_KernelFill = fill;
}

void CElectronStructObj::ChangeFont(const FontEdit& edit)
{
    Record(OBJCMD_PROPERTIES, m_prop.m_nucleusFont);
    edit(m_prop.m_nucleusFont);
}

void CElectronStructObj::RecalcRect()
{
    const tElectronKernelProp& nucleus = m_prop.m_nucleus;
    const int angle = m_prop.m_shell.m_nLayerAngle;
    if (angle > kFullTurn)
        return;
    // In 64 bits: a file may hold any sizes.
    const std::int64_t r = nucleus.m_nKernelRadius;
    const std::int64_t outer = r + std::int64_t{ShellCount()} * m_prop.m_shell.m_nLayerSpace;
    const double kx = nucleus.m_fKernelX;
    const double ky = nucleus.m_fKernelY;
    if (angle < kFullTurn / 2) {
        const std::int64_t m = std::max<std::int64_t>(Trunc(std::sin(angle * 0.5 * kPi / 180) * outer), r);
        m_rcObj =
            RectF(kx - r - kFrameMargin, ky - m - kFrameMargin, r + outer + 2 * kFrameMargin, 2 * m + 2 * kFrameMargin);
    } else {
        const std::int64_t m =
            std::max<std::int64_t>(Trunc(std::cos((kFullTurn - angle) * 0.5 * kPi / 180) * outer), r);
        m_rcObj = RectF(kx - m - kFrameMargin, ky - outer - kFrameMargin, m + outer + 2 * kFrameMargin,
                        2 * outer + 2 * kFrameMargin);
    }
    ResetRotateCenter();
}

void CElectronStructObj::Offset(PointF d)
{
    SetKernelCenter({m_prop.m_nucleus.m_fKernelX + d.x, m_prop.m_nucleus.m_fKernelY + d.y});
}

// A group that is resized carries the diagram along, at its own size.
void CElectronStructObj::FollowGroup(const FrameMap& map)
{
    Offset(map(m_rcObj.Center()) - m_rcObj.Center());
}

// The outer shell reaches the frame's right edge, less the margin.
PointF CElectronStructObj::KernelCenterIn(const RectF& rc) const
{
    const double reach = ShellRadius(ShellCount());
    return PointF(rc.x + rc.w - reach - kFrameMargin, rc.y + rc.h * 0.5);
}

double CElectronStructObj::ShellRadius(int shell) const
{
    return m_prop.m_nucleus.m_nKernelRadius + static_cast<double>(shell) * m_prop.m_shell.m_nLayerSpace;
}

// The count stands on the shell, level with the nucleus.
Rect CElectronStructObj::CountBox(int shell, const QString& count, PointF center) const
{
    const TextMetrics metrics(m_prop.m_shellFont.m_lf);
    const int cx = metrics.Width(count);
    const int cy = metrics.Height();
    const double r = ShellRadius(shell);
    return {Trunc(center.x + r - cx / 2), Trunc(center.y - cy / 2), Trunc(center.x + r + cx / 2),
            Trunc(center.y + cy / 2)};
}

void CElectronStructObj::DrawAt(Canvas& canvas, const RectF& rc) const
{
    const std::vector counts = ShellCounts(m_prop.m_nucleus.m_nCharge);
    const PointF center = KernelCenterIn(rc);
    DrawKernel(canvas, center);
    for (int shell = 1; shell <= std::ssize(counts); ++shell)
        DrawLayer(canvas, shell, counts[shell - 1], center);
}

// The frame leaves out the counts, which a large font lets stand beyond it.
Rect CElectronStructObj::KernelBox(PointF center) const
{
    const double r = m_prop.m_nucleus.m_nKernelRadius;
    return {Trunc(center.x - r), Trunc(center.y - r), Trunc(center.x + r), Trunc(center.y + r)};
}

QString CElectronStructObj::ChargeText() const
{
    return u"+%1"_s.arg(m_prop.m_nucleus.m_nCharge);
}

LogFont CElectronStructObj::ChargeFont() const
{
    const LogFont& font = m_prop.m_nucleusFont.m_lf;
    const int diameter = Trunc(2.0 * m_prop.m_nucleus.m_nKernelRadius);
    return font.lfHeight > diameter ? font.WithHeight(diameter) : font;
}

// The shell counts stand outside the frame, and a large charge is wider than the nucleus that it is centred in.
Rect CElectronStructObj::GetInvalidRect() const
{
    // The frame leaves out the width of the lines.
    const int lineReach =
        std::max(WideLineReach(m_prop.m_nucleus.m_KernelLine), WideLineReach(m_prop.m_shell.m_LayerLine));
    Rect area = CLabBaseObj::GetInvalidRect().Inflated(lineReach);
    const std::vector counts = ShellCounts(m_prop.m_nucleus.m_nCharge);
    const PointF center = KernelCenterIn(m_rcObj);
    for (int shell = 1; shell <= std::ssize(counts); ++shell) {
        const QString count = QString::number(counts[shell - 1]);
        const Rect box = CountBox(shell, count, center);
        area = area.United(box.Inflated(kFrameMargin))
                   .United(Canvas::CentredTextArea(box, count, m_prop.m_shellFont.m_lf).Inflated(kTextSlack));
    }
    const Rect charge = Canvas::CentredTextArea(KernelBox(center), ChargeText(), ChargeFont());
    return area.United(charge.Inflated(kTextSlack));
}

// The number is drawn first, so that an opaque fill covers it.
void CElectronStructObj::DrawKernel(Canvas& canvas, PointF center) const
{
    const tElectronKernelProp& nucleus = m_prop.m_nucleus;
    const double r = nucleus.m_nKernelRadius;
    const Path circle = Path().AddEllipse(RectF::Around(center, 2 * r, 2 * r));
    FillPath(canvas, circle, nucleus.m_KernelFill);
    StrokePath(canvas, circle, nucleus.m_KernelLine);
    // Over the fill and the outline, which would otherwise hide it.
    canvas.DrawTextCentred(KernelBox(center), ChargeText(), ChargeFont(), m_prop.m_nucleusFont.m_clrText.ToColor());
}

// The arc leaves a gap around the count.
void CElectronStructObj::DrawLayer(Canvas& canvas, int shell, int count, PointF center) const
{
    const tFontProp& font = m_prop.m_shellFont;
    const QString text = QString::number(count);
    const Rect box = CountBox(shell, text, center);
    canvas.DrawTextCentred(box, text, font.m_lf, font.m_clrText.ToColor());

    // A count taller than the shell leaves no arc to draw.
    const double r = ShellRadius(shell);
    const int cy = TextMetrics(font.m_lf).Height();
    if (r <= 0 || cy * 0.5 > r)
        return;
    const double gap = std::asin(cy * 0.5 / r) * 180 / kPi;
    const double half = m_prop.m_shell.m_nLayerAngle * 0.5;
    const RectF circle = RectF::Around(center, 2 * r, 2 * r);
    StrokePath(canvas, Path().AddArc(circle, kFullTurn - half, half - gap), m_prop.m_shell.m_LayerLine);
    StrokePath(canvas, Path().AddArc(circle, gap, half - gap), m_prop.m_shell.m_LayerLine);
}

void CElectronStructObj::DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const
{
    canvas.InvertOutline(Path().AddRectangle(rc.Truncated()));
}
