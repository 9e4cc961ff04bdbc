#include "palettes/FlatLook.h"

#include "palettes/LabButton.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

namespace {

constexpr QRgb kFaceColor = 0xFFF6F6F4;
constexpr QRgb kPressedFillColor = 0xFF98B5E2;
constexpr QRgb kCheckedFillColor = 0xFFE1E8F5;
constexpr QRgb kLineColor = 0xFFC8C8C4;
constexpr QRgb kShadowColor = 0xFF9A9A96;
constexpr QRgb kTipColor = 0xFFFFFFE1;
constexpr int kComboArrowZone = 14;

void DrawToolButtonPanel(QPainter& painter, const QStyleOption& option)
{
    const bool enabled = option.state & QStyle::State_Enabled;
    const QRect frame = option.rect.adjusted(0, 1, 0, -1);
    if (option.state & QStyle::State_Sunken)
        DrawHotFrame(painter, frame, kPressedFillColor);
    else if (enabled && (option.state & QStyle::State_MouseOver))
        DrawHotFrame(painter, frame);
    else if (option.state & QStyle::State_On)
        DrawHotFrame(painter, frame, kCheckedFillColor);
}

void DrawComboFrame(QPainter& painter, const QStyleOption& option, const QRect& arrowZone)
{
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool hot = enabled && (option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus | QStyle::State_On));
    painter.fillRect(option.rect, QColor(hot ? kHotBorderColor : kLineColor));
    painter.fillRect(option.rect.adjusted(1, 1, -1, -1), option.palette.base());
    if (hot)
        DrawHotFrame(painter, arrowZone);

    const QPoint center = arrowZone.center();
    DrawDropArrow(painter, {center.x() - 3, center.y() - 1, center.x() + 3, center.y() + 2},
                  option.palette.buttonText().color());
}

class FlatStyle : public QProxyStyle
{
public:
    FlatStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_PanelButtonTool && (option->state & State_AutoRaise))
            DrawToolButtonPanel(*painter, *option);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control == CC_ComboBox)
            DrawComboFrame(*painter, *option, subControlRect(control, option, SC_ComboBoxArrow, widget));
        else
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        if (control == CC_ComboBox && part == SC_ComboBoxArrow)
            return option->rect.adjusted(option->rect.width() - kComboArrowZone, 0, 0, 0);
        if (control == CC_ComboBox && part == SC_ComboBoxEditField)
            return option->rect.adjusted(2, 1, -kComboArrowZone, -1);
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        // A list drops down below its box and scrolls, in place of covering the box like a menu.
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }
};

QPalette LightPalette()
{
    const QColor face(kFaceColor);
    QPalette palette(Qt::black, face, Qt::white, QColor(kShadowColor), QColor(kLineColor), Qt::black, Qt::white,
                     Qt::white, face);
    palette.setColor(QPalette::Highlight, kHotBorderColor);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, kTipColor);
    palette.setColor(QPalette::ToolTipText, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kGrey.ToQColor());
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}

} // namespace

void ApplyFlatLook()
{
    QApplication::setStyle(new FlatStyle);
    QApplication::setPalette(LightPalette());
    QToolTip::setPalette(LightPalette());
}

void DrawRaisedEdge(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    QRect ring = rect;
    for (const auto& [upperLeft, lowerRight] :
         {std::pair{QPalette::Midlight, QPalette::Shadow}, std::pair{QPalette::Light, QPalette::Dark}}) {
        const QColor lower = palette.color(lowerRight);
        painter.fillRect(ring.left(), ring.bottom(), ring.width(), 1, lower);
        painter.fillRect(ring.right(), ring.top(), 1, ring.height() - 1, lower);
        const QColor upper = palette.color(upperLeft);
        painter.fillRect(ring.left(), ring.top(), ring.width() - 1, 1, upper);
        painter.fillRect(ring.left(), ring.top() + 1, 1, ring.height() - 2, upper);
        ring.adjust(1, 1, -1, -1);
    }
}

void DrawHotFrame(QPainter& painter, const QRect& rect, QRgb fill)
{
    painter.fillRect(rect, QColor(kHotBorderColor));
    painter.fillRect(rect.adjusted(1, 1, -1, -1), QColor(fill));
}

void ForgetStaleHover(QWidget& widget)
{
    widget.setAttribute(Qt::WA_UnderMouse, widget.rect().contains(widget.mapFromGlobal(QCursor::pos())));
    widget.update();
}
