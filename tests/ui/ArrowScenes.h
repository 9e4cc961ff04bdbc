// Scenarios about what all objects share are played with block arrows.
#pragma once

#include "objects/shapes/ArrowObj.h"
#include "ui/EditorDriver.h"

class ArrowScene : public EditorTest
{
protected:
    ObjectPtr DrawArrow(const RectF& rect, int kind = ARK_RIGHT)
    {
        Pick(ID_ARROW, kind);
        Drag(rect.TopLeft(), rect.At(1, 1));
        return Page().back();
    }

    // A point of an unturned right arrow's outline that is no handle: on its tail.
    static PointF Grip(const ObjectPtr& arrow) { return arrow->GetRect().At(0, 0.35); }

    static constexpr RectF kFirst{100, 100, 120, 80};
    static constexpr RectF kSecond{300, 200, 120, 80};
};
