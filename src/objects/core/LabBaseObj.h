// The base of every drawing object: a frame, a turn about a centre, a class tag and an undo history, with the
// interface through which the view, the document and groups treat all objects alike.
#pragma once

#include "objects/core/Handles.h"
#include "objects/core/History.h"
#include "objects/core/Properties.h"
#include "objects/core/Snapshot.h"

#include <optional>

// Exactly one class bit is set in an object's flags.
enum ObjFlag
{
    LABOBJ_CONTAINER = 0x1,
    LABOBJ_HOBDESK = 0x2,
    LABOBJ_PIPE = 0x4,
    LABOBJ_ADMINICLE = 0x8,
    LABOBJ_COMPOSITE = 0x10,
    LABOBJ_GROUPED = 0x20, // Not a class: the object is a member of a group.
    LABOBJ_TEXT = 0x40,
    LABOBJ_ORGANIC = 0x100,
    LABOBJ_MODEL = 0x200,
    LABOBJ_ELECTRONFORMULA = 0x400,
    LABOBJ_ELECTRONSTRUCT = 0x800,
    LABOBJ_BOND = 0x1000,
    LABOBJ_LINKER = 0x2000,
    LABOBJ_ARROW = 0x4000,
    LABOBJ_REVERREACTION = 0x8000,
    LABOBJ_UNIFORM = 0x10000,
    LABOBJ_UNIFORMORGANIC = 0x20000,
};

// What an object found to delete inside itself.
enum class InnerDeletion
{
    Nothing,        // The object itself is what goes.
    NothingAtCaret, // Nothing follows the caret in the object: the Delete key keeps the object, the command takes it.
    NothingInside,  // The caret stands where a box inside ends, such as a condition, and more follows: neither deletes.
    Deleted,        // One undo step of the object.
};

// The kinds of undo record that classes share. A kind only labels a record: its snapshot knows how to apply itself.
enum ObjCommand
{
    OBJCMD_PROPERTIES = 1,
    OBJCMD_LINE,
    OBJCMD_FILL,
    OBJCMD_MOVE,
    OBJCMD_RESHAPE,
};

// What nobody would see of an object: it, or some of its parts, draw nothing at all.
enum class Unseen
{
    Nothing,
    Parts, // such as a group that was never typed into
    Whole,
};

class CLabBaseObj;
using ObjectPtr = std::shared_ptr<CLabBaseObj>;
using ObjectList = std::vector<ObjectPtr>;

class CLabBaseObj : public Serializable
{
public:
    CLabBaseObj& operator=(const CLabBaseObj&) = delete;

    // Every class calls this first, then adds its own fields.
    void Serialize(CArchive& ar) override;
    // A copy at the same place, with an empty history and outside any group.
    virtual ObjectPtr Clone() const = 0;

    int GetObjID() const { return m_nObjID; }
    int GetObjFlags() const { return m_nObjFlags; }
    // Whether any of the given bits is set.
    bool HasObjFlag(int bits) const { return (m_nObjFlags & bits) != 0; }
    void SetObjFlag(int bit) { m_nObjFlags |= bit; }
    void ClearObjFlag(int bit) { m_nObjFlags &= ~bit; }

    // Drawing. It never changes the object.

    void Draw(Canvas& canvas) const { DrawAt(canvas, m_rcObj); }
    // As if the frame were rc, which is the own frame moved by some offset.
    virtual void DrawAt(Canvas& canvas, const RectF& rc) const = 0;
    void DrawDragOutline(Canvas& canvas) const { DrawDragOutlineAt(canvas, m_rcObj); }
    virtual void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const = 0;
    virtual void DrawSelection(Canvas& canvas) const;
    void DrawSizeHandles(Canvas& canvas) const;
    // For the active member of a group.
    void DrawMemberHandles(Canvas& canvas) const;

    // Some kinds keep their proportions, or fit their frame to their content, and make that correction here. The view
    // settles an object after each change and before it is drawn. Settling twice changes nothing more.
    virtual void Settle() {}
    // The same after each step of a creation or handle drag, for kinds whose rule differs then.
    virtual void SettleWhileSizing() { Settle(); }

    // What of the object draws nothing, so that the view does not keep it once the user has moved on. A figure drawn
    // in a frame without extent is not seen.
    virtual Unseen GetUnseen() const { return m_rcObj.w == 0 && m_rcObj.h == 0 ? Unseen::Whole : Unseen::Nothing; }
    // Takes out the parts that draw nothing, as an undo step.
    virtual void DropUnseenParts() {}

    // Hit tests.

    virtual bool HitTest(PointF pt) const = 0;
    virtual std::optional<tHandleHit> HitHandle(PointF pt);
    // Only the eight that DrawSizeHandles shows, for a class that the mouse does not turn.
    std::optional<tHandleHit> HitSizeHandle(PointF pt) const;
    // Whether the point lies on the frame's edge, by which formulas and models are dragged.
    bool HitTestBorder(PointF pt) const;
    // The object's joint within 3 units of the point.
    virtual std::optional<PointF> SnapToJoint(PointF) const { return {}; }
    // The number of the joint within the radius.
    virtual std::optional<int> HitJoint(PointF, int /*radius*/) const { return {}; }

    // Geometry. None of it is recorded by itself.

    const RectF& GetRect() const { return m_rcObj; }
    virtual void SetRect(const RectF& rc) { m_rcObj = rc; }
    // Recomputes the frame from the content.
    virtual void RecalcRect() {}
    PointF GetRotateCenter() const { return m_ptRotateCenter; }
    void SetRotateCenter(PointF center) { m_ptRotateCenter = center; }
    void ResetRotateCenter() { m_ptRotateCenter = m_rcObj.Center(); }
    // Makes the frame's centre the rotation centre, and moves the frame so that the object stays where it is drawn.
    void RecenterRotation();
    double GetRotateAngle() const { return m_dRotateAngle; }
    void SetRotateAngle(double angle) { m_dRotateAngle = NormalizeAngle(angle); }
    tSizeRotateProp GetSizeRotateProp() const { return {m_rcObj, m_ptRotateCenter, m_dRotateAngle}; }
    void SetSizeRotateProp(const tSizeRotateProp& geometry);

    virtual void Offset(PointF d);
    virtual void DragHandle(int handle, PointF pt);
    virtual bool Rotate(double delta);
    virtual bool FlipHorizontal();
    virtual bool FlipVertical();
    // Follows the resizing of the group that holds the object. Objects that are made of points map those instead; one
    // whose SetRect keeps its frame is moved by its centre.
    virtual void FollowGroup(const FrameMap& map);

    // The unturned position of one of the standard handles.
    virtual PointF GetHandlePoint(int handle) const;
    // The upright bounds of the drawn object.
    virtual RectF GetBounds() const;
    // The same with any text measured, where that reaches further.
    virtual RectF CalcBounds() const { return GetBounds(); }
    // Holds every pixel that the object and its handles draw, and every point at which they are hit: the view skips
    // the object for whatever lies outside.
    virtual Rect GetInvalidRect() const;

    // Undo.

    // Everything that a move, a turn, a flip, a handle drag or a group's resizing can change. A class that keeps
    // points or adjust values adds them, and so gets exact undo for all of these.
    virtual Snapshot CaptureGeometry();
    // These bracket a drag. The end records the change and returns true, unless there was none.
    virtual void BeginReshape() { m_dragStart = CaptureGeometry(); }
    virtual bool EndReshape();
    void BeginMove() { m_dragStart = CaptureGeometry(); }
    bool EndMove() { return RecordIfChanged(OBJCMD_MOVE, std::exchange(m_dragStart, {})); }
    void Undo();
    void Redo();
    // The number of records done. The view compares it before and after an operation to learn what was recorded.
    int GetCommandIndex() const { return m_history.Index(); }
    // Forgets the newest records, back to the given number, that changed nothing: a setter records before it knows
    // whether the value is new, and an edit that leaves the object as it was must be no undo step.
    void DropUnchangedSince(int commandIndex);

    // The inner selection of objects that have one: a text range, an atom, a bond.

    virtual bool CopyInner() { return false; }
    virtual bool CanPasteInner() const { return false; }
    virtual bool PasteInner() { return false; }
    // Deletes the inner selection, or what the caret deletes in its text, as one undo step.
    virtual InnerDeletion DeleteInner() { return InnerDeletion::Nothing; }

protected:
    explicit CLabBaseObj(ObjFlag classTag);
    CLabBaseObj(const CLabBaseObj& other);

    // Call before changing the fields: it makes that change one undo step.
    template <class... Fields>
    void Record(int kind, Fields&... fields)
    {
        Push(kind, Snapshot(fields...));
    }
    void Push(int kind, Snapshot before) { m_history.Push(kind, std::move(before)); }
    bool RecordIfChanged(int kind, Snapshot before);
    // Puts the geometry back as it was at BeginReshape; does nothing outside a drag.
    void RestoreDragStart() const { m_dragStart.Restore(); }

    // The base part of a class that is never turned, though its dialog and file hold an angle: that angle is stored in
    // the base's place, and the base's own stays 0.
    void SerializeUnturned(CArchive& ar, double& storedAngle);
    // Takes the geometry that a dialog edited. Dialogs leave the rotation centre alone, so a new frame brings its own.
    void ApplyEditedGeometry(const tSizeRotateProp& geometry);

    // From the unturned frame to the page, and back.
    PointF Turned(PointF pt) const { return RotatePoint(m_dRotateAngle, pt, m_ptRotateCenter); }
    PointF Unturned(PointF pt) const { return RotatePoint(-m_dRotateAngle, pt, m_ptRotateCenter); }
    // Draws an unturned figure as a drag outline: on whole units, turned about the rotation centre.
    void InvertFigure(Canvas& canvas, const Path& figure) const;

    RectF m_rcObj; // Unturned. A negative width or height mirrors the object.
    PointF m_ptRotateCenter;
    double m_dRotateAngle = 0;

private:
    void DrawFrameHandles(Canvas& canvas, Color fill) const;
    int ResizeCursor(int handle) const;
    void DragRotateHandle(PointF pt);

    int m_nObjID;
    int m_nObjFlags;
    History<Snapshot> m_history;
    Snapshot m_dragStart;
};

// The count, then each object under its class name. Loading appends.
void SerializeObjects(ObjectList& objects, CArchive& ar);
// The union of the objects' CalcBounds; all zero when there are none.
RectF UnitedBounds(const ObjectList& objects);
// Where the rotation handle of an object with that frame lies before it is turned.
PointF RotateHandlePoint(const RectF& frame);
