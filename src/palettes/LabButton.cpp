#include "palettes/LabButton.h"

#include "palettes/FlatLook.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace {

constexpr int kDefaultWidth = 50;
constexpr int kEdge = 2;
constexpr int kArrowWidth = 4;
constexpr int kSeparatorInset = kEdge + 6;

} // namespace

void DrawDropArrow(QPainter& painter, const Rect& rect, const QColor& color)
{
    for (int row = 0; row <= rect.Height(); ++row)
        painter.fillRect(rect.left + row, rect.top + row, rect.Width() + 1 - 2 * row, 1, color);
}

CSimpleLabButton::CSimpleLabButton(QWidget* parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setMinimumHeight(kMinHeight);
}

void CSimpleLabButton::SetTooltipText(const QString& text)
{
    setToolTip(text);
    setAccessibleName(text);
}

QSize CSimpleLabButton::sizeHint() const
{
    return {kDefaultWidth, kMinHeight};
}

void CSimpleLabButton::DrawFrame(QPainter& painter)
{
    if (IsHovered())
        DrawHotFrame(painter, rect().adjusted(1, 1, -1, -1));
}

Rect CSimpleLabButton::IconRect() const
{
    return {0, 0, width(), height()};
}

bool CSimpleLabButton::IsHovered() const
{
    return isEnabled() && (underMouse() || hasFocus());
}

void CSimpleLabButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawFrame(painter);
    Canvas canvas(painter);
    // A face that does not fit is cut, rather than drawn over the drop arrow.
    const Canvas::Clip clip(canvas, RectF(IconRect().Inflated(1)));
    DrawIcon(canvas, IconRect(), !isEnabled());
}

CLabButton::CLabButton(QWidget* parent) : CSimpleLabButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, &CLabButton::OnClicked);
}

void CLabButton::DrawFrame(QPainter& painter)
{
    CSimpleLabButton::DrawFrame(painter);
    if (IsHovered())
        painter.fillRect(width() - kSeparatorInset, 1, 1, height() - 2, QColor(kHotBorderColor));

    const int right = width() - kEdge - 1;
    const int middle = height() / 2;
    DrawDropArrow(painter, {right - kArrowWidth, middle - 1, right, middle + 1}, palette().buttonText().color());
}

Rect CLabButton::IconRect() const
{
    return {1, 1, width() - kSeparatorInset - 1, height() - 1};
}

void CLabButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QScopedValueRollback inZone(m_bReleasedInDropZone, event->pos().x() >= width() - kDropZoneWidth);
    CSimpleLabButton::mouseReleaseEvent(event);
}

void CLabButton::OnClicked()
{
    if (m_bReleasedInDropZone)
        OpenPopup();
    else
        OnFaceClicked();
}
