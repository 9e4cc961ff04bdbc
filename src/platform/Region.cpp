#include "platform/Region.h"

Region Region::Intersected(const Region& other) const
{
    return Region(Path(m_path.ToQPainterPath().intersected(other.m_path.ToQPainterPath())));
}

Region Region::United(const Region& other) const
{
    return Region(Path(m_path.ToQPainterPath().united(other.m_path.ToQPainterPath())));
}

Region Region::Subtracted(const Region& other) const
{
    return Region(Path(m_path.ToQPainterPath().subtracted(other.m_path.ToQPainterPath())));
}
