// The forty vessels as data: each kind's name, figure, contents, proportions and scale. CContainerObj and the palette
// both draw from it.
#pragma once

#include "objects/core/WidthRule.h"
#include "objects/vessel/VesselShapes.h"
#include "objects/vessel/VesselTicks.h"

#include <QStringView>

enum tContainerKind : int
{
    CK_GAS_JAR,
    CK_BEAKER,
    CK_GRADUATED_BEAKER,
    CK_ROUND_FLASK,
    CK_FLAT_FLASK,
    CK_TRIANGLE_FLASK,
    CK_DISTILLING_FLASK,
    CK_LONG_FUNNEL,
    CK_SEP_FUNNEL,
    CK_SEP_FUNNEL_OPEN,
    CK_SEP_FUNNEL_FLAT,
    CK_FUNNEL,
    CK_ACID_BURETTE,
    CK_BASE_BURETTE,
    CK_DROPPER,
    CK_TEST_TUBE,
    CK_EMPTY_TEST_TUBE,
    CK_GRADUATED_TEST_TUBE,
    CK_SIDEARM_TEST_TUBE,
    CK_MEASURING_CYLINDER,
    CK_CONICAL_FLASK,
    CK_GRADUATED_CONICAL_FLASK,
    CK_SIDEARM_CONICAL_FLASK,
    CK_TROUGH,
    CK_ALCOHOL_LAMP,
    CK_U_TUBE,
    CK_STRAIGHT_U_TUBE,
    CK_SIDEARM_U_TUBE,
    CK_CLEAR_NARROW_BOTTLE,
    CK_BROWN_NARROW_BOTTLE,
    CK_CLEAR_WIDE_BOTTLE,
    CK_BROWN_WIDE_BOTTLE,
    CK_EVAPORATING_DISH,
    CK_VOLUMETRIC_FLASK,
    CK_SPHERICAL_VESSEL,
    CK_SPHERICAL_VESSEL_STOPCOCK,
    CK_HEMISPHERICAL_VESSEL,
    CK_CONDENSER,
    CK_STOPPERED_GLASS_TUBE,
    CK_DRYING_TUBE,
    CK_COUNT,
};

// Which contents a kind shows, whatever its levels say.
enum VesselContents
{
    HOLDS_NOTHING = 0,
    HOLDS_LIQUID = 1,
    HOLDS_SOLID = 2,
    HOLDS_BOTH = HOLDS_LIQUID | HOLDS_SOLID,
    SOLID_FILLS_ALL = 4, // At any level but 0.
    NO_LEVEL_HANDLES = 8,
};

struct tGraduation
{
    std::array<double, 4> scale; // Left, top, width and height, as fractions of the frame.
    tTickRule outlineTicks;

    RectF ScaleIn(const RectF& frame) const { return frame.Part(scale[0], scale[1], scale[2], scale[3]); }
};

// What a new vessel of some kinds starts with, in place of the styles and levels that it is given.
struct tVesselPreset
{
    enum Body
    {
        AS_GIVEN,
        CLEAR,
        BROWN,
    };

    float liquidLevel;
    float solidLevel;
    Body body = AS_GIVEN;
};

constexpr Color kBrownGlass = Color::Rgb(97, 46, 0);

struct tVesselKindInfo
{
    QStringView name;
    tVesselShape (*shape)(const RectF& rc);
    int contents = HOLDS_BOTH;
    tWidthRule width{};
    std::optional<tWidthRule> sizingWidth{}; // Where a stricter rule holds while a handle is dragged.
    std::optional<tGraduation> graduation{};
    std::optional<tVesselPreset> preset{};
    bool overhangs = false; // Can reach beyond its turned frame.

    tWidthRule SizingWidth() const { return sizingWidth.value_or(width); }
};

// An unknown kind has no name and an empty shape.
const tVesselKindInfo& VesselKindInfo(int kind);
