#include "palettes/LabButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace {

constexpr int kDefaultWidth = 50;
constexpr int kEdge = 2;
constexpr int kArrowWidth = 4;
constexpr int kSeparatorInset = kEdge + 6;
// Translucent, so that the toolbar shows through.
constexpr QRgb kHoverFill = 0xC8C1D2EE;
constexpr QRgb kHoverLine = 0xC80000FF;

// The outline's right and bottom lines lie just outside the fill, on its last pixel plus one.
void DrawHoverFrame(QPainter& painter, const QRect& fill)
{
    painter.fillRect(fill, QColor::fromRgba(kHoverFill));
    const QColor line = QColor::fromRgba(kHoverLine);
    const int right = fill.x() + fill.width();
    const int bottom = fill.y() + fill.height();
    painter.fillRect(fill.x(), fill.y(), fill.width() + 1, 1, line);
    painter.fillRect(fill.x(), bottom, fill.width() + 1, 1, line);
    painter.fillRect(fill.x(), fill.y() + 1, 1, fill.height() - 1, line);
    painter.fillRect(right, fill.y() + 1, 1, fill.height() - 1, line);
}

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
        DrawHoverFrame(painter, rect().adjusted(1, 1, -1, -1));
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
        painter.fillRect(width() - kSeparatorInset, 1, 1, height() - 1, QColor::fromRgba(kHoverLine));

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
