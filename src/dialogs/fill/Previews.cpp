#include "dialogs/fill/Previews.h"

#include "palettes/FlatLook.h"

#include <QMouseEvent>

PreviewBox::PreviewBox(QSize size, Painter paint) : m_paint(std::move(paint))
{
    setMinimumSize(size);
}

void PreviewBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Canvas canvas(painter);
    const Rect frame = Rect::From(rect());
    canvas.FillRect(frame, kGrey);
    canvas.FillRect(frame.Inflated(-1), kWhite);
    m_paint(canvas, frame.Inflated(-1));
}

void PreviewBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Pressed();
}

SampleGrid::SampleGrid(const tLayout& layout, Painter paint) : m_layout(layout), m_paint(std::move(paint))
{
    setFixedSize(layout.columns * layout.cell.width(), layout.rows * layout.cell.height());
    setFocusPolicy(Qt::ClickFocus);
}

Rect SampleGrid::ItemRect(int item) const
{
    const QSize cell = m_layout.cell;
    const int row = item / m_layout.columns - m_nFirstRow;
    return Rect::From({{item % m_layout.columns * cell.width(), row * cell.height()}, cell});
}

void SampleGrid::SetFirstRow(int row)
{
    m_nFirstRow = row;
    update();
}

void SampleGrid::SetFramedItem(int item)
{
    m_nFramedItem = item;
    update();
}

void SampleGrid::paintEvent(QPaintEvent*)
{
    constexpr int kFrameWidth = 2;
    QPainter painter(this);
    Canvas canvas(painter);
    const int first = m_nFirstRow * m_layout.columns;
    for (int item = first; item < first + m_layout.columns * m_layout.rows; ++item) {
        const Rect cell = ItemRect(item);
        const Rect sample = cell.Inflated(-kFrameWidth - 1);
        if (item == m_nFramedItem)
            canvas.FillRect(cell, {kHotBorderColor});
        canvas.FillRect(sample.Inflated(1), item == m_nFramedItem ? kWhite : m_layout.outline);
        canvas.FillRect(sample, kWhite);
        if (item < m_layout.itemCount)
            m_paint(canvas, sample, item);
    }
}

void SampleGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int item = 0; item < m_layout.itemCount; ++item) {
        if (ItemRect(item).ToQRect().contains(event->pos())) {
            SetFramedItem(item);
            emit Picked(item);
        }
    }
}
