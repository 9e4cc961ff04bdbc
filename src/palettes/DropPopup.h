// What every window that drops down from a button shares. It opens beside its owner, follows the pointer with no button
// down, closes on the next release wherever that falls, and deletes itself. Its items are numbered; the one pointed at
// last is the hovered one, and a release inside the popup ends the selection with it.
#pragma once

#include "platform/Geometry.h"

#include <QWidget>

// Where a popup goes: below its owner and within the screen, or above the owner when there is no room below.
QPoint PlacePopup(QSize popup, const QRect& owner, const QRect& screen);

class DropPopup : public QWidget
{
    Q_OBJECT

public:
    // Shows the popup, which has been given its size, at its owner.
    void Open();

    // The area in which an item answers the pointer.
    virtual Rect HitRect(int item) const = 0;

protected:
    static constexpr int kNoItem = -1;

    explicit DropPopup(QWidget* owner);

    virtual int ItemCount() const = 0;
    virtual void DrawContents(QPainter& painter) = 0;
    // The left button was released inside the popup. The popup is already closed, so a dialog may be opened.
    virtual void EndSelection() = 0;
    virtual QString TooltipOf(int item) const = 0;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    int m_nHover = kNoItem;

private:
    int ItemAt(QPoint point) const;
    void HoverAt(QPoint point);
};
