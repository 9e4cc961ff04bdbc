// Block arrows, which stand for any object in the tests of shared behaviour.
#pragma once

#include "objects/shapes/ArrowObj.h"

inline std::shared_ptr<CArrowObj> MakeArrow(const RectF& frame, int kind = ARK_RIGHT, double angle = 0)
{
    auto arrow = std::make_shared<CArrowObj>(kind);
    arrow->ApplyProperties({.m_sizeRotate = {frame, frame.Center(), angle}});
    return arrow;
}
