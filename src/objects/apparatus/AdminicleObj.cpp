#include "objects/apparatus/AdminicleObj.h"

#include "objects/core/Paint.h"
#include "platform/TextMetrics.h"

namespace {

constexpr double kOutlineTickPitch = 10;
constexpr int kMeterLetterHeight = 16;
constexpr QStringView kMeterLetter = u"A";

} // namespace

void CAdminicleObj::Serialize(CArchive& ar)
{
    CLabBaseObj::Serialize(ar);
    SerializeStyles(ar);
    ar.Fields(m_nKind);
}

void CAdminicleObj::ApplyProperties(const tShapeProp& properties)
{
    ApplyInitial(properties);
    ApplyAdminicleStyles(m_nKind, m_line, m_fill);
}

Pieces CAdminicleObj::PiecesAt(const RectF& rc) const
{
    Pieces pieces = AdminiclePieces(m_nKind, rc);
    if (m_nKind == AK_BUBBLE) {
        // Bubbles move with the object's turn, but stay upright.
        for (Path& bubble : pieces)
            bubble = bubble.Rotated(-m_dRotateAngle, bubble.Bounds().Center());
    }
    return pieces;
}

Pieces CAdminicleObj::PickedPieces() const
{
    Pieces pieces = PiecesAt(m_rcObj);
    if (m_nKind == AK_FLAME)
        pieces.resize(1);
    return pieces;
}

void CAdminicleObj::DrawAt(Canvas& canvas, const RectF& rc) const
{
    const RectF frame = Settled(rc);
    CPiecedObj::DrawAt(canvas, frame);
    if (m_nKind == AK_THERMOMETER)
        DrawScaleMarks(canvas, frame.Part(0, 1. / 15, 1, 11. / 12), m_line, m_dRotateAngle, frame.Center());
    else if (m_nKind == AK_METER_BATTERY || m_nKind == AK_METER_BATTERY2)
        DrawMeterLetter(canvas, frame);
}

// The letter keeps its size and stays upright; a small dial cuts it off.
void CAdminicleObj::DrawMeterLetter(Canvas& canvas, const RectF& rc) const
{
    const RectF dial = MeterBox(rc);
    const Rect box = RectF::Around(RotatePoint(m_dRotateAngle, dial.Center(), rc.Center()), dial.w, dial.h).Truncated();
    const LogFont font{.lfHeight = kMeterLetterHeight};
    const TextMetrics metrics(font);
    const Point inset{(box.Width() - metrics.Width(kMeterLetter)) / 2, (box.Height() - metrics.Height()) / 2};
    const Canvas::Clip clip(canvas, RectF(box));
    canvas.DrawText(box.TopLeft() + inset, kMeterLetter, font);
}

void CAdminicleObj::DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const
{
    CPiecedObj::DrawDragOutlineAt(canvas, Settled(rc));
    if (m_nKind == AK_THERMOMETER)
        InvertFigure(canvas, ThermometerSketch(rc, kOutlineTickPitch));
}

RectF CAdminicleObj::Settled(const RectF& rc) const
{
    const auto [width, when] = AdminicleProportions(m_nKind);
    return when == tProportions::When::WhileSizing ? rc : width.Applied(rc);
}

void CAdminicleObj::Settle()
{
    const RectF settled = Settled(m_rcObj);
    if (settled != m_rcObj) {
        m_rcObj = settled;
        ResetRotateCenter();
    }
}

void CAdminicleObj::SettleWhileSizing()
{
    const auto [width, when] = AdminicleProportions(m_nKind);
    if (when != tProportions::When::AfterSizing)
        CorrectDraggedFrame(width.Applied(m_rcObj));
}

bool CAdminicleObj::EndReshape()
{
    CorrectDraggedFrame(Settled(m_rcObj));
    return CPiecedObj::EndReshape();
}

// Unlike Settle, it keeps a turned object where its drag outline is.
void CAdminicleObj::CorrectDraggedFrame(const RectF& corrected)
{
    if (corrected != m_rcObj) {
        m_rcObj = corrected;
        RecenterRotation();
        ResetRotateCenter();
    }
}
