#include "palettes/library/OrganicButton.h"

#include "platform/TextMetrics.h"

COrganicButton::COrganicButton(QWidget* parent) : CSimpleLabButton(parent)
{
    SetTooltipText(u"双键"_s);
}

void COrganicButton::DrawIcon(Canvas& canvas, const Rect& rect, bool)
{
    constexpr QStringView kFace = u"C=C";
    const LogFont font{.lfHeight = rect.Height(), .lfWeight = 1};
    const TextMetrics metrics(font);
    const Point center = rect.Center();
    canvas.DrawText(PointF(center.x - metrics.Width(kFace) / 2, center.y - metrics.Height() / 2), kFace, font);
}
