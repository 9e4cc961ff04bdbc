#include "objects/vessel/VesselKinds.h"

using namespace vessel;

namespace {

constexpr tWidthRule kNoWiderThanHigh{.most = 1};
constexpr tWidthRule kTwiceAsWide{2, 2};
// The sphere then ends on the frame's bottom edge.
constexpr tWidthRule kSphereWidth{14. / 15, 14. / 15};

constexpr tTickPattern kEverySecondLong{2, 1};
constexpr tTickPattern kEveryFifthLong{5, 0};
constexpr tTickPattern kAcidBuretteTicks{2, 0, {2. / 7, 4. / 7}, {5. / 14, 1. / 2}};
constexpr tTickPattern kBaseBuretteTicks{2, 0, {0, 1}, {2. / 7, 5. / 7}};

constexpr tGraduation kBeakerScale{{0, 0, 1, 11. / 12}, {kEverySecondLong, tTickRule::SPREAD, 11. / 12}};
constexpr tGraduation kAcidScale{{2. / 7, 0, 2. / 7, 3. / 4}, {kAcidBuretteTicks, tTickRule::TOP_ROWS, 3. / 4}};
constexpr tGraduation kBaseScale{{0, 0, 1, 3. / 4}, {kBaseBuretteTicks, tTickRule::TOP_ROWS, 3. / 4}};
constexpr tGraduation kTestTubeScale{{0, 0, 1, 1}, {kEveryFifthLong, tTickRule::SPREAD, 1, 1}};
constexpr tGraduation kCylinderScale{{0, 0, 1, 15. / 16}, {kEveryFifthLong, tTickRule::TOP_ROWS, 15. / 16, 1}};
constexpr tGraduation kConeScale{{0, 7. / 24, 1, 5. / 8}, {kEveryFifthLong, tTickRule::BOTTOM_ROWS, 5. / 8, 1}};

constexpr tVesselPreset kClearBottle{0.7f, 0, tVesselPreset::CLEAR};
constexpr tVesselPreset kBrownBottle{0, 0, tVesselPreset::BROWN};
constexpr tVesselPreset kFullOfLiquid{1, 0};
constexpr tVesselPreset kHalfFull{0.5f, 0};
constexpr tVesselPreset kFullOfSolid{0, 1};

constexpr tVesselKindInfo kKinds[] = {
    {u"集气瓶", GasJar},
    {u"烧杯", Beaker},
    {.name = u"带刻度烧杯", .shape = GraduatedBeaker, .graduation = kBeakerScale},
    {u"圆底烧瓶", RoundFlask, HOLDS_BOTH, kNoWiderThanHigh},
    {u"平底烧瓶", FlatFlask, HOLDS_BOTH, kNoWiderThanHigh},
    {u"三角烧瓶", TriangleFlask},
    {u"蒸馏烧瓶", DistillingFlask, HOLDS_BOTH, kNoWiderThanHigh},
    {u"长颈漏斗", LongFunnel, HOLDS_LIQUID},
    {u"分液漏斗", SepFunnel, HOLDS_LIQUID},
    {u"打开活塞的分液漏斗", OpenSepFunnel, HOLDS_LIQUID},
    {u"平嘴分液漏斗", FlatSepFunnel, HOLDS_LIQUID},
    {u"普通漏斗", Funnel, HOLDS_LIQUID},
    {.name = u"酸式滴定管", .shape = AcidBurette, .contents = HOLDS_LIQUID, .graduation = kAcidScale},
    {.name = u"碱式滴定管", .shape = BaseBurette, .contents = HOLDS_LIQUID, .graduation = kBaseScale},
    {u"胶头滴管", Dropper, HOLDS_NOTHING},
    {u"试管", TestTube},
    {.name = u"空试管", .shape = EmptyTestTube, .contents = HOLDS_NOTHING, .preset = kFullOfSolid},
    {.name = u"刻度试管", .shape = TestTube, .graduation = kTestTubeScale},
    {u"具支试管", SideArmTestTube},
    {.name = u"量筒", .shape = MeasuringCylinder, .graduation = kCylinderScale},
    {u"锥形瓶", ConicalFlask},
    {.name = u"带刻度锥形瓶", .shape = ConicalFlask, .graduation = kConeScale},
    {u"具支锥形瓶", SideArmConicalFlask},
    {u"水槽", Trough},
    {.name = u"酒精灯", .shape = AlcoholLamp, .contents = HOLDS_LIQUID, .preset = kHalfFull},
    {u"U型管", UTube, HOLDS_BOTH, {.most = 5}},
    {.name = u"直U型管", .shape = StraightUTube, .overhangs = true},
    {.name = u"具支直U型管", .shape = SideArmUTube, .overhangs = true},
    {.name = u"透明细口瓶", .shape = NarrowBottle, .preset = kClearBottle},
    {.name = u"褐色细口瓶", .shape = NarrowBottle, .preset = kBrownBottle},
    {.name = u"透明广口瓶", .shape = WideBottle, .preset = kClearBottle},
    {.name = u"褐色广口瓶", .shape = WideBottle, .preset = kBrownBottle},
    {u"蒸发皿", EvaporatingDish, HOLDS_NOTHING, {.least = 2}},
    {u"容量瓶", VolumetricFlask, HOLDS_BOTH, {.most = 2. / 5}, tWidthRule{.most = 1. / 3}},
    {.name = u"球形器皿", .shape = SphericalVessel, .sizingWidth = kSphereWidth, .overhangs = true},
    {.name = u"带活塞球形器皿", .shape = SphericalVesselWithStopcock, .sizingWidth = kSphereWidth, .overhangs = true},
    {u"半球形器皿", Hemisphere, HOLDS_BOTH, kTwiceAsWide},
    {.name = u"冷凝管", .shape = Condenser, .contents = HOLDS_LIQUID | NO_LEVEL_HANDLES, .preset = kFullOfLiquid},
    {u"带塞硬质玻璃管", StopperedTube, HOLDS_SOLID},
    {.name = u"干燥管",
     .shape = DryingTube,
     .contents = HOLDS_SOLID | SOLID_FILLS_ALL | NO_LEVEL_HANDLES,
     .width = kTwiceAsWide,
     .preset = kFullOfSolid,
     .overhangs = true},
};
static_assert(std::size(kKinds) == CK_COUNT);

constexpr tVesselKindInfo kUnknownKind{{}, [](const RectF&) { return tVesselShape(); }, HOLDS_NOTHING};

} // namespace

const tVesselKindInfo& VesselKindInfo(int kind)
{
    return kind >= 0 && kind < CK_COUNT ? kKinds[kind] : kUnknownKind;
}
