#include "palettes/pickers/UnderlineButton.h"

#include "palettes/pickers/PickerFace.h"

namespace {

struct tUnderlineSample
{
    QStringView name;
    QList<qreal> dashes{}; // pixels on and off
    int width = 1;
    bool doubled = false;
    bool wavy = false;
};

const tUnderlineSample g_UnderlineStyleNames[] = {
    {u"下划线"},
    {.name = u"双下划线", .doubled = true},
    {.name = u"粗线", .width = 3},
    {u"点式下划线", {3, 3}},
    {u"虚下划线", {18, 6}},
    {u"点-短线下划线 ", {9, 6, 3, 6}},
    {u"点-点-短线下划线", {9, 3, 3, 3, 3, 3}},
    {.name = u"波浪线", .wavy = true},
};

constexpr int kStyleCount = std::size(g_UnderlineStyleNames);
constexpr QSize kPopupSize(168, 296);
constexpr int kCellSize = 20;
constexpr Point kSwatchesAt{6, 186};

// The styles' rows, then the label's.
constexpr Rect RowRect(int row)
{
    constexpr Rect kFirstRow{10, 10, 158, 30};
    return kFirstRow.Translated({0, row * kFirstRow.Height()});
}

void DrawUnderlineSample(QPainter& painter, const Rect& row, const tUnderlineSample& sample)
{
    constexpr int kSwing = 2;
    constexpr int kHalfWave = 4;
    const int left = row.left + 2;
    const int middle = row.Center().y;

    QPen pen = FlatPen(Qt::black, sample.width);
    pen.setDashPattern(sample.dashes);
    painter.save();
    painter.setPen(pen);
    for (const int offset : sample.doubled ? QList{-kSwing, kSwing} : QList{0})
        painter.drawLine(left, middle + offset, row.right - 2, middle + offset);
    if (sample.wavy) {
        QPolygon zigzag;
        for (int x = left; x < row.right; x += kHalfWave)
            zigzag.append({x, middle + (zigzag.size() % 2 ? kSwing : -kSwing)});
        painter.drawPolyline(zigzag);
    }
    painter.restore();
}

} // namespace

CUnderlinePopup::CUnderlinePopup(QWidget* owner) : SwatchPopup(owner)
{
    setFixedSize(kPopupSize);
    for (int style = 0; style < kStyleCount; ++style) {
        AddItem({RowRect(style), [=, this] { emit StylePicked(style); },
                 [=](QPainter& painter) { DrawUnderlineSample(painter, RowRect(style), g_UnderlineStyleNames[style]); },
                 g_UnderlineStyleNames[style].name.toString()});
    }
    AddSwatches(kSwatchesAt, kCellSize, [this](Color color) { emit ColorPicked(ColorRef::From(color)); });
    m_nHover = 0;
}

void CUnderlinePopup::DrawContents(QPainter& painter)
{
    SwatchPopup::DrawContents(painter);
    painter.drawText(RowRect(kStyleCount).Translated({0, -2}).ToQRect(), Qt::AlignCenter, u"下划线颜色"_s);
}

void CUnderlineButton::DrawIcon(Canvas& canvas, const Rect& rect, bool)
{
    const Rect letter = rect.Inflated(-2);
    DrawCaption(canvas, letter, u"U");
    canvas.DrawLine({letter.left + 5, letter.bottom - 2}, {letter.right - 5, letter.bottom - 2});
}

void CUnderlineButton::OnFaceClicked()
{
    emit StylePicked(m_nStyle);
}

void CUnderlineButton::OpenPopup()
{
    auto* popup = new CUnderlinePopup(this);
    connect(popup, &CUnderlinePopup::StylePicked, this, &CUnderlineButton::OnPickStyle);
    connect(popup, &CUnderlinePopup::ColorPicked, this, &CUnderlineButton::ColorPicked);
    popup->Open();
}

void CUnderlineButton::OnPickStyle(int style)
{
    m_nStyle = style;
    emit StylePicked(style);
}
