// An area of the page, kept as a float path so that it stays exact at any zoom.
#pragma once

#include "platform/Path.h"

class Region
{
public:
    Region() = default;
    explicit Region(Path path) : m_path(std::move(path)) {}
    explicit Region(const RectF& rect) { m_path.AddRectangle(rect); }

    // To paint into an intersection, nest two Canvas::Clip scopes instead: that is much quicker.
    Region Intersected(const Region& other) const;
    Region United(const Region& other) const;
    Region Subtracted(const Region& other) const;

    bool IsEmpty() const { return m_path.IsEmpty(); }
    bool Contains(PointF p) const { return m_path.Contains(p); }
    RectF Bounds() const { return m_path.Bounds(); }
    const Path& Outline() const { return m_path; }

private:
    Path m_path;
};
