// The flat buttons that palettes and pickers derive from: a picture, a hover frame and, for CLabButton, a drop-down
// zone at the right edge.
#pragma once

#include "platform/Canvas.h"

#include <QAbstractButton>

// Fills the downward triangle that spans the rectangle.
void DrawDropArrow(QPainter& painter, const Rect& rect, const QColor& color);

class CSimpleLabButton : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int kMinHeight = 24;

    explicit CSimpleLabButton(QWidget* parent = nullptr);

    // The text is also the button's accessible name.
    void SetTooltipText(const QString& text);

    QSize sizeHint() const override;

protected:
    virtual void DrawIcon(Canvas& canvas, const Rect& rect, bool disabled) = 0;
    virtual void DrawFrame(QPainter& painter);
    virtual Rect IconRect() const;
    bool IsHovered() const;

    void paintEvent(QPaintEvent* event) override;
};

class CLabButton : public CSimpleLabButton
{
    Q_OBJECT

public:
    static constexpr int kDropZoneWidth = 10;

    explicit CLabButton(QWidget* parent = nullptr);

protected:
    virtual void OnFaceClicked() = 0;
    virtual void OpenPopup() = 0;

    void DrawFrame(QPainter& painter) override;
    Rect IconRect() const override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OnClicked();

    bool m_bReleasedInDropZone = false;
};
