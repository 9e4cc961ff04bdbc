// The painted areas of the fill dialogs: a framed picture, and a grid of samples to choose from.
#pragma once

#include "platform/Canvas.h"

#include <QWidget>

#include <functional>

class PreviewBox : public QWidget
{
    Q_OBJECT

public:
    using Painter = std::function<void(Canvas& canvas, const Rect& rect)>;

    PreviewBox(QSize size, Painter paint);

signals:
    void Pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Painter m_paint;
};

// Its items are numbered row by row. It shows a window of rows, and frames the item that was last pressed.
class SampleGrid : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNoItem = -1;

    struct tLayout
    {
        int columns;
        int rows;
        QSize cell;
        int itemCount; // the cells after the items stay empty
        Color outline;
    };
    using Painter = std::function<void(Canvas& canvas, const Rect& rect, int item)>;

    SampleGrid(const tLayout& layout, Painter paint);

    Rect ItemRect(int item) const;
    void SetFirstRow(int row);
    void SetFramedItem(int item);
    int FramedItem() const { return m_nFramedItem; }

signals:
    void Picked(int item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    tLayout m_layout;
    Painter m_paint;
    int m_nFirstRow = 0;
    int m_nFramedItem = kNoItem;
};
