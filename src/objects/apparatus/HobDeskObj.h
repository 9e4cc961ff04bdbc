// An iron stand: a rod on a base plate, with a ring, a clamp or both, whose places are dragged by part handles.
#pragma once

#include "objects/apparatus/HobDeskKinds.h"
#include "objects/apparatus/PiecedObj.h"

struct tHobDeskProp
{
    tLineStyle m_line{};
    tFillStyle m_fill{};
    tHobDeskRatio m_ratio{};
    tSizeRotateProp m_sizeRotate{};

    bool operator==(const tHobDeskProp&) const = default;
};

class CHobDeskObj : public CPiecedObj
{
public:
    static constexpr std::string_view kClassName = "CHobDeskObj";

    explicit CHobDeskObj(int kind = HK_RING);

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;
    ObjectPtr Clone() const override { return std::make_shared<CHobDeskObj>(*this); }

    int GetKind() const { return m_nKind; }
    const tHobDeskRatio& GetRatio() const { return m_ratio; }

    tHobDeskProp GetProperties() const { return {m_line, m_fill, m_ratio, GetSizeRotateProp()}; }
    void SetProperties(const tHobDeskProp& properties);
    // Sets a new stand up, the places of its parts included. Records nothing.
    void ApplyProperties(const tHobDeskProp& properties);

    void DrawSelection(Canvas& canvas) const override;
    std::optional<tHandleHit> HitHandle(PointF pt) override;
    void DragHandle(int handle, PointF pt) override;
    bool FlipHorizontal() override;
    bool FlipVertical() override;
    Snapshot CaptureGeometry() override { return CPiecedObj::CaptureGeometry().With(m_ratio); }

private:
    Pieces PiecesAt(const RectF& rc) const override { return HobDeskPieces(m_nKind, rc, m_ratio); }
    void MirrorTilt() { m_ratio.m_dShortClampAngle = -m_ratio.m_dShortClampAngle; }

    tHobDeskRatio m_ratio;
    int m_nKind;
};
