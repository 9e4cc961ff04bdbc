// Drawing: every set-up and library entry against replaying the same picture, and the whole large page in the view
// against one hover hit test on it.
#include "Bench.h"
#include "Ratios.h"
#include "Specimens.h"

#include <QPicture>

#include <benchmark/benchmark.h>

namespace {

// Each entry is drawn at the origin, over the ones before it.
void DrawCatalogue(QPainter& painter, const ObjectList& catalogue)
{
    Canvas canvas(painter);
    for (const ObjectPtr& object : catalogue)
        object->Draw(canvas);
}

QSize Extent(const ObjectList& objects)
{
    const RectF bounds = UnitedBounds(objects);
    return {Trunc(std::ceil(bounds.Right())), Trunc(std::ceil(bounds.Bottom()))};
}

struct tCatalogue
{
    tCatalogue() : objects(MakeCatalogue()), image(Extent(objects), QImage::Format_RGB32)
    {
        QPainter recorder(&picture);
        DrawCatalogue(recorder, objects);
    }

    void Draw(const std::function<void(QPainter&)>& paint)
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        paint(painter);
    }

    ObjectList objects;
    QImage image;
    QPicture picture;
};

tCatalogue& Catalogue()
{
    static tCatalogue catalogue;
    return catalogue;
}

int DifferingPixels(const QImage& one, const QImage& other)
{
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            count += one.pixel(x, y) != other.pixel(x, y);
    }
    return count;
}

void BM_DrawCatalogue(benchmark::State& state)
{
    tCatalogue& catalogue = Catalogue();
    for (auto _ : state)
        catalogue.Draw([&](QPainter& painter) { DrawCatalogue(painter, catalogue.objects); });
    state.counters["entries"] = static_cast<double>(catalogue.objects.size());
}

void BM_ReplayCatalogue(benchmark::State& state)
{
    tCatalogue& catalogue = Catalogue();
    catalogue.Draw([&](QPainter& painter) { DrawCatalogue(painter, catalogue.objects); });
    const QImage drawn = catalogue.image.copy();
    for (auto _ : state)
        catalogue.Draw([&](QPainter& painter) { painter.drawPicture(0, 0, catalogue.picture); });
    // The comparison is fair only if the picture holds all that drawing does. (Text comes out a little differently.)
    state.counters["differing_pixels"] = DifferingPixels(catalogue.image, drawn);
}

// All of the large page is in the view at the smallest zoom.
void BM_RepaintLargePage(benchmark::State& state)
{
    BenchEditor& editor = BenchEditor::Get();
    editor.Open(PageFile(kLargePage));
    editor.View().SetZoom(5);
    editor.Finish();
    for (auto _ : state) {
        // Placing the guide lines redraws the whole page, shown or not.
        editor.View().SetGuidePoint(editor.View().GetGuidePoint());
        editor.Finish();
    }
}

void BM_HoverLargePage(benchmark::State& state)
{
    BenchEditor& editor = BenchEditor::Get();
    const PointF middle = CellCentre(kMiddleCell);
    editor.Open(PageFile(kLargePage), middle);
    for (int step = 0; auto _ : state) {
        editor.MoveTo(middle + PointF(++step % 2 * 3, 0), Qt::NoButton);
        editor.Finish();
    }
}

BENCHMARK(BM_DrawCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintLargePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoverLargePage)->Unit(benchmark::kMicrosecond);

const Ratio kCatalogue{"full repaint of all set-ups and library entries, against replaying it", 1.5,
                       TimeRatio("BM_DrawCatalogue", "BM_ReplayCatalogue")};
const Ratio kHover{"one hover hit test on the large page, against its full repaint", 0.01,
                   TimeRatio("BM_HoverLargePage", "BM_RepaintLargePage")};

} // namespace
