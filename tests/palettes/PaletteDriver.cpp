#include "palettes/PaletteDriver.h"

#include "palettes/ToolBars.h"
#include "palettes/pickers/SwatchPopup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

QWidget* FindControl(const QWidget& window, tCommandId id)
{
    return window.findChild<QWidget*>(ControlName(id));
}

void ClickFace(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

DropPopup* OpenPopup(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, {button->width() - 2, button->height() / 2});
    return qobject_cast<DropPopup*>(QApplication::activePopupWidget());
}

void MovePointer(QWidget* popup, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, point, popup->mapToGlobal(point), Qt::NoButton, {}, {});
    QApplication::sendEvent(popup, &move);
}

void PickCell(QWidget* button, int cell)
{
    ASSERT_TRUE(button);
    auto* popup = qobject_cast<GridPopup*>(OpenPopup(button));
    ASSERT_TRUE(popup);
    const QPoint center = popup->HitRect(cell).ToQRect().center();
    MovePointer(popup, center);
    QTest::mouseClick(popup, Qt::LeftButton, {}, center);
}

void PickItem(QWidget* button, int item)
{
    ASSERT_TRUE(button);
    auto* popup = qobject_cast<SwatchPopup*>(OpenPopup(button));
    ASSERT_TRUE(popup);
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->HitRect(item).ToQRect().center());
}

void PickRow(QWidget* combo, int row)
{
    auto* box = qobject_cast<QComboBox*>(combo);
    ASSERT_TRUE(box);
    box->showPopup();
    box->view()->setCurrentIndex(box->model()->index(row, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
}
