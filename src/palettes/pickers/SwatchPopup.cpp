#include "palettes/pickers/SwatchPopup.h"

#include "palettes/FlatLook.h"

#include <QColorDialog>

namespace {

constexpr int kSwatchSide = 14; // with its frame
constexpr QRgb kSwatchFrameColor = 0xFF808080;

// The type, and what a record of that type is drawn in, from a row for each type in the order of its enumeration.
template <class Style, std::size_t count>
StyleFields<Style> TypeAndDrawnIn(int Style::*type, const Style& style,
                                  const std::array<StyleFields<Style>, count>& rows)
{
    const int index = style.*type;
    const auto typeField = StyleFields<Style>::Of(type);
    return index >= 0 && index < static_cast<int>(count) ? typeField | rows[index] : typeField;
}

} // namespace

const std::array<tSwatch, kSwatchCount> g_SwatchColours{{
    {{0xFF000000}, u"Black"},
    {{0xFFA52A00}, u"Brown"},
    {{0xFF004040}, u"Dark Olive Green"},
    {{0xFF005500}, u"Dark Green"},
    {{0xFF00005E}, u"Dark Teal"},
    {{0xFF00008B}, u"Dark blue"},
    {{0xFF4B0082}, u"Indigo"},
    {{0xFF282828}, u"Dark grey"},
    {{0xFF8B0000}, u"Dark red"},
    {{0xFFFF6820}, u"Orange"},
    {{0xFF8B8B00}, u"Dark yellow"},
    {{0xFF009300}, u"Green"},
    {{0xFF388E8E}, u"Teal"},
    {{0xFF0000FF}, u"Blue"},
    {{0xFF7B7BC0}, u"Blue-grey"},
    {{0xFF666666}, u"Grey - 40"},
    {{0xFFFF0000}, u"Red"},
    {{0xFFFFAD5B}, u"Light orange"},
    {{0xFF32CD32}, u"Lime"},
    {{0xFF3CB371}, u"Sea green"},
    {{0xFF7FFFD4}, u"Aqua"},
    {{0xFF7D9EC0}, u"Light blue"},
    {{0xFF800080}, u"Violet"},
    {{0xFF7F7F7F}, u"Grey - 50"},
    {{0xFFFFC0CB}, u"Pink"},
    {{0xFFFFD700}, u"Gold"},
    {{0xFFFFFF00}, u"Yellow"},
    {{0xFF00FF00}, u"Bright green"},
    {{0xFF40E0D0}, u"Turquoise"},
    {{0xFFC0FFFF}, u"Skyblue"},
    {{0xFF480048}, u"Plum"},
    {{0xFFC0C0C0}, u"Light grey"},
    {{0xFFFFE4E1}, u"Rose"},
    {{0xFFD2B48C}, u"Tan"},
    {{0xFFFFFFE0}, u"Light yellow"},
    {{0xFF98FB98}, u"Pale green "},
    {{0xFFAFEEEE}, u"Pale turquoise"},
    {{0xFF68838B}, u"Pale blue"},
    {{0xFFE6E6FA}, u"Lavender"},
    {{0xFFFFFFFF}, u"White"},
}};

std::optional<Color> AskForColor(Color initial, QWidget* parent)
{
    const QColor color = QColorDialog::getColor(initial.Opaque().ToQColor(), parent, u"颜色"_s);
    return color.isValid() ? std::optional(Color{color.rgb()}) : std::nullopt;
}

void SwatchPopup::AddTextRow(const Rect& rect, const QString& text, Action pick)
{
    AddItem(
        {rect, std::move(pick), [=](QPainter& painter) { painter.drawText(rect.ToQRect(), Qt::AlignCenter, text); }});
}

void SwatchPopup::AddSwatches(Point topLeft, int cellSize, const ColorAction& pick)
{
    for (int index = 0; index < kSwatchCount; ++index) {
        const tSwatch& swatch = g_SwatchColours[index];
        const Point offset{index % kSwatchColumns * cellSize, index / kSwatchColumns * cellSize};
        const Rect cell = Rect{0, 0, cellSize, cellSize}.Translated(topLeft + offset);
        const Rect frame = cell.Inflated((kSwatchSide - cellSize) / 2);
        const auto paint = [=](QPainter& painter) {
            painter.fillRect(frame.ToQRect(), QColor(kSwatchFrameColor));
            painter.fillRect(frame.Inflated(-1).ToQRect(), swatch.color.ToQColor());
        };
        AddItem({cell, [=] { pick(swatch.color); }, paint, swatch.name.toString()});
    }
}

void SwatchPopup::DrawContents(QPainter& painter)
{
    if (m_nMarked != kNoItem)
        DrawHotFrame(painter, HitRect(m_nMarked).ToQRect(), kWhite.argb);
    if (m_nHover != kNoItem)
        DrawHotFrame(painter, HitRect(m_nHover).ToQRect());
    for (const tItem& item : m_items)
        item.paint(painter);
}

void SwatchPopup::EndSelection()
{
    if (m_nHover != kNoItem)
        m_items[m_nHover].pick();
}

bool PickSolid(int& type, int solid, Color& color, Color picked)
{
    if (type == solid && color.Opaque() == picked)
        return false;
    type = solid;
    color = picked;
    return true;
}

LineFields PickedFields(const tLineStyle& line)
{
    using L = tLineStyle;
    static constexpr std::array kByType{
        LineFields(),
        LineFields::Of(&L::m_clrLine),
        LineFields::Of(&L::m_nPattern, &L::m_clrPatternFore, &L::m_clrPatternBack),
    };
    return TypeAndDrawnIn(&L::m_nLineType, line, kByType);
}

FillFields PickedFields(const tFillStyle& fill)
{
    using F = tFillStyle;
    static constexpr std::array kByType{
        FillFields(),
        FillFields::Of(&F::m_clrSolid),
        FillFields::Of(&F::m_nPattern, &F::m_clrPatternFore, &F::m_clrPatternBack),
        FillFields::Of(&F::m_nGradientMode, &F::m_nGradientStyle, &F::m_clrGradient1, &F::m_clrGradient2),
        FillFields::Of(&F::m_nTexture),
        FillFields::Of(&F::m_strPicture),
    };
    return TypeAndDrawnIn(&F::m_nFillType, fill, kByType);
}

StyleColorPopup::StyleColorPopup(QWidget* owner, Color present, const QString& none, const QString& more,
                                 const QString& effects)
    : SwatchPopup(owner)
{
    constexpr QSize kSize(168, 186);
    constexpr Rect kNoneRow{10, 10, 158, 28};
    constexpr Point kSwatchesAt{6, 32};
    constexpr int kCellSize = 20;
    constexpr Rect kMoreRow{10, 136, 158, 154};
    constexpr Rect kEffectsRow{10, 162, 158, 180};

    setFixedSize(kSize);
    AddTextRow(kNoneRow, none, [this] { emit NonePicked(); });
    AddSwatches(kSwatchesAt, kCellSize, [this](Color color) { emit ColorPicked(color); });
    AddTextRow(kMoreRow, more, [=, this] {
        if (const auto color = AskForColor(present, owner))
            emit ColorPicked(*color);
    });
    AddTextRow(kEffectsRow, effects, [this] { emit EffectsPicked(); });
    m_nHover = 0;
}
