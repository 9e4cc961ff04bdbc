#include "objects/apparatus/AdminicleKinds.h"

#include "objects/apparatus/AdminicleFigures.h"

namespace {

using namespace adminicle;
using enum tProportions::When;

constexpr int kWoodTexture = 23;
constexpr int kLumpTexture = 24;
constexpr int kPowderPattern = 41;
constexpr float kBoldLineWidth = 2;

template <const auto& figure>
Pieces Scaled(const RectF& rc)
{
    Pieces pieces;
    AddPieces(pieces, figure, rc);
    return pieces;
}

Pieces GlassRod(const RectF& rc)
{
    constexpr double kDomeHeight = 10;
    const double dome = rc.h == 0 ? 0 : kDomeHeight / std::abs(rc.h);
    const std::array rod{
        Start(0.5, 0), Corner({0.5, 0}, {0, 0}, {0, dome}), Line(0, 1 - dome), Corner({0, 1 - dome}, {0, 1}, {0.5, 1}),
        MirrorBack(),
    };
    return {PlaceFigure(rod, rc)};
}

Pieces Candle(const RectF& rc)
{
    constexpr double kDripLength = 10;
    const double drip = std::abs(rc.h) > kDripLength ? kDripLength / std::abs(rc.h) : 0;
    Pieces pieces = Scaled<kCandle>(rc);
    pieces.push_back(PlacePolygon({{0, 0.1}, {0.25, 0.1 + drip}, {0.5, 0.1}, {0.75, 0.1 + 0.75 * drip}, {1, 0.1}}, rc));
    return pieces;
}

Pieces Flame(const RectF& rc)
{
    return {PlaceFigure(kFlame, rc), PlaceFigure(kFlame, rc.Part(1. / 6, 0.25, 2. / 3, 0.75)),
            PlaceFigure(kFlame, rc.Part(1. / 3, 0.5, 1. / 3, 0.5))};
}

Pieces HandleStopper(const RectF& rc)
{
    return {PlaceFigure(kHandleStopper, rc).AddPath(CirclePiece(rc.At(0.5, 0.2), rc.h / 5))};
}

Pieces BentRubberTube(const RectF& rc)
{
    const double thickness = 0.2 * std::min(std::abs(rc.w), std::abs(rc.h));
    const double across = thickness > 0 ? thickness / std::abs(rc.w) : 0;
    const double down = thickness > 0 ? thickness / std::abs(rc.h) : 0;
    const std::array band{
        Start(0, 0),         Corner({0, 0}, {1, 0}, {1, 1}),
        Line(1 - across, 1), Corner({1 - across, 1}, {1 - across, down}, {0, down}),
        Line(0, 0),
    };
    return {PlaceFigure(band, rc)};
}

Pieces Pin(const RectF& rc)
{
    const double radius = 0.3 * std::abs(rc.w);
    const PointF inward(0, rc.h < 0 ? -radius : radius);
    return {Path()
                .AddRectangle(rc.Part(0, 1. / 6, 1, 2. / 3))
                .AddPath(CirclePiece(rc.At(0.5, 0) + inward, radius))
                .AddPath(CirclePiece(rc.At(0.5, 1) - inward, radius))};
}

Pieces TwoDrops(const RectF& rc)
{
    return {PlaceFigure(kDrop, rc.Part(0, 0, 1, 0.25)), PlaceFigure(kDrop, rc.Part(0, 0.75, 1, 0.25))};
}

Pieces Smoke(const RectF& rc)
{
    Pieces pieces = Scaled<kSmokePuff>(rc);
    AddPieces(pieces, kSmokeSwirl, rc.Part(0.2, 0.2, 0.55, 19. / 30));
    return pieces;
}

Pieces Gauze(const RectF& rc)
{
    constexpr int kTeeth = 9;
    return {GauzeFigure(rc, kTeeth)};
}

// Along the top of the links, and back along their bottom.
Pieces IronWire(const RectF& rc)
{
    constexpr int kLinks = 10;
    constexpr double kLinkWidth = 1. / kLinks;
    Path wire;
    wire.MoveTo(rc.At(0, 0.5));
    for (int link = 0; link < kLinks; ++link)
        AddFigure(wire, kWireArch, rc.Part(link * kLinkWidth, 0, kLinkWidth, 1));
    for (int link = kLinks; link > 0; --link)
        AddFigure(wire, kWireArch, rc.Part(link * kLinkWidth, 1, -kLinkWidth, -1));
    return {wire};
}

Pieces Key(const RectF& rc)
{
    constexpr double kHoleRadius = 4;
    return {PlaceFigure(kKey, rc), CirclePiece(rc.At(0.5, 1. / 6), kHoleRadius)};
}

// Places across are fractions of the width. Each sign is one pitch wide, and stands one pitch from the plates.
struct tBattery
{
    bool meter;
    int cells;
    double firstPlate;
    double pitch;
};

constexpr tBattery kTwoCellsWithMeter{true, 2, 4. / 7, 1. / 28};
constexpr tBattery kOneCellWithMeter{true, 1, 3. / 5, 1. / 20};
constexpr tBattery kTwoCells{false, 2, 3. / 7, 1. / 21};
constexpr tBattery kOneCell{false, 1, 7. / 15, 1. / 15};

template <const tBattery& battery>
Pieces Battery(const RectF& rc)
{
    constexpr double kWireLevel = 0.5;
    constexpr double kSignLevel = 1. / 6;
    const auto plate = [](double index) { return battery.firstPlate + index * battery.pitch; };
    const int last = 2 * battery.cells - 1;

    Pieces pieces;
    const auto addAcross = [&](double from, double to, double level) {
        pieces.push_back(LinePiece(rc.At(from, level), rc.At(to, level)));
    };
    if (battery.meter) {
        addAcross(0, 0.125, kWireLevel);
        pieces.push_back(Path().AddEllipse(MeterBox(rc)));
    }
    addAcross(battery.meter ? 0.25 : 0, plate(0), kWireLevel);
    addAcross(plate(last), 1, kWireLevel);

    addAcross(plate(-2), plate(-1), kSignLevel);
    addAcross(plate(last + 1), plate(last + 2), kSignLevel);
    const PointF plus = rc.At(plate(last + 1.5), kSignLevel);
    const PointF arm(0, std::abs(rc.w) * battery.pitch / 2);
    pieces.push_back(LinePiece(plus - arm, plus + arm));

    for (int index = 0; index <= last; ++index) {
        const double inset = index % 2 == 0 ? 1. / 3 : 0;
        pieces.push_back(LinePiece(rc.At(plate(index), inset), rc.At(plate(index), 1 - inset)));
    }
    return pieces;
}

// What some kinds insist on, whatever styles they are given. They leave the other fields.
using OwnStyles = void (*)(tLineStyle& line, tFillStyle& fill);

void SetFill(tFillStyle& fill, FillType type, Color color = kBlack)
{
    fill.m_nFillType = type;
    fill.m_clrSolid = color;
}

template <int texture>
void Textured(tLineStyle&, tFillStyle& fill)
{
    SetFill(fill, FILL_TEXTURE);
    fill.m_nTexture = texture;
}

void Powdered(tLineStyle&, tFillStyle& fill)
{
    SetFill(fill, FILL_PATTERN);
    fill.m_nPattern = kPowderPattern;
    fill.m_clrPatternFore = kBlack;
    fill.m_clrPatternBack = kWhite;
}

void Burning(tLineStyle& line, tFillStyle& fill)
{
    SetFill(fill, FILL_SOLID, kRed);
    line.m_nLineType = LINE_SOLID;
    line.m_clrLine = kYellow;
}

void White(tLineStyle&, tFillStyle& fill)
{
    SetFill(fill, FILL_SOLID, kWhite);
}

void Black(tLineStyle&, tFillStyle& fill)
{
    SetFill(fill, FILL_SOLID);
}

void Dashed(tLineStyle& line, tFillStyle&)
{
    line.m_nDashStyle = DASH_DASH;
    line.m_clrLine = kBlack;
}

void Bold(tLineStyle& line, tFillStyle&)
{
    line.m_nDashStyle = DASH_SOLID;
    line.m_fWidth = kBoldLineWidth;
}

void BlackAndBold(tLineStyle& line, tFillStyle& fill)
{
    Black(line, fill);
    Bold(line, fill);
}

struct tKind
{
    QStringView name;
    Pieces (*pieces)(const RectF& rc);
    tProportions proportions;
    OwnStyles ownStyles = nullptr;
};

constexpr std::array<tKind, AK_COUNT> kKinds{{
    {u"尖角管", Scaled<kJetTube>},
    {u"玻璃棒", GlassRod, {{.most = 1. / 10}}},
    {u"木头支架", Scaled<kBlock>, {}, Textured<kWoodTexture>},
    {u"蜡烛", Candle, {{.most = 1. / 6}}},
    {u"试管夹", Scaled<kTubeHolder>},
    {u"燃烧勺", Scaled<kSpoon>, {{.most = 1. / 6}}},
    {u"火焰", Flame, {}, Burning},
    {u"温度计", Scaled<kThermometer>},
    {u"活塞", Scaled<kStopper>, {}, White},
    {u"活塞2", Scaled<kTaperedStopper>, {}, Black},
    {u"直活塞", Scaled<kBlock>, {}, Black},
    {u"带柄活塞", HandleStopper},
    {u"橡皮管", Scaled<kRubberTube>, {}, Black},
    {u"直橡皮管", Scaled<kBlock>, {{.least = 2}, Always}, Black},
    {u"弯曲橡皮管", BentRubberTube, {}, Black},
    {u"玻璃板", Scaled<kGlassPlate>},
    {u"插销", Pin, {{.least = 5. / 18, .most = 5. / 18}, WhileSizing}},
    {u"水滴", Scaled<kDrop>, {{.most = 1}, Always}},
    {u"两滴水", TwoDrops, {{.most = 1. / 4}}},
    {u"块状固体", Scaled<kHeap>, {}, Textured<kLumpTexture>},
    {u"粉状固体", Scaled<kHeap>, {}, Powdered},
    {u"气泡", Scaled<kBubbles>},
    {u"烟雾", Smoke},
    {u"布条", Scaled<kClothStrip>},
    {u"石棉网", Gauze, {}, Bold},
    {u"棉花团", Scaled<kCotton>},
    {u"喷泉", Scaled<kFountain>, {}, Dashed},
    {u"止水夹", Scaled<kPinchClamp>, {}, Bold},
    {u"粗铁丝", IronWire, {}, Black},
    {u"铝箔", Scaled<kFoil>},
    {u"火柴", Scaled<kMatch>, {}, BlackAndBold},
    {u"粒状固体", Scaled<kGranule>},
    {u"条状固体", Scaled<kStrip>},
    {u"玻璃板", Scaled<kBlock>, {}, Black},
    {u"强光", Scaled<kRays>},
    {u"火钳", Scaled<kTongs>},
    {u"钥匙", Key},
    {u"大头钉", Scaled<kDrawingPin>},
    {u"带电表电池", Battery<kTwoCellsWithMeter>},
    {u"带电表电池", Battery<kOneCellWithMeter>},
    {u"电池", Battery<kTwoCells>},
    {u"电池", Battery<kOneCell>},
}};

const tKind& KindRow(int kind)
{
    static constexpr tKind kUnknown{{}, [](const RectF&) { return Pieces(); }};
    return kind >= 0 && kind < AK_COUNT ? kKinds[kind] : kUnknown;
}

} // namespace

QStringView AdminicleName(int kind)
{
    return KindRow(kind).name;
}

Pieces AdminiclePieces(int kind, const RectF& rc)
{
    return KindRow(kind).pieces(rc);
}

tProportions AdminicleProportions(int kind)
{
    return KindRow(kind).proportions;
}

void ApplyAdminicleStyles(int kind, tLineStyle& line, tFillStyle& fill)
{
    if (const auto own = KindRow(kind).ownStyles)
        own(line, fill);
}

bool AdminicleHasOwnStyles(int kind)
{
    return KindRow(kind).ownStyles != nullptr;
}

Path GauzeFigure(const RectF& rc, int teeth)
{
    const int points = 2 * teeth + 1;
    Path zigzag;
    for (int i = 0; i < points; ++i)
        zigzag.LineTo(rc.At(static_cast<double>(i) / points, i % 2 == 0 ? 1 : 0));
    return zigzag.CloseFigure();
}

Path ThermometerSketch(const RectF& rc, double pitch)
{
    constexpr int kMaxTicks = 1000; // A document may hold any height.
    constexpr int kLongTickInterval = 5;
    constexpr PointF kBelowCap(0, 10);
    const int count = std::min(Trunc(std::abs(14. * rc.h / 15) / pitch - 1), kMaxTicks);
    Path ticks;
    for (int i = 0; i < count; ++i) {
        const double inset = i % kLongTickInterval == 0 ? 0.25 : 0.375;
        const double level = 1. / 15 + i / (count + 1.0);
        ticks.MoveTo(rc.At(inset, level) + kBelowCap).LineTo(rc.At(1 - inset, level) + kBelowCap);
    }
    return ticks;
}

RectF MeterBox(const RectF& rc)
{
    const double diameter = std::abs(rc.w) / 8;
    return RectF::Around(rc.At(3. / 16, 0.5), diameter, diameter);
}
