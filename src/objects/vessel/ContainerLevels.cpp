// The two handles by which a vessel's liquid and solid are dragged up and down.
#include "objects/core/Contents.h"
#include "objects/vessel/ContainerObj.h"

namespace {

constexpr std::array kLevelHandles{HANDLE_LIQUID_LEVEL, HANDLE_SOLID_LEVEL};

} // namespace

Path CContainerObj::DrawnInterior() const
{
    const RectF frame = DrawnFrame();
    const tVesselShape shape = KindInfo().shape(frame);
    if (shape.interiors.empty())
        return {};
    return shape.interiors.front().Rotated(m_dRotateAngle, shape.pivot.value_or(frame.Center()));
}

std::optional<PointF> CContainerObj::LevelHandlePoint(int handle) const
{
    const bool liquid = handle == HANDLE_LIQUID_LEVEL;
    if (!(liquid ? ShowsLiquid() : ShowsSolid()) || (KindInfo().contents & NO_LEVEL_HANDLES))
        return {};
    const Path interior = DrawnInterior();
    if (interior.IsEmpty())
        return {};
    const auto [left, right] = LevelSurface(interior, liquid ? m_fLiquidLevel : m_fSolidLevel);
    return Midpoint(left, right);
}

void CContainerObj::DrawSelection(Canvas& canvas) const
{
    CContentsObj::DrawSelection(canvas);
    for (const int handle : kLevelHandles) {
        if (const auto center = LevelHandlePoint(handle))
            DrawDiamondHandle(canvas, *center);
    }
}

std::optional<tHandleHit> CContainerObj::HitHandle(PointF pt)
{
    if (const auto hit = CContentsObj::HitHandle(pt))
        return hit;
    for (const int handle : kLevelHandles) {
        auto center = LevelHandlePoint(handle);
        if (const auto& parked = ParkedHandle(handle); !center && parked && parked->m_sizeRotate == GetSizeRotateProp())
            center = parked->m_ptHandle;
        if (center && HitDiamondHandle(*center, pt))
            return tHandleHit{handle, CURSOR_ADJUST};
    }
    return {};
}

void CContainerObj::DragHandle(int handle, PointF pt)
{
    if (handle != HANDLE_LIQUID_LEVEL && handle != HANDLE_SOLID_LEVEL)
        return CContentsObj::DragHandle(handle, pt);

    const RectF interior = DrawnInterior().Bounds();
    if (interior.h == 0)
        return;
    const float level = std::clamp((interior.Bottom() - pt.y) / interior.h, 0.f, 1.f);
    if (level != 0)
        ParkedHandle(handle).reset();
    else if (const auto center = LevelHandlePoint(handle))
        ParkedHandle(handle) = {*center, GetSizeRotateProp()};
    (handle == HANDLE_LIQUID_LEVEL ? m_fLiquidLevel : m_fSolidLevel) = level;
}
