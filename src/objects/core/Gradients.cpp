#include "objects/core/Gradients.h"

#include <QLinearGradient>

#include <map>

namespace {

// Runs between two points of the unit square; a split one is back at its first colour at the far end.
struct tLinearStyle
{
    QPointF from;
    QPointF to;
    bool split = false;
    bool reversed = false;
};

constexpr std::array<tLinearStyle, 12> kLinearStyles{{
    {{0, 0}, {1, 0}},
    {{1, 0}, {0, 0}},
    {.from = {0, 0}, .to = {1, 0}, .split = true},
    {.from = {0, 0}, .to = {1, 0}, .split = true, .reversed = true},
    {{0, 0}, {0, 1}},
    {{0, 1}, {0, 0}},
    {.from = {0, 0}, .to = {0, 1}, .split = true},
    {.from = {0, 0}, .to = {0, 1}, .split = true, .reversed = true},
    {{0, 0}, {1, 1}},
    {{1, 0}, {0, 1}},
    {{0, 1}, {1, 0}},
    {{1, 1}, {0, 0}},
}};

// Four triangles about the centre. Each number is the share of the second colour at that vertex.
struct tFanStyle
{
    int center;
    std::array<int, 4> corners; // Clockwise from the top-left.
};

constexpr std::array<tFanStyle, 10> kFanStyles{{
    {0, {0, 1, 0, 1}},
    {0, {1, 0, 1, 0}},
    {1, {1, 0, 1, 0}},
    {1, {0, 1, 0, 1}},
    {0, {0, 1, 1, 1}},
    {0, {1, 0, 1, 1}},
    {0, {1, 1, 0, 1}},
    {0, {1, 1, 1, 0}},
    {0, {1, 1, 1, 1}},
    {1, {0, 0, 0, 0}},
}};

constexpr int kFanResolution = 128;
constexpr size_t kMaxCachedFans = 64;

QBrush LinearBrush(const tLinearStyle& style, Color c1, Color c2, const RectF& bounds)
{
    if (style.reversed)
        std::swap(c1, c2);
    QLinearGradient gradient(style.from, style.to);
    gradient.setColorAt(0, c1.ToQColor());
    gradient.setColorAt(style.split ? 0.5 : 1, c2.ToQColor());
    if (style.split)
        gradient.setColorAt(1, c1.ToQColor());
    QBrush brush(gradient);
    brush.setTransform(QTransform(bounds.w, 0, 0, bounds.h, bounds.x, bounds.y));
    return brush;
}

// The share of the second colour at (x, y), both from -1 to 1.
double FanShare(const tFanStyle& style, double x, double y)
{
    // A corner weighs in on its own side of the diagonal that it does not lie on.
    const std::array weights{(-x - y) / 2, (x - y) / 2, (x + y) / 2, (y - x) / 2};
    double share = style.center;
    for (size_t i = 0; i < weights.size(); ++i)
        share += std::max(weights[i], 0.0) * (style.corners[i] - style.center);
    return share;
}

QImage RenderFan(const tFanStyle& style, Color c1, Color c2)
{
    QImage image(kFanResolution, kFanResolution, QImage::Format_ARGB32);
    const auto coordinate = [](int pixel) { return (2 * pixel + 1.0) / kFanResolution - 1; };
    for (int y = 0; y < kFanResolution; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kFanResolution; ++x) {
            const double share = FanShare(style, coordinate(x), coordinate(y));
            const auto mix = [=](int a, int b) { return qRound(a + (b - a) * share); };
            row[x] = qRgba(mix(c1.Red(), c2.Red()), mix(c1.Green(), c2.Green()), mix(c1.Blue(), c2.Blue()),
                           mix(c1.Alpha(), c2.Alpha()));
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage FanImage(size_t fan, Color c1, Color c2)
{
    static std::map<std::tuple<size_t, std::uint32_t, std::uint32_t>, QImage> fans;
    if (fans.size() >= kMaxCachedFans)
        fans.clear();
    QImage& image = fans[{fan, c1.argb, c2.argb}];
    if (image.isNull())
        image = RenderFan(kFanStyles[fan], c1, c2);
    return image;
}

} // namespace

void FillGradient(Canvas& canvas, const Path& area, Color c1, Color c2, int style)
{
    const RectF bounds = area.Bounds();
    if (style < 1 || style > kGradientStyleCount || bounds.w == 0 || bounds.h == 0)
        return;
    const size_t index = style - 1;
    if (index < kLinearStyles.size())
        return canvas.Fill(area, LinearBrush(kLinearStyles[index], c1, c2, bounds));
    const Canvas::Clip clip(canvas, area);
    canvas.DrawImage(FanImage(index - kLinearStyles.size(), c1, c2), bounds);
}

void FillGradient(Canvas& canvas, const RectF& rc, Color c1, Color c2, int style)
{
    FillGradient(canvas, Path().AddRectangle(rc), c1, c2, style);
}
