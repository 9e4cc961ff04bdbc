#include "palettes/pickers/ColorButton.h"

#include <QKeyEvent>

namespace {

constexpr int kAutomaticItem = 0;
constexpr int kFirstSwatchItem = 1;
constexpr int kLastSwatchItem = kSwatchCount;
constexpr int kMoreItem = kLastSwatchItem + 1;
constexpr int kItemCount = kMoreItem + 1;

int ItemOfColor(ColorRef color)
{
    if (color == COLOR_AUTOMATIC)
        return kAutomaticItem;
    // A colour that is no swatch lands just past them, on the "more colours" row.
    const auto swatch = std::ranges::find(g_SwatchColours, color.ToColor(), &tSwatch::color);
    return kFirstSwatchItem + static_cast<int>(swatch - g_SwatchColours.begin());
}

} // namespace

CColourPopup::CColourPopup(ColorRef start, QWidget* owner) : SwatchPopup(owner), m_crStart(start)
{
    constexpr int kMargin = 2;
    constexpr int kCellSize = 18;
    constexpr int kRowPadding = 12;

    const Rect automaticRow{kMargin, kMargin, kMargin + kSwatchColumns * kCellSize,
                            kMargin + fontMetrics().height() + kRowPadding};
    const Rect moreRow = automaticRow.Translated({0, automaticRow.bottom + kSwatchRows * kCellSize + kMargin});
    setFixedSize(moreRow.right + kMargin, moreRow.bottom + kMargin);

    const auto pickColor = [this](Color color) { emit Picked(ColorRef::From(color)); };
    AddTextRow(automaticRow, u"自动"_s, [this] { emit Picked(COLOR_AUTOMATIC); });
    AddSwatches({kMargin, automaticRow.bottom + kMargin}, kCellSize, pickColor);
    AddTextRow(moreRow, u"其他颜色..."_s, [=] {
        if (const auto color = AskForColor(start.ToColor(), owner))
            pickColor(*color);
    });
    m_nMarked = ItemOfColor(start);
}

void CColourPopup::EndSelection()
{
    if (m_nHover == kNoItem)
        emit Picked(m_crStart);
    else
        SwatchPopup::EndSelection();
}

void CColourPopup::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_nHover = Neighbour(event->key());
        update();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        close();
        EndSelection();
        break;
    default:
        SwatchPopup::keyPressEvent(event);
    }
}

int CColourPopup::Neighbour(int key) const
{
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    if (m_nHover == kNoItem)
        return forward ? kMoreItem : kAutomaticItem;

    const int direction = forward ? 1 : -1;
    const bool onSwatch = m_nHover >= kFirstSwatchItem && m_nHover <= kLastSwatchItem;
    if (onSwatch && (key == Qt::Key_Up || key == Qt::Key_Down))
        return std::clamp(m_nHover + direction * kSwatchColumns, kAutomaticItem, kMoreItem);
    return (m_nHover + direction + kItemCount) % kItemCount;
}

CColorButton::CColorButton(tPickerFace face, QWidget* parent) : CLabButton(parent), m_face(face) {}

void CColorButton::SetColor(ColorRef color, int alpha)
{
    if (color == m_crColor && alpha == m_nAlpha)
        return;
    m_crColor = color;
    m_nAlpha = alpha;
    update();
}

void CColorButton::DrawIcon(Canvas& canvas, const Rect& rect, bool)
{
    const Color color = m_crColor.ToColor().WithAlpha(m_nAlpha);
    DrawPickerFace(canvas, rect, m_face, color, [&](const Rect& box) { canvas.FillRect(box, color); });
}

void CColorButton::OnFaceClicked()
{
    emit ColorPicked(m_crColor);
}

void CColorButton::OpenPopup()
{
    auto* popup = new CColourPopup(m_crColor, this);
    connect(popup, &CColourPopup::Picked, this, &CColorButton::OnPickOK);
    popup->Open();
}

void CColorButton::OnPickOK(ColorRef color)
{
    SetColor(color);
    emit ColorPicked(color);
}
