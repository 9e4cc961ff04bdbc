#include "objects/vessel/VesselShapes.h"

#include "objects/core/Figure.h"

#include <ranges>

namespace vessel {
namespace {

constexpr Color kStopperShade = kBlack.WithAlpha(125);
constexpr Color kStopcockShade = kBlack.WithAlpha(200);

// Half the angle under which a sphere's neck is seen from its centre, in degrees.
constexpr double kNeckHalfAngle = 15;

// Figures that share a stretch are joined from pieces.
using Steps = std::vector<FigureStep>;

Steps operator+(Steps first, const Steps& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Path Place(const RectF& rc, const Steps& steps)
{
    return PlaceFigure(steps, rc);
}

// A vessel of one figure, which is also its interior.
tVesselShape Glass(const Path& outline)
{
    return {
        .behind = {{outline}}, .interiors = {outline}, .walls = outline, .dragOutline = outline, .hitPath = outline};
}

// With a further figure that is painted, outlined and picked, but holds nothing.
tVesselShape WithFitting(tVesselShape shape, const Path& fitting)
{
    shape.behind.push_back({fitting});
    shape.dragOutline.AddPath(fitting);
    shape.hitPath.AddPath(fitting);
    return shape;
}

// From the left of the neck round to its right.
Steps BottleBody(double neck, double shoulder)
{
    return {Line(neck, 1. / 12),
            Line(shoulder, 1. / 4),
            Corner({shoulder, 1. / 4}, {0, 1. / 4}, {0, 5. / 12}),
            Line(0, 5. / 6),
            Corner({0, 5. / 6}, {0, 1}, {1. / 8, 1}),
            MirrorBack()};
}

// A flask whose bulb is a circle as wide as the frame. The arm is what lies along the neck's right wall, upwards.
tVesselShape BulbFlask(const RectF& rc, double flatBottomLeft, const Steps& arm = {})
{
    const double radius = rc.h == 0 ? 0 : std::abs(static_cast<double>(rc.w) / rc.h) / 2;
    const double equator = 1 - radius;
    const double neckEnd = equator - radius * std::sqrt(8.0) / 3;
    Path outline = Place(rc, {Start(1. / 3, 0), Curve({1. / 4, 0}, {1. / 4, 1. / 24}, {1. / 3, 1. / 24})});
    const Steps bulb{Line(1. / 3, neckEnd), Curve({1. / 4, neckEnd}, {0, equator - radius / 2}, {0, equator}),
                     Curve({0, equator + radius / 2}, {1. / 4, 1}, {flatBottomLeft, 1}), MirrorBack()};
    AddFigure(outline, bulb, rc);
    AddFigure(outline, arm, rc);
    AddFigure(outline, Steps{Line(2. / 3, 1. / 24), Curve({3. / 4, 1. / 24}, {3. / 4, 0}, {2. / 3, 0}), Close()}, rc);
    return Glass(outline);
}

// The left half of a flask with a cone, from its mouth to its bottom.
Steps ConeFlaskLeft(double neck, double neckEnd)
{
    const double mouth = neck - 1. / 12;
    return {Start(mouth, 0), Corner({mouth, 0}, {neck, 0}, {neck, 1. / 12}), Line(neck, neckEnd), Line(0, 11. / 12),
            Corner({0, 11. / 12}, {0, 1}, {1. / 12, 1})};
}

tVesselShape ConeFlask(const RectF& rc, double neck, double neckEnd)
{
    return Glass(Place(rc, ConeFlaskLeft(neck, neckEnd) + Steps{MirrorBack(), Close()}));
}

// The left half of a separating funnel's bulb, from the neck to the stem.
constexpr FigureStep kSepBulbTop = Curve({1. / 4, 1. / 8}, {0, 3. / 16}, {0, 1. / 4});
constexpr FigureStep kSepBulbBottom = Curve({0, 5. / 16}, {1. / 4, 3. / 8}, {5. / 12, 3. / 8});

// Where the pieces of a stopcock begin and end, as fractions of the width.
struct tStopcock
{
    double stub, plugLeft, plugRight, keyLeft, keyRight;
};

// A plug on a spindle with a key at its right, in a band as high as the key.
Path Stopcock(const RectF& band, const tStopcock& at)
{
    const std::initializer_list<Fraction> upperEdge{{at.stub, 0.4},      {at.plugLeft, 0.4},  {at.plugLeft, 0.2},
                                                    {at.plugRight, 0.2}, {at.plugRight, 0.4}, {at.keyLeft, 0.4},
                                                    {at.keyLeft, 0},     {at.keyRight, 0}};
    Path outline;
    for (const auto [u, v] : upperEdge)
        outline.LineTo(band.At(u, v));
    for (const auto [u, v] : upperEdge | std::views::reverse)
        outline.LineTo(band.At(u, 1 - v));
    return outline.CloseFigure();
}

// The bottom bulges a little more on the right. The arm is what lies along the right wall, upwards.
Path TestTubeOutline(const RectF& rc, const Steps& arm = {})
{
    const Steps downAndRound{Start(0, 0), Line(1. / 20, 1. / 30), Line(1. / 20, 9. / 10),
                             Corner({1. / 20, 9. / 10}, {1. / 20, 1}, {1. / 2, 1}),
                             Curve({31. / 40, 1}, {19. / 20, 19. / 20}, {19. / 20, 9. / 10})};
    return Place(rc, downAndRound + arm + Steps{Line(19. / 20, 1. / 30), Line(1, 0), Close()});
}

// The outer wall is given by its left half and the inner wall by its right half, in a frame shorter by the bore.
tVesselShape UBand(const RectF& rc, double bore, const Steps& outerWall, const Steps& innerWall)
{
    const double thickness = std::abs(rc.w) * bore;
    Path band = Place(rc, outerWall + Steps{MirrorBack()});
    const RectF inner(rc.x, rc.y, rc.w, rc.h < 0 ? rc.h + thickness : rc.h - thickness);
    AddFigure(band, innerWall + Steps{MirrorBack(), Close()}, inner);
    return Glass(band);
}

// An upright wall that bends into the middle of the bottom.
Steps BendFrom(double wall)
{
    return {Line(wall, 2. / 3), Corner({wall, 2. / 3}, {wall, 1}, {1. / 2, 1})};
}

// A figure that is symmetric about the frame's level axis, by the tops of its two upright sides.
Path Trapezium(const RectF& rc, Fraction left, Fraction right)
{
    return PlacePolygon({left, {left.u, 1 - left.v}, {right.u, 1 - right.v}, right}, rc);
}

} // namespace

// Jars, bottles and open vessels.

Path BottleOutline(const RectF& rc, double mouthLeft, double neckLeft, double shoulderLeft)
{
    return PlaceFigure(Steps{Start(mouthLeft, 0)} + BottleBody(neckLeft, shoulderLeft), rc).CloseFigure();
}

tVesselShape GasJar(const RectF& rc)
{
    tVesselShape shape = Glass(BottleOutline(rc, 1. / 6, 1. / 4, 1. / 4));
    Path widerMouth = Place(rc, {Start(1. / 6, 0)});
    AddFigure(widerMouth, BottleBody(1. / 4, 1. / 4) + Steps{Line(7. / 8, 0), Line(1. / 8, 0)}, rc);
    shape.dragOutline = shape.hitPath = widerMouth;
    return shape;
}

tVesselShape NarrowBottle(const RectF& rc)
{
    return Glass(BottleOutline(rc, 1. / 4, 3. / 10, 1. / 3));
}

tVesselShape WideBottle(const RectF& rc)
{
    return Glass(BottleOutline(rc, 1. / 7, 1. / 6, 1. / 5));
}

tVesselShape Beaker(const RectF& rc)
{
    return Glass(Place(rc, {Start(0, 0), Corner({0, 0}, {1. / 6, 0}, {1. / 6, 1. / 6}), Line(1. / 6, 5. / 6),
                            Corner({1. / 6, 5. / 6}, {1. / 6, 1}, {1. / 3, 1}), Line(3. / 4, 1),
                            Corner({3. / 4, 1}, {11. / 12, 1}, {11. / 12, 5. / 6}), Line(11. / 12, 1. / 6),
                            Corner({11. / 12, 1. / 6}, {11. / 12, 0}, {1, 0}), Close()}));
}

tVesselShape GraduatedBeaker(const RectF& rc)
{
    tVesselShape shape = Beaker(rc);
    shape.dragOutline = Place(rc, {Start(0, 0), Line(1. / 12, 1. / 12), Line(1. / 12, 5. / 6),
                                   Corner({1. / 12, 5. / 6}, {1. / 12, 1}, {1. / 4, 1}), Line(19. / 24, 1),
                                   Curve({7. / 8, 1}, {23. / 24, 11. / 12}, {23. / 24, 11. / 12}),
                                   Line(23. / 24, 1. / 12), Line(1, 0), Close()});
    return shape;
}

tVesselShape Trough(const RectF& rc)
{
    return Glass(Place(rc, {Start(0, 0), Corner({0, 0}, {1. / 16, 0}, {1. / 16, 1. / 12}), Line(1. / 16, 5. / 6),
                            Corner({1. / 16, 5. / 6}, {1. / 16, 1}, {3. / 16, 1}), MirrorBack(), Close()}));
}

tVesselShape EvaporatingDish(const RectF& rc)
{
    return Glass(Place(rc, {Start(0, 0), Corner({0, 0}, {0, 1}, {1. / 2, 1}), MirrorBack(), Close()}));
}

tVesselShape AlcoholLamp(const RectF& rc)
{
    const Path body =
        Place(rc, {Start(11. / 25, 0), Line(2. / 5, 2. / 9), Curve({1. / 5, 1. / 3}, {0, 1. / 3}, {0, 4. / 9}),
                   Line(2. / 25, 8. / 9), MirrorBack(), Close()});
    const Path foot = Place(rc, {Start(2. / 25, 8. / 9), Line(0, 1), MirrorBack()});
    const auto wickEdge = [&](double top, Fraction bend, Fraction floor) {
        const double side = top - 2. / 25;
        const double bulge = top - 4. / 25;
        return Place(rc, {Start(top, 1. / 6), Curve({top, 2. / 9}, {top, 1. / 3}, {side, 4. / 9}),
                          Curve({bulge, 5. / 9}, {bulge, 2. / 3}, {side, 7. / 9}), Curve({side, 7. / 9}, bend, floor),
                          Line(floor.u + 2. / 25, floor.v)});
    };
    const std::array wickAndHolder{
        wickEdge(12. / 25, {3. / 5, 8. / 9}, {4. / 5, 8. / 9}),
        wickEdge(13. / 25, {14. / 25, 37. / 45}, {19. / 25, 38. / 45}),
        Place(rc, {Start(22. / 25, 8. / 9), Line(21. / 25, 38. / 45)}),
        Place(rc, {Start(11. / 25, 0), Line(11. / 25, 1. / 6), MirrorBack()}),
    };

    tVesselShape shape = WithFitting(Glass(body), foot);
    shape.behind.back().path.CloseFigure();
    for (const Path& figure : wickAndHolder) {
        shape.behind.push_back({figure});
        shape.dragOutline.AddPath(figure);
    }
    return shape;
}

// Flasks.

tVesselShape RoundFlask(const RectF& rc)
{
    return BulbFlask(rc, 1. / 2);
}

tVesselShape FlatFlask(const RectF& rc)
{
    return BulbFlask(rc, 1. / 3);
}

tVesselShape DistillingFlask(const RectF& rc)
{
    return BulbFlask(rc, 1. / 2,
                     {Line(2. / 3, 1. / 4), Curve({2. / 3, 3. / 14}, {3. / 4, 1. / 4}, {5. / 6, 31. / 120}),
                      Line(47. / 48, 11. / 40), Line(1, 7. / 30), Line(5. / 6, 5. / 24),
                      Curve({2. / 3, 3. / 16}, {2. / 3, 1. / 6}, {2. / 3, 1. / 8})});
}

tVesselShape TriangleFlask(const RectF& rc)
{
    return ConeFlask(rc, 5. / 12, 2. / 3);
}

tVesselShape ConicalFlask(const RectF& rc)
{
    return ConeFlask(rc, 1. / 3, 5. / 24);
}

tVesselShape SideArmConicalFlask(const RectF& rc)
{
    const Steps rightHalf{Line(11. / 12, 1),
                          Corner({11. / 12, 1}, {1, 1}, {1, 11. / 12}),
                          Line(17. / 24, 1. / 3),
                          Curve({17. / 24, 2. / 7}, {3. / 4, 1. / 3}, {5. / 6, 41. / 120}),
                          Line(47. / 48, 43. / 120),
                          Line(1, 19. / 60),
                          Line(5. / 6, 7. / 24),
                          Curve({7. / 10, 13. / 48}, {7. / 10, 1. / 4}, {2. / 3, 5. / 24}),
                          Line(2. / 3, 1. / 12),
                          Corner({2. / 3, 1. / 12}, {2. / 3, 0}, {3. / 4, 0}),
                          Close()};
    return Glass(PlaceFigure(ConeFlaskLeft(1. / 3, 5. / 24) + rightHalf, rc));
}

tVesselShape VolumetricFlask(const RectF& rc)
{
    tVesselShape shape = Glass(Place(rc, {Start(2. / 5, 0), Curve({7. / 20, 0}, {7. / 20, 1. / 24}, {2. / 5, 1. / 24}),
                                          Line(2. / 5, 2. / 3), Curve({3. / 10, 2. / 3}, {0, 4. / 5}, {0, 13. / 15}),
                                          Curve({0, 14. / 15}, {1. / 4, 1}, {1. / 3, 1}), MirrorBack(), Close()}));
    const Path mark = Place(rc, {Start(2. / 5, 1. / 6), Line(3. / 5, 1. / 6)});
    shape.inFront = {{mark}};
    shape.dragOutline.AddPath(mark);
    shape.hitPath.AddPath(mark).AddLine(rc.At(2. / 5, 0), rc.At(2. / 5, 1. / 6));
    return shape;
}

// Funnels.

tVesselShape LongFunnel(const RectF& rc)
{
    return Glass(
        Place(rc, {Start(1. / 4, 0), Line(1. / 3, 1. / 24), Curve({1. / 4, 1. / 24}, {0, 1. / 12}, {0, 1. / 8}),
                   Curve({0, 1. / 6}, {1. / 5, 1. / 4}, {2. / 5, 1. / 4}), Line(2. / 5, 1), Line(3. / 5, 23. / 24),
                   Line(3. / 5, 1. / 4), Curve({4. / 5, 1. / 4}, {1, 1. / 6}, {1, 1. / 8}),
                   Curve({1, 1. / 12}, {3. / 4, 1. / 24}, {2. / 3, 1. / 24}), Line(3. / 4, 0), Close()}));
}

tVesselShape OpenSepFunnel(const RectF& rc)
{
    static constexpr std::array kOutline{
        // The stopper, the neck and the bulb, down the left side.
        Start(1. / 2, 0),
        Corner({1. / 2, 0}, {1. / 3, 0}, {1. / 3, 1. / 24}),
        Corner({1. / 3, 1. / 24}, {1. / 3, 1. / 12}, {1. / 2, 1. / 12}),
        Line(1. / 3, 1. / 12),
        Curve({1. / 3, 1. / 8}, {5. / 12, 1. / 8}, {5. / 12, 1. / 8}),
        kSepBulbTop,
        kSepBulbBottom,
        // The stem.
        Line(5. / 12, 1),
        Line(7. / 12, 23. / 24),
        Line(7. / 12, 3. / 8),
        // Up the right side.
        Curve({3. / 4, 3. / 8}, {1, 5. / 16}, {1, 1. / 4}),
        Curve({1, 3. / 16}, {3. / 4, 1. / 8}, {7. / 12, 1. / 8}),
        Curve({7. / 12, 1. / 8}, {2. / 3, 1. / 8}, {2. / 3, 1. / 12}),
        Line(1. / 2, 1. / 12),
        Corner({1. / 2, 1. / 12}, {2. / 3, 1. / 12}, {2. / 3, 1. / 24}),
        Corner({2. / 3, 1. / 24}, {2. / 3, 0}, {1. / 2, 0}),
        Close(),
    };
    return WithFitting(Glass(PlaceFigure(kOutline, rc)),
                       Stopcock(rc.Part(0, 38. / 96, 1, 5. / 96), {1. / 3, 3. / 8, 5. / 8, 2. / 3, 3. / 4}));
}

tVesselShape SepFunnel(const RectF& rc)
{
    tVesselShape shape = OpenSepFunnel(rc);
    shape.interiors = {Place(rc, {Start(5. / 12, 1. / 8), kSepBulbTop, kSepBulbBottom, MirrorBack(), Close()})};
    return shape;
}

Path FlatSepFunnelOutline(const RectF& rc, double lipDepth, double tipLeft)
{
    return Place(rc, {Start(1. / 4, 0), Line(1. / 3, lipDepth), Curve({1. / 6, lipDepth}, {0, 1. / 12}, {0, 1. / 6}),
                      Corner({0, 1. / 6}, {0, 1. / 3}, {5. / 12, 1. / 3}), Line(tipLeft, 1), MirrorBack(), Close()});
}

tVesselShape FlatSepFunnel(const RectF& rc)
{
    return Glass(FlatSepFunnelOutline(rc, 1. / 30, 53. / 120));
}

Path FunnelOutline(const RectF& rc, double coneDepth)
{
    return Place(rc, {Start(0, 0), Line(5. / 12, coneDepth), Line(5. / 12, 1), MirrorBack(), Close()});
}

tVesselShape Funnel(const RectF& rc)
{
    return Glass(FunnelOutline(rc, 1. / 3));
}

// Measuring glassware.

tVesselShape AcidBurette(const RectF& rc)
{
    const Path tube = PlacePolygon({{2. / 7, 0}, {2. / 7, 3. / 4}, {3. / 7, 1}, {4. / 7, 3. / 4}, {4. / 7, 0}}, rc);
    return WithFitting(Glass(tube), Stopcock(rc.Part(0, 67. / 80, 1, 5. / 80), {0, 1. / 7, 5. / 7, 6. / 7, 1}));
}

tVesselShape BaseBurette(const RectF& rc)
{
    const auto bulge = [](double top, double bottom) {
        const double middle = (top + bottom) / 2;
        return Steps{Line(1. / 4, top), Corner({1. / 4, top}, {0, top}, {0, middle}),
                     Corner({0, middle}, {0, bottom}, {1. / 4, bottom})};
    };
    return Glass(PlaceFigure(Steps{Start(0, 0), Line(0, 3. / 4)} + bulge(19. / 24, 5. / 6) + bulge(7. / 8, 11. / 12) +
                                 Steps{Line(1. / 2, 1), MirrorBack(), Close()},
                             rc));
}

tVesselShape Dropper(const RectF& rc)
{
    const Path bulb = Place(rc, {Start(1. / 2, 0), Corner({1. / 2, 0}, {0, 0}, {0, 1. / 12}),
                                 Corner({0, 1. / 12}, {0, 1. / 6}, {1. / 2, 1. / 6}), MirrorBack(), Close()});
    const Path collar = Place(rc, {Box({0, 1. / 6}, {1, 5. / 24})});
    const Path tube = Place(rc, {Start(1. / 8, 5. / 24), Line(1. / 8, 7. / 8), Line(1. / 2, 1), MirrorBack()});
    tVesselShape shape = WithFitting(WithFitting(Glass(bulb), collar), tube);
    shape.behind.back().path.CloseFigure();
    return shape;
}

tVesselShape MeasuringCylinder(const RectF& rc)
{
    const Path cylinder =
        Place(rc, {Start(1. / 16, 0), Line(1. / 8, 1. / 32), Line(1. / 8, 15. / 16), MirrorBack(), Close()});
    // Three figures, so that the foot takes no fill.
    const Path foot =
        Place(rc, {Start(1. / 8, 15. / 16), Line(0, 1), Start(7. / 8, 15. / 16), Line(1, 1), Start(0, 1), Line(1, 1)});
    return WithFitting(Glass(cylinder), foot);
}

// Tubes.

tVesselShape TestTube(const RectF& rc)
{
    return Glass(TestTubeOutline(rc));
}

tVesselShape EmptyTestTube(const RectF& rc)
{
    return Glass(Place(rc, {Start(0, 0), Line(1. / 5, 1. / 16), Line(1. / 5, 15. / 16),
                            Corner({1. / 5, 15. / 16}, {1. / 5, 1}, {1. / 2, 1}), MirrorBack(), Close()}));
}

tVesselShape SideArmTestTube(const RectF& rc)
{
    // The tube takes the left half of the frame, so the arm ends at twice its width.
    return Glass(TestTubeOutline(rc.Part(0, 0, 1. / 2, 1),
                                 {Line(19. / 20, 1. / 5), Line(2, 1. / 5), Line(2, 3. / 20), Line(19. / 20, 3. / 20)}));
}

tVesselShape UTube(const RectF& rc)
{
    return UBand(rc, 1. / 6, {Start(0, 0), Curve({0, 4. / 5}, {1. / 6, 1}, {1. / 2, 1})},
                 {Line(5. / 6, 0), Curve({5. / 6, 4. / 5}, {13. / 18, 1}, {1. / 2, 1})});
}

tVesselShape StraightUTube(const RectF& rc)
{
    return UBand(rc, 1. / 6, Steps{Start(0, 0)} + BendFrom(0), Steps{Line(5. / 6, 0)} + BendFrom(5. / 6));
}

tVesselShape SideArmUTube(const RectF& rc)
{
    const Steps arm{Start(1. / 8, 0), Line(1. / 8, 1. / 5), Line(0, 1. / 5), Line(0, 3. / 10), Line(1. / 8, 3. / 10)};
    return UBand(rc, 1. / 8, arm + BendFrom(1. / 8), Steps{Line(3. / 4, 0)} + BendFrom(3. / 4));
}

tVesselShape Condenser(const RectF& rc)
{
    // The halves of the jacket, each with its nozzle, and open along the inner tube.
    static constexpr std::array kUpperHalf{
        Start(1. / 5, 5. / 12),
        Corner({1. / 5, 5. / 12}, {1. / 5, 1. / 4}, {8. / 25, 1. / 4}),
        Corner({8. / 25, 1. / 4}, {8. / 25, 0}, {19. / 50, 0}),
        Corner({19. / 50, 0}, {11. / 25, 0}, {11. / 25, 1. / 16}),
        Curve({41. / 100, 3. / 32}, {19. / 50, 3. / 32}, {19. / 50, 1. / 16}),
        Curve({46. / 125, 3. / 32}, {43. / 125, 1. / 8}, {43. / 125, 1. / 4}),
        Line(17. / 25, 1. / 4),
        Corner({17. / 25, 1. / 4}, {4. / 5, 1. / 4}, {4. / 5, 5. / 12}),
    };
    static constexpr std::array kLowerHalf{
        Start(4. / 5, 7. / 12),
        Corner({4. / 5, 7. / 12}, {4. / 5, 3. / 4}, {17. / 25, 3. / 4}),
        Corner({17. / 25, 3. / 4}, {17. / 25, 7. / 8}, {37. / 50, 7. / 8}),
        Curve({151. / 200, 7. / 8}, {77. / 100, 7. / 8}, {4. / 5, 15. / 16}),
        Curve({4. / 5, 15. / 16}, {77. / 100, 1}, {37. / 50, 1}),
        Curve({139. / 200, 15. / 16}, {13. / 20, 13. / 16}, {13. / 20, 3. / 4}),
        Line(8. / 25, 3. / 4),
        Corner({8. / 25, 3. / 4}, {1. / 5, 3. / 4}, {1. / 5, 7. / 12}),
    };
    const Path upper = PlaceFigure(kUpperHalf, rc);
    const Path lower = PlaceFigure(kLowerHalf, rc);
    const Path innerTube = Place(rc, {Box({0, 5. / 12}, {1, 7. / 12})});

    tVesselShape shape = WithFitting(Glass(upper), lower);
    shape.interiors.push_back(lower);
    shape.walls.AddPath(lower);
    shape.inFront = {{innerTube}};
    shape.dragOutline.AddPath(innerTube);
    shape.hitPath.AddPath(innerTube).AddLine(rc.At(1. / 5, 5. / 12), rc.At(1, 7. / 12));
    return shape;
}

tVesselShape StopperedTube(const RectF& rc)
{
    tVesselShape shape;
    Path shaded;
    for (const RectF& side : {rc, rc.Part(1, 0, -1, 1)}) {
        const Path outerFace = Trapezium(side, {1. / 10, 1. / 12}, {1. / 8, 1. / 8});
        const Path innerFace = Trapezium(side, {3. / 20, 1. / 6}, {7. / 40, 5. / 24});
        Path stopper = Place(side, {Box({0, 4. / 9}, {1. / 10, 5. / 9}), Box({7. / 40, 4. / 9}, {1. / 5, 5. / 9})});
        stopper.AddPath(outerFace).AddPath(Trapezium(side, {1. / 8, 0}, {3. / 20, 1. / 6})).AddPath(innerFace);
        shape = WithFitting(std::move(shape), stopper);
        shaded.AddPath(outerFace).AddPath(innerFace);
    }
    const Path body = Place(rc, {Box({3. / 20, 1. / 6}, {17. / 20, 5. / 6})});
    shape = WithFitting(std::move(shape), body);
    shape.behind.push_back({shaded, kStopperShade});
    shape.interiors = {body};
    shape.walls = body;
    return shape;
}

tVesselShape DryingTube(const RectF& rc)
{
    // Where the stems leave the bulb, in degrees from its axis.
    constexpr double kWideStem = 22.5;
    constexpr double kThinStem = 10;
    constexpr double kSweep = 180 - kWideStem - kThinStem;

    // Arcs have no sign, so the figure is built unflipped and then mirrored.
    const RectF upright = rc.Normalized();
    const RectF bulb = upright.Part(1. / 5, 0, 1. / 2, 1);
    const auto onBulb = [&](double degrees) { return Polar(bulb.Center(), bulb.h / 2, Radians(degrees)); };
    const PointF wideTop = onBulb(180 + kWideStem);
    const PointF wideBottom = onBulb(180 - kWideStem);
    Path outline;
    outline.AddLine({upright.x, wideTop.y}, wideTop).AddArc(bulb, 180 + kWideStem, kSweep);
    outline.AddLines({onBulb(-kThinStem), upright.At(1, 5. / 11), upright.At(1, 6. / 11), onBulb(kThinStem)});
    outline.AddArc(bulb, kThinStem, kSweep).AddLine(wideBottom, {upright.x, wideBottom.y}).CloseFigure();

    const FrameMap flip{upright, rc};
    tVesselShape shape = Glass(outline.Mapped(flip));
    shape.interiors = {Path().AddEllipse(flip(bulb))};
    shape.pivot = flip(bulb.Center());
    return shape;
}

// Spheres.

tSphere::tSphere(const RectF& rc)
{
    const double radius = std::abs(rc.w) / 2;
    const PointF center = rc.At(1. / 2, 8. / 15);
    const auto onSphere = [&](double degrees) { return Polar(center, radius, Radians(degrees)); };
    const double towardsMouth = rc.h < 0 ? 1 : -1;
    const PointF left = onSphere(towardsMouth * (90 + kNeckHalfAngle));
    const PointF right = onSphere(towardsMouth * (90 - kNeckHalfAngle));

    box = RectF::Around(center, 2 * radius, 2 * radius);
    neck = {PointF(left.x, rc.y), left, right, PointF(right.x, rc.y)};
    stopcockAxis = {onSphere(-45), onSphere(-22.5)};
    stopcockHalfWidth = radius / 8;
}

tVesselShape SphericalVessel(const RectF& rc)
{
    const tSphere sphere(rc);
    const double neckDirection = rc.h < 0 ? 90 : 270;
    tVesselShape shape = Glass(
        Path().AddPolygon(sphere.neck).AddArc(sphere.box, neckDirection + kNeckHalfAngle, 360 - 2 * kNeckHalfAngle));
    shape.pivot = sphere.box.Center();
    return shape;
}

tVesselShape SphericalVesselWithStopcock(const RectF& rc)
{
    const tSphere sphere(rc);
    const auto [top, bottom] = sphere.stopcockAxis;
    const Segment inner = OffsetSegment(top, bottom, sphere.stopcockHalfWidth);
    const Segment outer = OffsetSegment(top, bottom, -sphere.stopcockHalfWidth);
    const Path stopcock = Path().AddPolygon({inner[0], inner[1], outer[1], outer[0]});

    tVesselShape shape = WithFitting(SphericalVessel(rc), stopcock);
    // The only body that is painted over its contents, in one piece with its stopcock.
    shape.behind.clear();
    shape.walls = {};
    shape.inFront = {{shape.hitPath}, {stopcock, kStopcockShade}};
    return shape;
}

tVesselShape Hemisphere(const RectF& rc)
{
    return EvaporatingDish(rc.Part(0, 1, 1, -1));
}

} // namespace vessel
