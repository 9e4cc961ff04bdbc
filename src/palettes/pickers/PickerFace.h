// The faces of the colour, fill and line-colour buttons.
#pragma once

#include "platform/Canvas.h"

#include <functional>

struct tPickerFace
{
    enum Style
    {
        Letter,  // an "A" over a bar of the colour
        Box,     // a framed preview, for dialogs
        Picture, // an icon over a bar of the colour
    };

    Style style = Box;
    QStringView icon{};
};

// Paints a box's contents, over white.
using PreviewPainter = std::function<void(const Rect& box)>;

// A disabled button's icon and bar are grey.
void DrawPickerFace(Canvas& canvas, const Rect& rect, const tPickerFace& face, Color color,
                    const PreviewPainter& preview, bool disabled = false);

// One of the program's icons, by its name.
void DrawNamedIcon(Canvas& canvas, Point topLeft, QStringView name, bool disabled = false);
// Centres the text in a font as high as the rectangle.
void DrawCaption(Canvas& canvas, const Rect& rect, QStringView text);
