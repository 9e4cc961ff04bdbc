#include "palettes/PaintedRows.h"

#include "palettes/FlatLook.h"

#include <QComboBox>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class RowDelegate : public QStyledItemDelegate
{
public:
    RowDelegate(int rowHeight, CellPainter paintRow, QObject* parent)
        : QStyledItemDelegate(parent), m_nRowHeight(rowHeight), m_paint(paintRow)
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (option.state & QStyle::State_Selected)
            DrawHotFrame(*painter, option.rect);
        const Rect row = Rect::From(option.rect);
        Canvas canvas(*painter);
        const Canvas::Clip clip(canvas, row);
        m_paint(canvas, {row, index.row()});
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, m_nRowHeight}; }

private:
    int m_nRowHeight;
    CellPainter m_paint;
};

} // namespace

void PaintRowsWith(QComboBox& combo, int rowHeight, CellPainter paint)
{
    combo.setItemDelegate(new RowDelegate(rowHeight, paint, &combo));
}
