#include "objects/core/WidthRule.h"

#include <limits>

RectF tWidthRule::Applied(RectF rc) const
{
    // Limits are rounded before they are compared, so that a corrected width is not corrected again.
    const auto limit = [&](double ratio) {
        return static_cast<float>(std::min<double>(ratio * std::abs(rc.h), std::numeric_limits<float>::max()));
    };
    float width = std::abs(rc.w);
    if (least)
        width = std::max(width, limit(*least));
    if (most)
        width = std::min(width, limit(*most));
    if (width != std::abs(rc.w))
        rc.w = rc.w < 0 ? -width : width;
    return rc;
}
