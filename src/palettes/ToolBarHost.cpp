#include "palettes/ToolBarHost.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int kGap = 2;

} // namespace

ToolBarHost::ToolBarHost(const tToolBarSources& sources, QWidget* parent)
    : QWidget(parent), m_bars{new CMainToolBar(sources),       new CMiniFontToolBar(sources),
                              new COrganicObjToolBar(sources), new CVesselObjToolBar(sources),
                              new CModelObjToolBar(sources),   new CElectronObjToolBar(sources)}
{
    for (LabToolBar* bar : m_bars)
        bar->setParent(this);
}

QSize ToolBarHost::minimumSizeHint() const
{
    QSize size;
    for (const LabToolBar* bar : m_bars)
        size = size.expandedTo(bar->sizeHint());
    return size;
}

bool ToolBarHost::event(QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        Arrange();
    return QWidget::event(event);
}

void ToolBarHost::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(0, height() - 1, width(), 1, palette().mid());
}

void ToolBarHost::Arrange()
{
    const int rowHeight = MainToolBar()->maximumHeight() + kGap;
    QPoint next(0, kGap);
    for (LabToolBar* bar : m_bars) {
        if (!bar->isVisibleTo(this))
            continue;
        const QSize size = bar->sizeHint();
        if (next.x() > 0 && next.x() + size.width() > width())
            next = {0, next.y() + rowHeight};
        bar->setGeometry({next, size});
        next.rx() += size.width() + kGap;
    }
    setFixedHeight(next.y() + rowHeight + 1);
}
