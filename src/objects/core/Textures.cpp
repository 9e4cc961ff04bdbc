#include "objects/core/Textures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// A place in a tile: as a pixel, and as fractions of the tile's width and height.
struct Spot
{
    int x, y;
    double u, v;
};

// Randomness that repeats with the tile. Every value is in [0, 1].
class Noise
{
public:
    explicit Noise(unsigned seed) : m_seed(seed) {}

    // An unrelated noise, for another layer of the same picture.
    Noise Layer(unsigned layer) const { return Noise(m_seed * 31 + layer * 7919); }

    double At(int column, int row) const
    {
        unsigned hash = unsigned(column) * 0x9E3779B1u + unsigned(row) * 0x85EBCA77u + m_seed * 0xC2B2AE3Du;
        hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
        hash = (hash ^ (hash >> 12)) * 0x297A2D39u;
        return (hash ^ (hash >> 15)) / double(0xFFFFFFFFu);
    }

    double Grain(Spot spot) const { return At(spot.x, spot.y); }

    // Blends the values at the corners of a lattice of so many columns and rows.
    double Smooth(Spot spot, int columns, int rows) const
    {
        const double x = spot.u * columns, y = spot.v * rows;
        const int left = int(std::floor(x)), top = int(std::floor(y));
        const auto ease = [](double t) { return t * t * (3 - 2 * t); };
        const auto along = [&](int row) {
            return std::lerp(Wrapped(left, row, columns, rows), Wrapped(left + 1, row, columns, rows), ease(x - left));
        };
        return std::lerp(along(top), along(top + 1), ease(y - top));
    }

    // Smooth noise with ever finer and fainter detail.
    double Clouds(Spot spot, int columns, int rows) const
    {
        constexpr std::array kWeights{0.46, 0.27, 0.17, 0.10};
        double sum = 0;
        for (unsigned octave = 0; octave < kWeights.size(); ++octave)
            sum += kWeights[octave] * Layer(octave).Smooth(spot, columns << octave, rows << octave);
        return sum;
    }

    // One of the irregular cells into which scattered centres divide the tile.
    struct Cell
    {
        double value;       // the same all over the cell
        QPointF fromCentre; // in cell widths
        double toBorder;    // likewise
    };

    Cell Cells(Spot spot, int across) const
    {
        const QPointF point(spot.u * across, spot.v * across);
        Cell cell{};
        double nearest = across, second = across;
        for (int neighbour = 0; neighbour < 9; ++neighbour) {
            const int column = int(std::floor(point.x())) + neighbour % 3 - 1;
            const int row = int(std::floor(point.y())) + neighbour / 3 - 1;
            const auto random = [&](unsigned layer) { return Layer(layer).Wrapped(column, row, across, across); };
            const QPointF offset = point - QPointF(column + 0.1 + 0.8 * random(1), row + 0.1 + 0.8 * random(2));
            const double distance = std::hypot(offset.x(), offset.y());
            second = std::min(second, std::max(distance, nearest));
            if (distance < nearest) {
                nearest = distance;
                cell = {random(3), offset};
            }
        }
        cell.toBorder = (second - nearest) / 2;
        return cell;
    }

private:
    double Wrapped(int column, int row, int columns, int rows) const
    {
        return At((column % columns + columns) % columns, (row % rows + rows) % rows);
    }

    unsigned m_seed;
};

// 0 up to `from`, 1 from `to` on, and a slope between them.
double Ramp(double value, double from, double to)
{
    return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

// The surfaces. Each gives a spot's tone: 0 is the texture's dark colour, 0.5 its middle one and 1 its light one.

double Paper(Spot spot, Noise noise)
{
    return 0.6 * noise.Grain(spot) + 0.4 * noise.Clouds(spot, 16, 16);
}

double FleckedPaper(Spot spot, Noise noise)
{
    const double flecks = std::max(noise.Layer(5).Smooth(spot, 40, 96), noise.Layer(6).Smooth(spot, 96, 48));
    return 0.15 + 0.8 * Paper(spot, noise) - 0.6 * Ramp(flecks, 0.9, 1);
}

double MottledPaper(Spot spot, Noise noise)
{
    return 1.3 * noise.Clouds(spot, 6, 6) + 0.2 * noise.Grain(spot) - 0.25;
}

double CrumpledPaper(Spot spot, Noise noise)
{
    const auto facets = [&](int across) {
        const Noise::Cell cell = noise.Layer(across).Cells(spot, across);
        return cell.fromCentre.x() * std::cos(kTurn * cell.value) + cell.fromCentre.y() * std::sin(kTurn * cell.value);
    };
    return 0.3 + 0.22 * facets(5) + 0.18 * facets(11) + 0.4 * Paper(spot, noise);
}

double Papyrus(Spot spot, Noise noise)
{
    return 0.6 * noise.Clouds(spot, 3, 32) + 0.4 * noise.Layer(5).Clouds(spot, 32, 3) + 0.15 * noise.Grain(spot) - 0.07;
}

double Marble(Spot spot, Noise noise)
{
    const auto vein = [&](unsigned layer, double phase, double width) {
        const double wave = std::sin(kTurn / 2 * (phase + 2.4 * noise.Layer(layer).Clouds(spot, 4, 4)));
        return std::pow(1 - Ramp(std::abs(wave), 0, width), 2) * noise.Layer(layer + 1).Smooth(spot, 5, 5);
    };
    return 0.7 * noise.Clouds(spot, 6, 6) + 0.7 * vein(5, 2 * (spot.u + spot.v), 0.45) +
           0.4 * vein(7, spot.u - 2 * spot.v, 0.25);
}

double Granite(Spot spot, Noise noise)
{
    return 0.75 * noise.Cells(spot, 52).value + 0.25 * noise.Grain(spot);
}

double Sand(Spot spot, Noise noise)
{
    const double ripple = std::sin(kTurn * (6 * spot.v + spot.u + 1.2 * noise.Smooth(spot, 4, 3)));
    return 0.15 + 0.7 * noise.Grain(spot) + 0.12 * ripple;
}

double Cork(Spot spot, Noise noise)
{
    const double pores = Ramp(noise.Layer(5).Smooth(spot, 24, 32), 0.78, 0.95);
    return 0.2 + 0.5 * noise.Cells(spot, 18).value + 0.25 * noise.Grain(spot) - 0.55 * pores;
}

// Threads of the given width in pixels that pass over and under each other.
template <int width>
double Weave(Spot spot, Noise noise)
{
    const bool warpOnTop = (spot.x / width + spot.y / width) % 2 == 0;
    const int across = warpOnTop ? spot.x : spot.y, along = warpOnTop ? spot.y : spot.x;
    const auto bulge = [](int position) { return std::sin(kTurn / 2 * (position % width + 0.3) / width); };
    const double fibre = noise.Layer(warpOnTop).At(across, along / width);
    return 0.7 * bulge(across) * (0.4 + 0.6 * bulge(along)) + 0.2 * fibre + 0.15 * noise.At(across / width, warpOnTop);
}

double Twill(Spot spot, Noise noise)
{
    const double rib = (spot.x + spot.y) % 4 < 2 ? 0.35 : 0;
    return rib + 0.4 * noise.Grain(spot) + 0.25 * noise.Smooth(spot, 64, 4);
}

double Mesh(Spot spot, Noise noise)
{
    const bool onThread = (spot.x + spot.y) % 8 == 0 || (spot.x - spot.y) % 8 == 0;
    return (onThread ? 0.45 : 0) + 0.55 * Paper(spot, noise);
}

template <int rings>
double Wood(Spot spot, Noise noise)
{
    const double year = rings * spot.v + 1.8 * noise.Smooth(spot, 2, 4) + 0.5 * noise.Layer(4).Clouds(spot, 3, 12);
    const double season = year - std::floor(year);
    const double earlyWood = std::min(Ramp(season, 0, 0.15), 1 - season * season);
    return 0.38 * earlyWood + 0.35 * noise.Layer(5).Smooth(spot, 8, 128) + 0.25 * noise.Layer(6).Smooth(spot, 2, 9);
}

// Angular lumps lit from the top left, with dark gaps between them.
double Lumps(Spot spot, Noise noise)
{
    const Noise::Cell lump = noise.Cells(spot, 11);
    const double light = -0.35 * (lump.fromCentre.x() + lump.fromCentre.y());
    const double face = 0.38 + 0.3 * lump.value + light + 0.2 * noise.Layer(5).Cells(spot, 30).value;
    return face * Ramp(lump.toBorder, 0.005, 0.1);
}

// The motifs that are strewn over some surfaces, drawn about the origin. `chance` differs for each copy.

void PaintFlower(QPainter& painter, double chance)
{
    constexpr std::array<QRgb, 4> kPetals{0xF3A9C4, 0xFFFFFF, 0xC3AEEA, 0xF9CBDA};
    painter.rotate(3600 * chance);
    painter.setBrush(QColor(0xA5CDAE));
    painter.drawEllipse(QPointF(8, 2), 5, 2);
    painter.setBrush(QColor(kPetals[size_t(chance * 1000) % kPetals.size()]));
    for (int petal = 0; petal < 5; ++petal) {
        painter.rotate(72);
        painter.drawEllipse(QPointF(4, 0), 3.4, 2.5);
    }
    painter.setBrush(QColor(0xF2CB5A));
    painter.drawEllipse(QPointF(), 1.8, 1.8);
}

void PaintDrop(QPainter& painter, double chance)
{
    const double radius = 2.5 + 5.5 * chance * chance;
    painter.scale(radius, radius);
    painter.setBrush(QColor(30, 90, 130, 70));
    painter.drawEllipse(QPointF(0.15, 0.22), 1, 1);
    QLinearGradient water(-0.6, -0.8, 0.6, 0.8);
    water.setStops({{0, QColor(0x5A9FC6)}, {0.55, QColor(0xA5D5EC)}, {1, QColor(0xE8F8FF)}});
    painter.setBrush(water);
    painter.drawEllipse(QPointF(), 1, 1);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(-0.35, -0.4), 0.22, 0.18);
}

void PaintFishBones(QPainter& painter, double chance)
{
    painter.rotate(70 * chance - 35);
    QPainterPath bones({-15, 0});
    bones.lineTo(18, 0);
    for (int x = -11; x < 16; x += 3) {
        const double reach = 9 - (x + 6) * (x + 6) / 60.0;
        bones.moveTo(x + 3, -reach);
        bones.quadTo(x - 3, 0, x + 3, reach);
    }
    for (int ray = -2; ray <= 2; ++ray) {
        bones.moveTo(17, 0);
        bones.lineTo(23 + std::abs(ray), 3.5 * ray);
    }
    QPainterPath skull({-13, -7});
    skull.quadTo(-21, -6, -26, 0);
    skull.quadTo(-21, 6, -13, 7);
    skull.addEllipse(QPointF(-19, -1.5), 1.6, 1.6);

    const QColor imprint(88, 62, 36, 200);
    painter.strokePath(bones, QPen(imprint, 1.1));
    painter.fillPath(skull, imprint);
}

struct Recipe
{
    double (*surface)(Spot, Noise);
    QRgb dark, middle, light;
    QSize size{128, 128};
    void (*motif)(QPainter&, double chance) = nullptr;
    int motifsAcross = 0;
};

constexpr std::array<Recipe, kTextureCount> kRecipes{{
    {Paper, 0xCFCFCB, 0xE8E8E4, 0xFAFAF7},                                       // newsprint
    {FleckedPaper, 0xA39A86, 0xDDD7C8, 0xF0ECE1},                                // recycled paper
    {MottledPaper, 0xE6D3A5, 0xF7ECCC, 0xFFFBEA},                                // parchment
    {FleckedPaper, 0xD9C48F, 0xF8EDCB, 0xFFF9E4},                                // stationery
    {Marble, 0x0B2A1C, 0x24593F, 0xA9D2B8},                                      // green marble
    {Marble, 0xFFFFFF, 0xE6E6E8, 0x8D9098},                                      // white marble, whose veins are dark
    {Marble, 0x35200F, 0x6E4628, 0xDDBF9A},                                      // brown marble
    {Granite, 0x3C3C42, 0xA9A6A6, 0xEEEAE6},                                     // granite
    {CrumpledPaper, 0xA5C4E8, 0xC9DFF6, 0xEAF4FE},                               // blue tissue
    {CrumpledPaper, 0xEDB2BF, 0xFAD3DA, 0xFFEFF2},                               // pink tissue
    {Mesh, 0x2E0F4A, 0x5E2B8A, 0xA273CC},                                        // purple mesh
    {MottledPaper, 0xC5D3F0, 0xDCE4F8, 0xF1EEFB, {128, 128}, PaintFlower, 6},    // bouquet
    {Papyrus, 0xB39660, 0xDFCA9B, 0xF8EDCD},                                     // papyrus
    {Weave<4>, 0xB3A283, 0xE2D6BC, 0xFAF4E4},                                    // canvas
    {Twill, 0x1F3C6B, 0x4570A8, 0x9DBBDD, {64, 64}},                             // denim
    {Weave<8>, 0x6B4A1F, 0xC39F5C, 0xF0DAA3},                                    // woven mat
    {MottledPaper, 0x94CAE4, 0xA9D7EC, 0xC0E4F4, {128, 128}, PaintDrop, 6},      // water drops
    {CrumpledPaper, 0x8F6B3E, 0xB8925E, 0xD8B887},                               // paper bag
    {MottledPaper, 0xB09A74, 0xCDBA96, 0xE4D6B8, {128, 128}, PaintFishBones, 2}, // fish fossil
    {Sand, 0xA88D5F, 0xD9C294, 0xF7EAC8},                                        // sand
    {Cork, 0x5E3A1A, 0xB98A52, 0xE2BD86, {64, 64}},                              // cork
    {Wood<7>, 0x2B170B, 0x56331B, 0x80552F},                                     // walnut
    {Wood<9>, 0x9A6A33, 0xCB9C5E, 0xE9C68E},                                     // oak
    {Wood<12>, 0x53290F, 0x8A4F24, 0xB47840},                                    // dark wood
    {Lumps, 0x2A2927, 0x97948E, 0xF2F0EA, {132, 113}},                           // lumps of stone
}};

QRgb ColorOfTone(const Recipe& recipe, double tone)
{
    const QRgb extreme = tone < 0.5 ? recipe.dark : recipe.light;
    const double share = Ramp(std::abs(tone - 0.5), 0, 0.5);
    const auto mix = [&](int (*channel)(QRgb)) {
        return qRound(std::lerp(channel(recipe.middle), channel(extreme), share));
    };
    return qRgb(mix(qRed), mix(qGreen), mix(qBlue));
}

// One motif for each square of a staggered grid, drawn again beyond the edges so that it wraps round.
void StrewMotifs(QImage& tile, const Recipe& recipe, Noise noise)
{
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int across = recipe.motifsAcross;
    const double pitch = double(tile.width()) / across;
    for (int row = -2; row <= across; ++row) {
        for (int column = -2; column <= across; ++column) {
            const auto random = [&](unsigned layer) {
                return noise.Layer(layer).At((column + across) % across, (row + across) % across);
            };
            painter.resetTransform();
            painter.translate(pitch * (column + 0.5 * (row & 1) + 0.4 * random(1)), pitch * (row + 0.5 * random(2)));
            recipe.motif(painter, random(3));
        }
    }
}

QImage MakeTile(const Recipe& recipe, Noise noise)
{
    QImage tile(recipe.size, QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const Spot spot{x, y, double(x) / tile.width(), double(y) / tile.height()};
            tile.setPixel(x, y, ColorOfTone(recipe, recipe.surface(spot, noise)));
        }
    }
    if (recipe.motif)
        StrewMotifs(tile, recipe, noise);
    return tile;
}

} // namespace

QImage TextureImage(int texture)
{
    if (texture < 0 || texture >= kTextureCount)
        return {};

    static std::array<QImage, kTextureCount> tiles;
    if (tiles[texture].isNull())
        tiles[texture] = MakeTile(kRecipes[texture], Noise(texture + 1));
    return tiles[texture];
}
