// The editor's own mouse cursors, which the view shows beside the desktop's standard ones.
#pragma once

#include <QCursor>

enum class ToolCursor
{
    Select,           // arrow with a dotted box
    RotateHover,      // arrow with a turning sign, over something that can be turned
    Rotate,           // the same while it is being turned
    AdjustVertical,   // two vertical arrows
    AdjustHorizontal, // two horizontal arrows
    AddNode,          // pen with a plus
    DeleteNode,       // pen with a minus
    Angle,            // angle sign: converts a node, or adds a bond to a structure
    Join,             // arrow with a plus, over a joint of a structure
    Ring,             // arrow with a plus and a minus: adds a ring to a structure
};

QCursor MakeCursor(ToolCursor cursor);
