// The 42 pieces of equipment and material as data: each kind's name, figure, proportions and usual styles.
// CAdminicleObj and the palette both draw from it.
#pragma once

#include "objects/apparatus/Pieces.h"
#include "objects/core/Styles.h"
#include "objects/core/WidthRule.h"

enum tAdminicleKind : int
{
    AK_JET_TUBE,
    AK_GLASS_ROD,
    AK_WOOD_BLOCK,
    AK_CANDLE,
    AK_TUBE_HOLDER,
    AK_DEFLAGRATING_SPOON,
    AK_FLAME,
    AK_THERMOMETER,
    AK_STOPPER,
    AK_STOPPER2,
    AK_STRAIGHT_STOPPER,
    AK_HANDLE_STOPPER,
    AK_RUBBER_TUBE,
    AK_STRAIGHT_RUBBER_TUBE,
    AK_BENT_RUBBER_TUBE,
    AK_GLASS_PLATE,
    AK_PIN,
    AK_WATER_DROP,
    AK_TWO_DROPS,
    AK_LUMP_SOLID,
    AK_POWDER_SOLID,
    AK_BUBBLE,
    AK_SMOKE,
    AK_CLOTH_STRIP,
    AK_GAUZE,
    AK_COTTON,
    AK_FOUNTAIN,
    AK_PINCH_CLAMP,
    AK_IRON_WIRE,
    AK_FOIL,
    AK_MATCH,
    AK_GRANULAR_SOLID,
    AK_STRIP_SOLID,
    AK_GLASS_PLATE2,
    AK_STRONG_LIGHT,
    AK_TONGS,
    AK_KEY,
    AK_DRAWING_PIN,
    AK_METER_BATTERY,
    AK_METER_BATTERY2,
    AK_BATTERY,
    AK_BATTERY2,
    AK_COUNT,
};

// The widths that a kind allows, and when they are enforced.
struct tProportions
{
    enum class When
    {
        AfterSizing, // Until a drag ends the frame keeps the width that the pointer gives it.
        Always,
        WhileSizing, // A size that was typed stays.
    };

    tWidthRule width{};
    When when = When::AfterSizing;
};

// An unknown kind has no name, no pieces and no rule.
QStringView AdminicleName(int kind);
Pieces AdminiclePieces(int kind, const RectF& rc);
tProportions AdminicleProportions(int kind);
// Sets what the kind insists on, and leaves the other fields.
void ApplyAdminicleStyles(int kind, tLineStyle& line, tFillStyle& fill);
// Whether the kind insists on anything of its line or fill.
bool AdminicleHasOwnStyles(int kind);

// Teeth that stand on the bottom edge.
Path GauzeFigure(const RectF& rc, int teeth);
// The rough graduation of a thermometer's drag outline and icon, with ticks about the given distance apart.
Path ThermometerSketch(const RectF& rc, double pitch);
// The square around the dial of a battery with a meter.
RectF MeterBox(const RectF& rc);
