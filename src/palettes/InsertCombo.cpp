#include "palettes/InsertCombo.h"

#include "palettes/FlatLook.h"

#include <QAbstractItemView>
#include <QStylePainter>
#include <QWheelEvent>

namespace {

constexpr int kVisibleRows = 22;

} // namespace

InsertCombo::InsertCombo(const QString& caption, tPaletteMessage message, QWidget* parent) : QComboBox(parent)
{
    setPlaceholderText(caption);
    setToolTip(caption);
    setAccessibleName(caption);
    setMaxVisibleItems(kVisibleRows);
    // With the focus, an arrow key meant for the page would step through the list and insert at every step.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QComboBox::activated, this, [this, message](int row) {
        m_nLastPick = row;
        emit Picked(message, GetChoice());
        setCurrentIndex(-1);
    });
}

// The list opens at the entry picked last.
void InsertCombo::showPopup()
{
    setCurrentIndex(m_nLastPick);
    QComboBox::showPopup();
}

// Closed, the box holds no entry, so that a screen reader names it by its caption and not by the entry picked last.
void InsertCombo::hidePopup()
{
    QComboBox::hidePopup();
    setCurrentIndex(-1);
    ForgetStaleHover(*this);
}

void InsertCombo::SetDroppedWidth(int width)
{
    view()->setMinimumWidth(width);
}

void InsertCombo::paintEvent(QPaintEvent*)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = placeholderText();

    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void InsertCombo::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
