// Keeps vessels and equipment in proportion.
#pragma once

#include "platform/Geometry.h"

#include <optional>

// The widths that a kind allows, as multiples of its height.
struct tWidthRule
{
    std::optional<double> least{};
    std::optional<double> most{};

    // The rectangle with its width corrected. The width keeps its sign.
    RectF Applied(RectF rc) const;
};
