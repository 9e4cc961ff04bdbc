// Drags the selection about inside the view: a move, or a copy when Ctrl is down at the release. Once the pointer
// leaves the view, the view hands the objects to the desktop's drag and drop instead.
#pragma once

#include "app/Gestures.h"

// Where an end of the dragged object meets an end of another.
struct tJoin
{
    ObjectPtr m_pTarget;
    PointF m_ptMark;
};

// How a single dragged object is joined into another. Undo puts back what CaptureGeometry holds of both.
struct tJoinRules
{
    std::function<std::optional<tJoin>(const ObjectPtr& dragged)> find;
    std::function<void(const ObjectPtr& dragged, const ObjectPtr& target)> join;
};

class SelectionDrag : public Gesture
{
public:
    SelectionDrag(CStelvarionView& view, const tJoinRules& rules);

    void Move(Point from, Point to) override;
    bool Release(Point pt, Qt::KeyboardModifiers modifiers) override;
    void End() override;
    void DrawOverlay(Canvas& canvas) const override;

    // Puts the objects back, so that the end records nothing.
    void Cancel();

private:
    void EndAsMove();
    void EndAsCopy();
    tPlacement JoinIntoTarget(const ObjectPtr& dragged, const ObjectPtr& target);

    const tJoinRules& m_rules;
    std::optional<tPlacement> m_start; // From the first movement on.
    Point m_ptDragOffset;
    std::optional<tJoin> m_snapTarget;
    bool m_bCopy = false;
};

// A press on the text of an object that one click has chosen: it drags the object once it moves, as a heading is
// moved, and places the caret when it is let go where it began.
class ChosenTextPress : public SelectionDrag
{
public:
    ChosenTextPress(CStelvarionView& view, const tJoinRules& rules, const tHit& hit)
        : SelectionDrag(view, rules), m_hit(hit)
    {}

    bool Release(Point pt, Qt::KeyboardModifiers modifiers) override;
    void End() override;

private:
    const tHit m_hit;
    bool m_bLetGoInPlace = false;
};
