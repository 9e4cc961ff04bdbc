#include "palettes/formula/CommonTextPalette.h"

#include "platform/TextMetrics.h"

namespace {

constexpr int kFontHeight = 14;
constexpr double kDigitScale = 0.75;

constexpr QStringView kTexts[] = {
    u"H",     u"H2",    u"C",     u"CH",    u"CH2", u"CH3",  u"CO",  u"CO2", u"N",     //
    u"N2",    u"NO",    u"NO2",   u"NO3",   u"NH3", u"NH4",  u"O",   u"O2",  u"OH",    //
    u"Na",    u"Mg",    u"Al",    u"Si",    u"P",   u"S",    u"SO2", u"SO3", u"SO4",   //
    u"H2SO4", u"H2S",   u"Cl",    u"Cl2",   u"Br",  u"Br2",  u"Ca",  u"Fe",  u"FeO",   //
    u"Fe2O3", u"Fe3O4", u"FeCl3", u"FeCl2", u"CHO", u"COOH", u"Cu",  u"CuO", u"CuCl2", //
    u"Ag",    u"AgCl",  u"Zn",    u"ZnCl2",
};

// The part by which a text is centred: a digit that is its only one, and at its end, hangs out to the right.
QStringView CentredPart(QStringView text)
{
    const auto firstDigit = std::ranges::find_if(text, [](QChar character) { return character.isDigit(); });
    return text.end() - firstDigit == 1 ? text.chopped(1) : text;
}

} // namespace

const tPalette CCommonTextPopup::kPalette{
    .tooltip = u"常用文本",
    .message = WM_PICK_COMMONTEXT,
    .grid = {.rows = 6, .cols = 9, .cellWidth = 30, .cellHeight = 30},
    .itemCount = std::size(kTexts),
    .paint = DrawCell,
};

QString CCommonTextPopup::GetPickText(int item)
{
    return kPalette.HasItem(item) ? kTexts[item].toString() : QString();
}

void CCommonTextPopup::DrawCell(Canvas& canvas, const tCell& cell)
{
    const LogFont letters{.lfHeight = kFontHeight};
    const LogFont digits = letters.Scaled(kDigitScale);
    const QStringView text = kTexts[cell.item];

    int width = 0;
    for (const QChar& character : CentredPart(text))
        width += TextMetrics(character.isDigit() ? digits : letters).Width({&character, 1});

    Point pen = cell.rect.Center() - Point{width / 2, 0};
    for (const QChar& character : text) {
        const bool isDigit = character.isDigit();
        const Point origin = pen - Point{0, isDigit ? 0 : kFontHeight / 2};
        pen.x += canvas.DrawText(origin, {&character, 1}, isDigit ? digits : letters);
    }
}
