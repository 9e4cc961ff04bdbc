#include "app/SelectionDrag.h"

#include "app/View.h"

SelectionDrag::SelectionDrag(CStelvarionView& view, const tJoinRules& rules)
    : Gesture(view, MOUSE_BODY_DRAG), m_rules(rules)
{}

void SelectionDrag::Move(Point from, Point to)
{
    if (!m_start)
        m_start.emplace(m_view.SelectionInDrawingOrder());
    const ObjectList& objects = m_start->m_objects;
    for (const ObjectPtr& object : objects)
        object->Offset(to - from);
    m_ptDragOffset = m_ptDragOffset + (to - from);
    if (objects.size() == 1 && m_rules.find)
        m_snapTarget = m_rules.find(objects.front());
}

bool SelectionDrag::Release(Point, Qt::KeyboardModifiers modifiers)
{
    m_bCopy = modifiers.testFlag(Qt::ControlModifier);
    return true;
}

void SelectionDrag::Cancel()
{
    if (m_start)
        m_start->m_geometry.Restore();
    m_start.reset();
    m_ptDragOffset = {};
    m_snapTarget.reset();
}

void SelectionDrag::End()
{
    if (m_ptDragOffset == Point())
        Cancel();
    else if (m_bCopy)
        EndAsCopy();
    else
        EndAsMove();
}

void SelectionDrag::EndAsMove()
{
    tPlacement move = std::move(*m_start);
    if (m_snapTarget) {
        const ObjectPtr dragged = move.m_objects.front();
        move.m_geometry.Add(JoinIntoTarget(dragged, m_snapTarget->m_pTarget).m_geometry);
        move.m_objects.push_back(m_snapTarget->m_pTarget);
        move.m_joined.m_leaving = {dragged};
    }
    m_view.CommitPlacement(VIEWCMD_MOVE_MANY, std::move(move));
}

void SelectionDrag::EndAsCopy()
{
    ObjectList copies;
    for (const ObjectPtr& object : m_start->m_objects)
        copies.push_back(object->Clone());
    m_start->m_geometry.Restore();

    if (m_snapTarget) {
        m_view.Select({});
        m_view.CommitPlacement(VIEWCMD_ADD_MANY, JoinIntoTarget(copies.front(), m_snapTarget->m_pTarget));
    } else {
        m_view.AddObjects(copies);
    }
}

// Returns the target as it was.
tPlacement SelectionDrag::JoinIntoTarget(const ObjectPtr& dragged, const ObjectPtr& target)
{
    tPlacement before({target});
    m_rules.join(dragged, target);
    return before;
}

void SelectionDrag::DrawOverlay(Canvas& canvas) const
{
    if (!m_start)
        return;
    for (const ObjectPtr& object : m_start->m_objects)
        object->DrawDragOutline(canvas);
    if (m_snapTarget)
        DrawPointMark(canvas, m_snapTarget->m_ptMark);
}

bool ChosenTextPress::Release(Point pt, Qt::KeyboardModifiers modifiers)
{
    m_bLetGoInPlace = pt == m_hit.m_pt;
    return SelectionDrag::Release(pt, modifiers);
}

void ChosenTextPress::End()
{
    SelectionDrag::End();
    if (m_bLetGoInPlace)
        TextGesture::PlaceCaretAt(m_view, m_hit);
}
