// The mouse: presses with a tool or with the selection tool, gestures, and the hover cursor.
#include "app/Cursors.h"
#include "app/View.h"
#include "objects/core/CompositeObj.h"
#include "platform/WordProcessor.h"

#include <QContextMenuEvent>

namespace {

constexpr int kGuideReach = 3;
constexpr QPoint kMenuOffsetFromCaret{2, 14};

QCursor HandleCursor(int code, bool pressed)
{
    switch (code) {
    case CURSOR_SIZE_NWSE:
        return Qt::SizeFDiagCursor;
    case CURSOR_SIZE_WE:
        return Qt::SizeHorCursor;
    case CURSOR_SIZE_NESW:
        return Qt::SizeBDiagCursor;
    case CURSOR_SIZE_NS:
        return Qt::SizeVerCursor;
    case CURSOR_ROTATE:
        return MakeCursor(pressed ? ToolCursor::Rotate : ToolCursor::RotateHover);
    case CURSOR_CROSS:
        return Qt::CrossCursor;
    case CURSOR_SHEAR_VERTICAL:
        return MakeCursor(ToolCursor::AdjustVertical);
    case CURSOR_SHEAR_HORIZONTAL:
        return MakeCursor(ToolCursor::AdjustHorizontal);
    default:
        return MakeCursor(ToolCursor::Select);
    }
}

bool IsOnText(const tHit& hit)
{
    const auto* text = dynamic_cast<const TextEditable*>(hit.m_pObject.get());
    return hit.IsBody() && text && text->IsTextAt(hit.m_pt);
}

QCursor UsualCursor(const tHit& hit, bool pressed, bool intoText)
{
    if (!hit.IsBody())
        return HandleCursor(hit.m_handle.m_nCursor, pressed);
    return intoText ? Qt::IBeamCursor : Qt::SizeAllCursor;
}

bool HasActiveMember(const ObjectPtr& object)
{
    const auto* group = dynamic_cast<const CCompositeObj*>(object.get());
    return group && group->GetActiveChild();
}

} // namespace

void CStelvarionView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(ToLogical(event->position()), event->modifiers());
}

void CStelvarionView::mouseMoveEvent(QMouseEvent* event)
{
    // Another window can take the mouse away before the release.
    if (m_bButtonDown && !event->buttons().testFlag(Qt::LeftButton))
        OnLButtonUp(m_ptLast, event->modifiers());

    if (GetMouseMode() == MOUSE_BODY_DRAG && !viewport()->rect().contains(event->pos()))
        CarrySelectionOut();
    else
        OnMouseMove(ToLogical(event->position()));
}

void CStelvarionView::mouseReleaseEvent(QMouseEvent* event)
{
    // The release of a click that closed a popup or a dialog has no press here, and must not use up the tool.
    if (event->button() == Qt::LeftButton && m_bButtonDown)
        OnLButtonUp(ToLogical(event->position()), event->modifiers());
}

void CStelvarionView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_pGesture)
        EndGesture();
    else if (m_nToolID != ID_NONE) // The first click was on a palette.
        mousePressEvent(event);
    else
        m_commands.Run(ID_EDIT_PROPERTIES);
}

void CStelvarionView::contextMenuEvent(QContextMenuEvent* event)
{
    EndGesture();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        emit ContextMenuRequested(viewport()->mapToGlobal(CaretArea().topLeft()) + kMenuOffsetFromCaret);
        return;
    }
    // The menu's commands act on what was clicked. A click on the empty page keeps the selection.
    if (const std::optional<tHit> hit = HitTestObjects(ToLogical(event->pos()))) {
        ChooseObject(*hit);
        UpdateStyleBarFromSelection();
        UpdateStates();
    }
    emit ContextMenuRequested(event->globalPos());
}

void CStelvarionView::OnLButtonDown(Point pt, Qt::KeyboardModifiers modifiers)
{
    m_ptLast = pt;
    m_bButtonDown = true;
    if (m_pGesture) {
        m_pGesture->Press(pt);
        viewport()->update();
    } else if (m_nToolID == ID_NONE) {
        PressWithSelectionTool(pt, modifiers.testFlag(Qt::ShiftModifier));
    } else {
        ResetTextSelection();
        if (const auto tool = m_tools.find(m_nToolID); tool != m_tools.end())
            tool->second(m_nToolSubType, pt);
    }
    // The page is drawn as it is now, before the gesture moves anything.
    if (m_pGesture)
        UpdatePageImage();
    UpdateStates();
}

void CStelvarionView::OnMouseMove(Point pt)
{
    const Point from = std::exchange(m_ptLast, pt);
    if (!m_pGesture) {
        ShowCursor(HoverCursor(pt));
    } else if (pt != from) {
        m_pGesture->Move(from, pt);
        viewport()->update();
    }
}

void CStelvarionView::OnLButtonUp(Point pt, Qt::KeyboardModifiers modifiers)
{
    m_bButtonDown = false;
    m_bWordRunning = IsWordProcessorRunning();
    if (m_nToolID != ID_NONE)
        ArmTool(ID_NONE);
    if (m_pGesture && !m_pGesture->Release(pt, modifiers))
        return;
    EndGesture();
    UpdateStyleBarFromSelection();
    UpdateStates();
}

void CStelvarionView::BeginGesture(std::unique_ptr<Gesture> gesture)
{
    m_pGesture = std::move(gesture);
    viewport()->update();
}

void CStelvarionView::EndGesture()
{
    const std::unique_ptr<Gesture> gesture = std::move(m_pGesture);
    if (!gesture)
        return;
    m_pNewObj.reset();
    gesture->End();
    if (m_bRedrawnInGesture)
        InvalidateAll();
    viewport()->update();
    UpdateStates();
}

void CStelvarionView::MoveOn()
{
    EndGesture();
    DropLeftovers();
}

void CStelvarionView::PressWithSelectionTool(Point pt, bool extend)
{
    const bool edited = EditedText() != nullptr;
    HideCaret();
    std::optional<tHit> hit = HitTestObjects(pt);
    // A press on the object that holds a text just begun goes into that text.
    if (const ObjectPtr leftover = LeftoverOwner(); leftover && (!hit || hit->m_pObject != leftover)) {
        DropLeftovers();
        hit = HitTestObjects(pt);
    }
    if (!hit)
        return PressOnEmptyPage(pt);

    const ObjectPtr& object = hit->m_pObject;
    if (extend) {
        ObjectList toggled = m_selLabObj.Objects();
        if (std::erase(toggled, object) == 0)
            toggled.push_back(object);
        return Select(toggled);
    }

    const Before before = !m_selLabObj.Contains(object) ? Before::Unselected
                          : edited                      ? Before::Edited
                                                        : Before::Selected;
    ChooseObject(*hit);
    PressOnSelectedObject(*hit, before);
}

void CStelvarionView::ChooseObject(const tHit& hit)
{
    const ObjectPtr& object = hit.m_pObject;
    if (!m_selLabObj.Contains(object)) {
        m_document.BringToFront(object);
        SelectObject(object);
    } else if (auto* group = Selected<CCompositeObj>(); group == object.get()) {
        group->ActivateChildAt(hit.m_pt);
        m_document.Refresh({object});
    }
}

void CStelvarionView::PressOnEmptyPage(Point pt)
{
    Select({});
    if (const auto guide = HitGuideLine(pt)) {
        ShowCursor(MakeCursor(ToolCursor::Select));
        BeginGesture(std::make_unique<GuideGesture>(*this, *guide));
    }
}

void CStelvarionView::PressOnSelectedObject(const tHit& hit, Before before)
{
    const auto& press = MouseRulesOf(*hit.m_pObject).press;
    if (!press || !press(hit))
        BeginUsualGesture(hit, before);
    m_document.Refresh({hit.m_pObject});

    // Several objects can only be dragged together.
    if (m_selLabObj.GetCount() > 1 && GetMouseMode() != MOUSE_BODY_DRAG)
        m_pGesture.reset();
}

void CStelvarionView::BeginUsualGesture(const tHit& hit, Before before)
{
    const bool intoText = GoesIntoText(hit, before == Before::Unselected);
    ShowCursor(UsualCursor(hit, true, intoText));
    if (!hit.IsBody())
        BeginGesture(std::make_unique<ReshapeGesture>(*this, hit));
    else if (intoText && before == Before::Selected && MouseRulesOf(*hit.m_pObject).choosesBeforeText)
        BeginGesture(std::make_unique<ChosenTextPress>(*this, m_joinRules, hit));
    else if (intoText)
        BeginGesture(std::make_unique<TextGesture>(*this, hit));
    else
        BeginGesture(std::make_unique<SelectionDrag>(*this, m_joinRules));
}

bool CStelvarionView::GoesIntoText(const tHit& hit, bool chosenNow) const
{
    return IsOnText(hit) && !(chosenNow && MouseRulesOf(*hit.m_pObject).choosesBeforeText);
}

std::optional<tHit> CStelvarionView::HitTestObjects(Point pt)
{
    const ObjectList candidates = m_document.ObjectsMeeting(Rect{pt.x, pt.y, pt.x, pt.y}.Inflated(1));
    for (const ObjectPtr& object : candidates | std::views::reverse) {
        // A group lets go of its active member when the mouse meets one of its own handles.
        const bool hadActiveMember = HasActiveMember(object);
        const std::optional<tHandleHit> handle = object->HitHandle(pt);
        if (hadActiveMember && !HasActiveMember(object))
            m_document.Refresh({object});

        if (handle)
            return tHit{object, *handle, pt};
        if (object->HitTest(pt))
            return tHit{object, {HANDLE_BODY}, pt};
    }
    return {};
}

std::optional<MouseMode> CStelvarionView::HitGuideLine(Point pt) const
{
    if (m_bGuideLines && std::abs(pt.x - m_ptGuide.x) <= kGuideReach)
        return MOUSE_GUIDE_X;
    if (m_bGuideLines && std::abs(pt.y - m_ptGuide.y) <= kGuideReach)
        return MOUSE_GUIDE_Y;
    return {};
}

const tMouseRules& CStelvarionView::MouseRulesOf(const CLabBaseObj& object) const
{
    static const tMouseRules kUsual;
    for (const auto& [classTag, rules] : m_mouseRules) {
        if (object.HasObjFlag(classTag))
            return rules;
    }
    return kUsual;
}

QCursor CStelvarionView::HoverCursor(Point pt)
{
    const std::optional<tHit> hit = HitTestObjects(pt);
    if (!hit)
        return Qt::ArrowCursor;
    const auto& hover = MouseRulesOf(*hit->m_pObject).hover;
    const std::optional<QCursor> own = hover ? hover(*hit) : std::nullopt;
    return own ? *own : UsualCursor(*hit, false, GoesIntoText(*hit, !m_selLabObj.Contains(hit->m_pObject)));
}

void CStelvarionView::ResetTextSelection()
{
    ObjectList collapsed;
    for (const ObjectPtr& object : m_selLabObj) {
        if (auto* text = dynamic_cast<TextEditable*>(object.get()); text && text->HasTextSelection()) {
            text->CollapseTextSelection();
            collapsed.push_back(object);
        }
    }
    m_document.Refresh(collapsed);
}
