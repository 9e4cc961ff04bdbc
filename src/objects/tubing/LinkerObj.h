// A connector: a line with or without arrow heads that joins parts of a drawing. Elbows lie in their frame; arcs,
// bridges, straight and free lines are made of points, and their frame follows those.
#pragma once

#include "objects/core/ArrowHeads.h"
#include "objects/core/StyledObj.h"
#include "objects/tubing/LinkerFigure.h"

enum LinkerHandle
{
    HANDLE_LINKER_START = 22,
    HANDLE_LINKER_END,
    HANDLE_LINKER_CONTROL,
};

class CLinkerObj : public COutlinedObj
{
public:
    static constexpr std::string_view kClassName = "CLinkerObj";

    explicit CLinkerObj(int kind = LK_STRAIGHT) : COutlinedObj(LABOBJ_LINKER), m_nKind(kind) {}

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;
    ObjectPtr Clone() const override { return std::make_shared<CLinkerObj>(*this); }

    int GetKind() const { return m_nKind; }
    const std::vector<PointF>& GetPoints() const { return m_arrPoints; }
    // The apex of an arc, or a point on the middle leg of a bridge or a double elbow.
    PointF GetControlPoint() const { return m_ptControl; }

    tLinkerProp GetProperties() const;
    // Only an elbow takes the frame.
    void SetProperties(const tLinkerProp& properties);

    // Setting a new connector up. None of it is recorded.

    void ApplyProperties(const tLinkerProp& properties);
    void AppendPoint(PointF pt);
    void SetControlPoint(PointF pt) { m_ptControl = pt; }
    // The drag that creates it: the press, then each move.
    void StartAt(PointF pt);
    void StretchTo(PointF pt);

    void DrawAt(Canvas& canvas, const RectF& rc) const override;
    void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const override;
    void DrawSelection(Canvas& canvas) const override;
    void Settle() override { RecalcRect(); }

    bool HitTest(PointF pt) const override;
    std::optional<tHandleHit> HitHandle(PointF pt) override;

    // Takes the points along.
    void SetRect(const RectF& rc) override { FollowGroup({m_rcObj, rc}); }
    void RecalcRect() override;
    void Offset(PointF d) override;
    void DragHandle(int handle, PointF pt) override;
    // Turns the points, so an elbow stays as it is.
    bool Rotate(double delta) override;
    bool FlipHorizontal() override { return true; }
    bool FlipVertical() override;
    void FollowGroup(const FrameMap& map) override;

    // A connector of no length shows at most its heads, pointing nowhere.
    Unseen GetUnseen() const override;
    // With the heads, and whatever a curve swings out.
    RectF CalcBounds() const override;
    Rect GetInvalidRect() const override;
    Snapshot CaptureGeometry() override { return COutlinedObj::CaptureGeometry().With(m_arrPoints, m_ptControl); }

private:
    tLinkerKindInfo Kind() const { return LinkerKindInfo(m_nKind); }
    bool HasEnds() const { return m_arrPoints.size() >= 2; }
    tLinkerFigure FigureIn(const RectF& rc, LinkerUse use = LinkerUse::Drawing) const;
    RectF FittedFrame() const;
    void MapPoints(const std::function<PointF(PointF)>& map);
    void ApplyLook(const tLinkerProp& properties);

    void AddEndPoints(PointF start, PointF end);
    void MoveLastPoint(PointF pt);
    void PlaceControlPoint();

    bool HasFrameHandles() const;
    bool HasEndHandles() const { return Kind().HasEndHandles() && HasEnds(); }
    bool HasControlHandle() const { return Kind().HasControl() && (Kind().IsElbow() || HasEnds()); }
    void DragFrame(int handle, PointF pt);
    void DragEnd(int index, PointF pt);
    void DragControl(PointF pt);

    int m_nArrowType = ARROWHEAD_FILLED;
    PointF m_ptControl;
    std::vector<PointF> m_arrPoints;
    int m_nKind;
    // The angle of the dialog and the file. It turns nothing, so the base class's angle stays 0.
    double m_dStoredAngle = 0;
};
