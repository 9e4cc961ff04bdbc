// What a drag with the left button does. A press begins one gesture, the view feeds it the mouse in logical units, and
// the release, or any command that comes first, ends it. Meanwhile the page is not redrawn: the gesture shows its
// progress in an overlay.
#pragma once

#include "app/ViewRecords.h"

#include <functional>

class CStelvarionView;

enum MouseMode
{
    MOUSE_NONE,
    MOUSE_CREATE,
    MOUSE_BODY_DRAG,
    MOUSE_RESHAPE,
    MOUSE_FORMULA_TEXT = 5,
    MOUSE_MODEL_PICK,
    MOUSE_MODEL_ROTATE,
    MOUSE_EF_TEXT,
    MOUSE_CONNECTOR,
    MOUSE_UNIFORM,
    MOUSE_UO_TEXT,
    MOUSE_GUIDE_X,
    MOUSE_GUIDE_Y,
    MOUSE_UO_CREATE,
};

// What lies under the mouse.
struct tHit
{
    ObjectPtr m_pObject;
    tHandleHit m_handle; // HANDLE_BODY for the body.
    Point m_pt;

    bool IsBody() const { return m_handle.m_nHandle == HANDLE_BODY; }
};

class Gesture
{
public:
    Gesture(CStelvarionView& view, MouseMode mode) : m_view(view), m_nMode(mode) {}
    virtual ~Gesture() = default;

    MouseMode GetMode() const { return m_nMode; }

    virtual void Move(Point from, Point to) = 0;
    // Returns whether the gesture is over. One that goes on gets the next presses too, until a double click.
    virtual bool Release(Point, Qt::KeyboardModifiers) { return true; }
    virtual void Press(Point) {}
    // Records and shows the result.
    virtual void End() {}
    virtual void DrawOverlay(Canvas&) const {}

protected:
    CStelvarionView& m_view;

private:
    MouseMode m_nMode;
};

// Sizes the object that a tool has just made, and selects it in the end. See CStelvarionView::DragOut.
class CreateGesture : public Gesture
{
public:
    CreateGesture(CStelvarionView& view, ObjectPtr object, MouseMode mode = MOUSE_CREATE);

    const ObjectPtr& GetObject() const { return m_pObject; }

    void Move(Point from, Point to) override;
    void End() override;
    void DrawOverlay(Canvas& canvas) const override { m_pObject->DrawDragOutline(canvas); }

protected:
    // Here the frame's far corner follows the mouse.
    virtual void SizeTo(Point pt);

    const ObjectPtr m_pObject;

private:
    const int m_nHistoryIndex; // before the object was added
};

// Drags a handle; the object records the change.
class ReshapeGesture : public Gesture
{
public:
    ReshapeGesture(CStelvarionView& view, const tHit& hit, MouseMode mode = MOUSE_RESHAPE);

    void Move(Point from, Point to) override;
    void End() override;
    void DrawOverlay(Canvas& canvas) const override;

protected:
    virtual void Drag(Point from, Point to);
    // Whether the handle was dragged at all, rather than only clicked.
    bool Moved() const { return m_bMoved; }

    const ObjectPtr m_pObject;
    const tHandleHit m_handle;

private:
    bool m_bMoved = false;
};

// Extends the text selection of an object that is TextEditable.
class TextGesture : public Gesture
{
public:
    TextGesture(CStelvarionView& view, const tHit& hit);

    void Move(Point from, Point to) override;
    // The mark ends where the button is let go, though no move there was seen.
    bool Release(Point pt, Qt::KeyboardModifiers) override;

    static void PlaceCaretAt(CStelvarionView& view, const tHit& hit);

private:
    const ObjectPtr m_pObject;
    Point m_ptLast; // Where the mark was last taken to, or the press.
};

// Moves the vertical (MOUSE_GUIDE_X) or the horizontal guide line.
class GuideGesture : public Gesture
{
public:
    GuideGesture(CStelvarionView& view, MouseMode mode);

    void Move(Point from, Point to) override;
    void End() override;
    void DrawOverlay(Canvas& canvas) const override;

private:
    Point m_ptGuide;
};
