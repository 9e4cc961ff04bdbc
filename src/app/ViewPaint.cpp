// Drawing the page, and the mapping between its logical units and the widget's pixels.
#include "app/View.h"
#include "dialogs/ViewDialogs.h"
#include "palettes/PaletteHub.h"

#include <QScrollBar>

namespace {

constexpr int kSmallestZoom = 5;
constexpr int kLargestZoom = 2000;
constexpr int kZoomInPercent = 120;
constexpr int kZoomOutPercent = 80;
constexpr int kScrollStep = 20;
// Pixels left between the window's edge and objects that it is scrolled to show.
constexpr int kShownMargin = 10;
constexpr Color kGuideColor{0x8000FF00};
// A hairline is a pixel wide however far the page is zoomed out.
constexpr int kPixelSlack = 2;

constexpr std::pair<tCommandId, int> kZoomPresets[]{{ID_ZOOM_25, 25},   {ID_ZOOM_50, 50},   {ID_ZOOM_100, 100},
                                                    {ID_ZOOM_200, 200}, {ID_ZOOM_400, 400}, {ID_ZOOM_800, 800}};

Rect Mapped(const QTransform& transform, const Rect& area)
{
    const QPointF topLeft = transform.map(QPointF(area.left, area.top));
    const QPointF bottomRight = transform.map(QPointF(area.right, area.bottom));
    return {Trunc(std::floor(topLeft.x())), Trunc(std::floor(topLeft.y())), Trunc(std::ceil(bottomRight.x())),
            Trunc(std::ceil(bottomRight.y()))};
}

void SetScrollRange(QScrollBar& bar, int total, int visible)
{
    bar.setRange(0, std::max(0, total - visible));
    bar.setPageStep(visible);
    bar.setSingleStep(kScrollStep);
}

} // namespace

std::array<Path, 2> GuideLines(Point crossing, const RectF& area)
{
    const auto line = [](PointF from, PointF to) { return Path().AddLine(from, to); };
    return {line(PointF(crossing.x, area.y), PointF(crossing.x, area.Bottom())),
            line(PointF(area.x, crossing.y), PointF(area.Right(), crossing.y))};
}

// Looking closer does not interrupt a gesture, so these are bound directly.
void CStelvarionView::BindViewCommands()
{
    m_commands.Bind(ID_ZOOM_IN, {[this] { SetZoom(m_nZoom * kZoomInPercent / 100); }});
    m_commands.Bind(ID_ZOOM_OUT, {[this] { SetZoom(m_nZoom * kZoomOutPercent / 100); }});
    for (const auto& preset : kZoomPresets)
        m_commands.Bind(preset.first, {[this, percent = preset.second] { SetZoom(percent); }});
    connect(&m_hub, &PaletteHub::ZoomChanged, this, &CStelvarionView::SetZoom);

    const auto toggleGuideLines = [this] {
        m_bGuideLines = !m_bGuideLines;
        InvalidateAll();
    };
    m_commands.Bind(ID_VIEW_GUIDE_LINES, {.run = toggleGuideLines, .checked = [this] { return m_bGuideLines; }});

    // A dialog ends the gesture in progress.
    OnCommand(ID_ZOOM_OTHER, {[this] {
                  CViewZoomDlg dialog(m_nZoom, this);
                  if (dialog.Run())
                      SetZoom(dialog.m_nZoom);
              }});
    OnCommand(ID_VIEW_SIZE, {[this] {
                  CViewSizeDlg dialog(m_pageSize.width(), m_pageSize.height(), this);
                  if (dialog.Run())
                      SetPageSize({dialog.m_nWidth, dialog.m_nHeight});
              }});
    for (const tCommandId id : {ID_NEXT_PANE, ID_PREV_PANE})
        m_commands.Bind(id, {[this] { setFocus(); }});
}

void CStelvarionView::SetZoom(int percent)
{
    percent = std::clamp(percent, kSmallestZoom, kLargestZoom);
    if (percent != m_nZoom) {
        const auto centre = [this] { return QRectF(viewport()->rect()).center(); };
        // The middle of what the window shows of the page: where the page is narrower than the window, its middle,
        // so that zooming in on a page shown whole does not run off to its far edge.
        const QRectF shown = PageTransform().inverted().mapRect(QRectF(viewport()->rect()));
        const QPointF kept = shown.intersected(QRectF(QPointF(), QSizeF(m_pageSize))).center();
        m_nZoom = percent;
        UpdateScrollBars();
        // The scroll area would show or hide a bar only later, and the scroll needs the window's new size. Done here
        // and not on every range change: laid out from within its own resize, the area can show and hide a bar
        // without end.
        QEvent layout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &layout);
        ScrollBy(PageTransform().map(kept) - centre());
        InvalidateAll();
    }
    emit m_hub.ShowZoom(m_nZoom);
}

void CStelvarionView::SetPageSize(QSize size)
{
    m_pageSize = size.expandedTo({0, 0});
    UpdateScrollBars();
}

void CStelvarionView::SetGuidePoint(Point crossing)
{
    m_ptGuide = crossing;
    InvalidateAll();
}

void CStelvarionView::UpdateScrollBars()
{
    const Rect covered = m_document.CoveredArea();
    m_reach = m_pageSize.expandedTo({covered.right, covered.bottom});
    const auto zoomed = [this](int side) { return Trunc(std::ceil(side * (m_nZoom / 100.0))); };
    const QSize content(zoomed(m_reach.width()), zoomed(m_reach.height()));

    // Which bars the window needs is decided here, from the room that it has without them: the ranges then agree
    // with the window that is left, and the scroll area, which shows a bar where its range is not empty, does not
    // show and hide bars in turn where one bar would make the other side too narrow.
    const QSize room = maximumViewportSize();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    bool wide = false;
    bool tall = false;
    for (int pass = 0; pass < 2; ++pass) {
        wide = content.width() > room.width() - (tall ? barWidth : 0);
        tall = content.height() > room.height() - (wide ? barHeight : 0);
    }
    SetScrollRange(*horizontalScrollBar(), content.width(), room.width() - (tall ? barWidth : 0));
    SetScrollRange(*verticalScrollBar(), content.height(), room.height() - (wide ? barHeight : 0));
}

void CStelvarionView::ScrollBy(QPointF pixels)
{
    // Each bar keeps to its range, so a page that the window holds whole stays where it is.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + Trunc(std::round(pixels.x())));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + Trunc(std::round(pixels.y())));
}

void CStelvarionView::ShowObjects(const ObjectList& objects)
{
    if (objects.empty())
        return;
    RectF bounds = objects.front()->GetBounds();
    for (const ObjectPtr& object : objects)
        bounds = bounds.United(object->GetBounds());
    if (!bounds.IsFinite())
        return;
    const QRectF shown = PageTransform()
                             .mapRect(bounds.Normalized().ToQRectF())
                             .adjusted(-kShownMargin, -kShownMargin, kShownMargin, kShownMargin);
    // How far the window has to move along one side for the span [low, high] to come into it.
    const auto shift = [](double low, double high, int room) {
        if (low < 0 || high - low > room)
            return low;
        return high > room ? high - room : 0.0;
    };
    ScrollBy({shift(shown.left(), shown.right(), viewport()->width()),
              shift(shown.top(), shown.bottom(), viewport()->height())});
}

void CStelvarionView::resizeEvent(QResizeEvent*)
{
    UpdateScrollBars();
    InvalidateAll();
}

void CStelvarionView::scrollContentsBy(int, int)
{
    InvalidateAll();
}

QTransform CStelvarionView::PageTransform() const
{
    const double scale = m_nZoom / 100.0;
    return QTransform::fromTranslate(-horizontalScrollBar()->value(), -verticalScrollBar()->value())
        .scale(scale, scale);
}

Point CStelvarionView::ToLogical(QPointF device) const
{
    const QPointF logical = PageTransform().inverted().map(device);
    return {Trunc(std::round(logical.x())), Trunc(std::round(logical.y()))};
}

QRect CStelvarionView::DeviceArea(const Rect& area) const
{
    return Mapped(PageTransform(), area).Inflated(kPixelSlack).ToQRect();
}

void CStelvarionView::Invalidate(const Rect& area)
{
    const QRect visible = DeviceArea(area) & viewport()->rect();
    if (!visible.isEmpty())
        viewport()->update(m_pageImage.Invalidate(visible));
}

void CStelvarionView::InvalidateAll()
{
    // A gesture's objects would now be drawn where they are on their way, which is in nobody's area.
    m_bRedrawnInGesture = m_pGesture != nullptr;
    viewport()->update(m_pageImage.Invalidate(viewport()->rect()));
}

const QImage& CStelvarionView::UpdatePageImage()
{
    return m_pageImage.Update(viewport()->size(), devicePixelRatio(), [this](QPainter& painter, const QRegion& region) {
        const Rect bounds = Rect::From(region.boundingRect()).Inflated(kPixelSlack);
        ObjectList objects = m_document.ObjectsMeeting(Mapped(PageTransform().inverted(), bounds));
        std::erase(objects, m_pNewObj);
        painter.setTransform(PageTransform());
        Canvas canvas(painter);
        DrawPage(canvas, objects);
    });
}

void CStelvarionView::OnDraw(Canvas& canvas) const
{
    DrawPage(canvas, m_document.Objects());
}

void CStelvarionView::DrawPage(Canvas& canvas, const ObjectList& objects) const
{
    if (m_bGuideLines) {
        for (const Path& line : GuideLines(m_ptGuide, canvas.VisibleArea()))
            canvas.Stroke(line, {kGuideColor});
    }
    for (const ObjectPtr& object : objects)
        object->Draw(canvas);
    for (const ObjectPtr& object : objects) {
        if (m_selLabObj.Contains(object))
            object->DrawSelection(canvas);
    }
}

void CStelvarionView::paintEvent(QPaintEvent*)
{
    const QImage& page = UpdatePageImage();
    QPainter painter(viewport());
    painter.drawImage(0, 0, page);
    DrawCaret(painter);
    DrawOverlay(painter);
}

void CStelvarionView::DrawOverlay(QPainter& painter) const
{
    painter.setTransform(PageTransform());
    Canvas canvas(painter);
    if (m_pGesture)
        m_pGesture->DrawOverlay(canvas);
    if (m_dragSet) {
        for (const ObjectPtr& object : *m_dragSet)
            object->DrawDragOutline(canvas);
    }
}
