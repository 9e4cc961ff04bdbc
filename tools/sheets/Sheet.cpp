#include "Sheet.h"

#include <QGuiApplication>

#include <iostream>
#include <map>

namespace {

constexpr int kLabelHeight = 16;
constexpr int kMargin = 8;

std::map<QString, const Sheet*>& Sheets()
{
    static std::map<QString, const Sheet*> sheets;
    return sheets;
}

QImage Render(const Sheet& sheet, double scale)
{
    SheetCells cells;
    sheet.fill(cells);
    const auto [columns, width, height] = sheet.grid;
    const int rows = (static_cast<int>(cells.All().size()) + columns - 1) / columns;

    QImage image(QSize(columns * width, rows * (height + kLabelHeight)) * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int index = 0; const auto& [label, paint] : cells.All()) {
        painter.setTransform(QTransform::fromScale(scale, scale)
                                 .translate(index % columns * width, index / columns * (height + kLabelHeight)));
        Canvas canvas(painter);
        canvas.DrawRectangle({0, 0, width + 1, height + kLabelHeight + 1}, {Color{0xFFE0E0E0}}, kTransparent);
        canvas.DrawText({3, height}, label, {.lfHeight = kLabelHeight - 2}, Color{0xFF2050A0});
        paint(canvas, RectF(0, 0, width, height).Inflated(-kMargin));
        ++index;
    }
    return image;
}

} // namespace

void SheetCells::Add(const QString& label, const ObjectPtr& object, bool selected)
{
    Add(label, [=](Canvas& canvas, const RectF& box) {
        object->Settle();
        object->Offset((box.Center() - object->CalcBounds().Center()).Truncated());
        object->Draw(canvas);
        if (selected)
            object->DrawSelection(canvas);
    });
}

Sheet::Sheet(const char* sheetName, Grid cellGrid, std::function<void(SheetCells&)> addCells)
    : name(sheetName), grid(cellGrid), fill(std::move(addCells))
{
    Sheets()[QString::fromUtf8(name)] = this;
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();

    const auto sheet = Sheets().find(arguments.value(1));
    if (sheet == Sheets().end() || arguments.size() < 3) {
        std::cerr << "usage: sheets NAME FILE.png [SCALE]\nnames:";
        for (const auto& [name, known] : Sheets())
            std::cerr << ' ' << known->name;
        std::cerr << '\n';
        return 2;
    }
    return Render(*sheet->second, arguments.value(3, u"1"_s).toDouble()).save(arguments[2]) ? 0 : 1;
}
