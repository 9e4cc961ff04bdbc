// The figure of each vessel as a pure function of a rectangle, unturned. The table of kinds names these functions;
// the palette icons draw the same figures.
#pragma once

#include "platform/Color.h"
#include "platform/Path.h"

#include <optional>

struct tVesselPart
{
    Path path;
    // Fills the path in place of the vessel's own fill and outline.
    std::optional<Color> shade{};
};

struct tVesselShape
{
    // In the order of painting.
    std::vector<tVesselPart> behind{};
    std::vector<Path> interiors{};
    std::vector<tVesselPart> inFront{};

    // The lines among those behind that enclose the contents.
    Path walls{};
    // Draws no edge twice where that can be helped: it would cancel.
    Path dragOutline{};
    Path hitPath{};
    // For the kinds that do not turn about the middle of their frame.
    std::optional<PointF> pivot{};
};

namespace vessel {

tVesselShape GasJar(const RectF& rc);
tVesselShape NarrowBottle(const RectF& rc);
tVesselShape WideBottle(const RectF& rc);
tVesselShape Beaker(const RectF& rc);
tVesselShape GraduatedBeaker(const RectF& rc);
tVesselShape Trough(const RectF& rc);
tVesselShape EvaporatingDish(const RectF& rc);
tVesselShape AlcoholLamp(const RectF& rc);

tVesselShape RoundFlask(const RectF& rc);
tVesselShape FlatFlask(const RectF& rc);
tVesselShape DistillingFlask(const RectF& rc);
tVesselShape TriangleFlask(const RectF& rc);
tVesselShape ConicalFlask(const RectF& rc);
tVesselShape SideArmConicalFlask(const RectF& rc);
tVesselShape VolumetricFlask(const RectF& rc);

tVesselShape LongFunnel(const RectF& rc);
tVesselShape SepFunnel(const RectF& rc);
tVesselShape OpenSepFunnel(const RectF& rc);
tVesselShape FlatSepFunnel(const RectF& rc);
tVesselShape Funnel(const RectF& rc);

tVesselShape AcidBurette(const RectF& rc);
tVesselShape BaseBurette(const RectF& rc);
tVesselShape Dropper(const RectF& rc);
tVesselShape MeasuringCylinder(const RectF& rc);

tVesselShape TestTube(const RectF& rc);
tVesselShape EmptyTestTube(const RectF& rc);
tVesselShape SideArmTestTube(const RectF& rc);
tVesselShape UTube(const RectF& rc);
tVesselShape StraightUTube(const RectF& rc);
tVesselShape SideArmUTube(const RectF& rc);
tVesselShape Condenser(const RectF& rc);
tVesselShape StopperedTube(const RectF& rc);
tVesselShape DryingTube(const RectF& rc);

tVesselShape SphericalVessel(const RectF& rc);
tVesselShape SphericalVesselWithStopcock(const RectF& rc);
tVesselShape Hemisphere(const RectF& rc);

// Three outlines that the icons draw in proportions of their own. The numbers are fractions of the rectangle.
Path BottleOutline(const RectF& rc, double mouthLeft, double neckLeft, double shoulderLeft);
Path FlatSepFunnelOutline(const RectF& rc, double lipDepth, double tipLeft);
Path FunnelOutline(const RectF& rc, double coneDepth);

// What the spherical vessels are built from.
struct tSphere
{
    explicit tSphere(const RectF& rc);

    RectF box;
    // From the mouth down to the sphere on the left, and back up on the right.
    std::array<PointF, 4> neck;
    Segment stopcockAxis;
    double stopcockHalfWidth;
};

} // namespace vessel
