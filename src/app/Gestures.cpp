#include "app/Gestures.h"

#include "app/View.h"

namespace {

MouseMode TextModeOf(const CLabBaseObj& object)
{
    if (object.HasObjFlag(LABOBJ_ELECTRONFORMULA))
        return MOUSE_EF_TEXT;
    return object.HasObjFlag(LABOBJ_UNIFORMORGANIC) ? MOUSE_UO_TEXT : MOUSE_FORMULA_TEXT;
}

} // namespace

CreateGesture::CreateGesture(CStelvarionView& view, ObjectPtr object, MouseMode mode)
    : Gesture(view, mode), m_pObject(std::move(object)), m_nHistoryIndex(view.HistoryIndex())
{}

void CreateGesture::Move(Point, Point to)
{
    SizeTo(to);
    m_pObject->SettleWhileSizing();
}

void CreateGesture::SizeTo(Point pt)
{
    m_pObject->SetRect(RectF::Between(m_pObject->GetRect().TopLeft(), pt));
    m_pObject->ResetRotateCenter();
}

void CreateGesture::End()
{
    m_pObject->Settle();
    // A click without a drag leaves a figure without extent.
    m_view.HoldWhileUnseen(m_nHistoryIndex, m_pObject);
    m_view.SelectObject(m_pObject);
    m_view.PlaceCaret();
}

ReshapeGesture::ReshapeGesture(CStelvarionView& view, const tHit& hit, MouseMode mode)
    : Gesture(view, mode), m_pObject(hit.m_pObject), m_handle(hit.m_handle)
{
    m_pObject->BeginReshape();
}

void ReshapeGesture::Move(Point from, Point to)
{
    Drag(from, to);
    m_pObject->SettleWhileSizing();
    m_bMoved = true;
}

void ReshapeGesture::Drag(Point, Point to)
{
    m_pObject->DragHandle(m_handle.m_nHandle, to);
}

void ReshapeGesture::End()
{
    m_view.Change(m_pObject, [this] { m_pObject->EndReshape(); });
}

void ReshapeGesture::DrawOverlay(Canvas& canvas) const
{
    if (m_bMoved)
        m_pObject->DrawDragOutline(canvas);
}

TextGesture::TextGesture(CStelvarionView& view, const tHit& hit)
    : Gesture(view, TextModeOf(*hit.m_pObject)), m_pObject(hit.m_pObject), m_ptLast(hit.m_pt)
{
    PlaceCaretAt(view, hit);
}

void TextGesture::PlaceCaretAt(CStelvarionView& view, const tHit& hit)
{
    view.Change(hit.m_pObject, [&] { dynamic_cast<TextEditable&>(*hit.m_pObject).SetCaretFromPoint(hit.m_pt); });
    view.PlaceCaret();
}

void TextGesture::Move(Point, Point to)
{
    m_ptLast = to;
    m_view.Change(m_pObject, [&] { dynamic_cast<TextEditable&>(*m_pObject).DragTextSelection(to); });
}

bool TextGesture::Release(Point pt, Qt::KeyboardModifiers)
{
    if (pt != m_ptLast)
        Move(m_ptLast, pt);
    return true;
}

GuideGesture::GuideGesture(CStelvarionView& view, MouseMode mode) : Gesture(view, mode), m_ptGuide(view.GetGuidePoint())
{}

void GuideGesture::Move(Point, Point to)
{
    if (GetMode() == MOUSE_GUIDE_X)
        m_ptGuide.x = to.x;
    else
        m_ptGuide.y = to.y;
}

void GuideGesture::End()
{
    m_view.SetGuidePoint(m_ptGuide);
}

void GuideGesture::DrawOverlay(Canvas& canvas) const
{
    const auto [vertical, horizontal] = GuideLines(m_ptGuide, canvas.VisibleArea());
    canvas.InvertOutline(GetMode() == MOUSE_GUIDE_X ? vertical : horizontal);
}
