#include "palettes/DropPopup.h"

#include "palettes/FlatLook.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

QPoint PlacePopup(QSize popup, const QRect& owner, const QRect& screen)
{
    const int left = std::min(owner.x(), screen.x() + screen.width() - popup.width());
    int top = owner.y() + owner.height();
    if (top + popup.height() > screen.y() + screen.height())
        top = owner.y() - popup.height();
    return {std::max(left, screen.x()), std::max(top, screen.y())};
}

DropPopup::DropPopup(QWidget* owner) : QWidget(owner, Qt::Popup)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_NoMouseReplay);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setMouseTracking(true);
    setAccessibleName(owner->accessibleName());
}

void DropPopup::Open()
{
    const QWidget* owner = parentWidget();
    const QRect ownerRect(owner->mapToGlobal(QPoint()), owner->size());
    const QScreen* screen = QGuiApplication::screenAt(ownerRect.center());
    move(PlacePopup(size(), ownerRect, (screen ? screen : owner->screen())->geometry()));
    show();
}

bool DropPopup::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int item = ItemAt(help->pos());
    QToolTip::showText(help->globalPos(), item == kNoItem ? QString() : TooltipOf(item), this);
    return true;
}

void DropPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    DrawContents(painter);
    DrawRaisedEdge(painter, rect(), palette());
}

// Qt would close the popup on a press outside it, and the release would then reach whatever lies there.
void DropPopup::mousePressEvent(QMouseEvent* event)
{
    HoverAt(event->pos());
}

void DropPopup::mouseMoveEvent(QMouseEvent* event)
{
    HoverAt(event->pos());
}

void DropPopup::mouseReleaseEvent(QMouseEvent* event)
{
    close();
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        EndSelection();
}

void DropPopup::hideEvent(QHideEvent*)
{
    ForgetStaleHover(*parentWidget());
    QToolTip::hideText();
}

int DropPopup::ItemAt(QPoint point) const
{
    for (int item = 0; item < ItemCount(); ++item) {
        if (HitRect(item).Contains({point.x(), point.y()}))
            return item;
    }
    return kNoItem;
}

// Between items, the last one stays hovered.
void DropPopup::HoverAt(QPoint point)
{
    if (const int item = ItemAt(point); item != kNoItem && item != m_nHover) {
        m_nHover = item;
        update();
    }
}
