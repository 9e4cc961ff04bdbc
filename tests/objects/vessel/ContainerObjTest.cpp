#include "objects/vessel/ContainerObj.h"

#include "support/ObjectChecks.h"

namespace {

std::shared_ptr<CContainerObj> MakeVessel(int kind, const RectF& frame, float liquid = 0, float solid = 0)
{
    auto vessel = std::make_shared<CContainerObj>(kind);
    tContainerProp properties = vessel->GetProperties();
    properties.m_fLiquidLevel = liquid;
    properties.m_fSolidLevel = solid;
    properties.m_liquidLine.m_nLineType = LINE_NONE;
    properties.m_liquidFill = {FILL_SOLID, kBlue};
    properties.m_solidFill = {FILL_SOLID, kRed};
    properties.m_sizeRotate = {frame, frame.Center()};
    vessel->ApplyProperties(properties);
    vessel->Settle();
    return vessel;
}

// The bounds of the pixels of one colour.
RectF BoundsOf(const Picture& picture, Color color)
{
    std::vector<PointF> points;
    for (const Point p : picture.Ink()) {
        if (picture.At(p.x, p.y) == color)
            points.push_back(p);
    }
    return RectF::Bounding(points);
}

int HandleAt(CContainerObj& vessel, PointF pt)
{
    return vessel.HitHandle(pt).value_or(tHandleHit()).m_nHandle;
}

} // namespace

TEST(Vessel, EveryKindIsSoundAndPickedWhereItIsDrawn)
{
    for (int kind = 0; kind < CK_COUNT; ++kind) {
        for (const RectF frame : {RectF(120, 150, 140, 90), RectF(280, 250, -100, -90)}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", width " << frame.w);
            const auto filled = MakeVessel(kind, frame, 0.6f, 0.2f);
            filled->Rotate(2);
            ExpectSoundObject(filled);

            // Wicks, labels and ticks are not picked, and the gas jar is picked by a wider mouth.
            if (kind == CK_ALCOHOL_LAMP || kind == CK_VOLUMETRIC_FLASK || kind == CK_GAS_JAR ||
                VesselKindInfo(kind).graduation)
                continue;
            const auto vessel = MakeVessel(kind, frame);
            vessel->Rotate(2);
            const Picture picture = Drawn(*vessel);
            const std::vector ink = picture.Ink();
            for (size_t i = 0; i < ink.size(); i += 7) {
                if (picture.At(ink[i].x, ink[i].y) == kBlack) {
                    ASSERT_TRUE(vessel->HitTest(ink[i])) << ink[i].x << ", " << ink[i].y;
                }
            }
        }
    }
}

TEST(Vessel, OnlyItsWallsPickIt)
{
    const auto beaker = MakeVessel(CK_GRADUATED_BEAKER, {0, 0, 120, 240}, 0.5f);
    for (const auto& [x, hit] : {std::pair{18, true}, {16, false}, {10, false}, {60, false}, {110, true}})
        EXPECT_EQ(beaker->HitTest({x, 150}), hit) << x;
}

TEST(Vessel, SomeKindsKeepTheirProportions)
{
    struct Case
    {
        int kind;
        float width, settled, sized;
    };
    for (const auto [kind, width, settled, sized] : {Case{CK_ROUND_FLASK, -200, -90, -90},
                                                     {CK_DISTILLING_FLASK, 60, 60, 60},
                                                     {CK_U_TUBE, 600, 450, 450},
                                                     {CK_EVAPORATING_DISH, 0, 180, 180},
                                                     {CK_EVAPORATING_DISH, 200, 200, 200},
                                                     {CK_VOLUMETRIC_FLASK, 60, 36, 30},
                                                     {CK_SPHERICAL_VESSEL, 60, 60, 84},
                                                     {CK_DRYING_TUBE, -200, -180, -180}}) {
        SCOPED_TRACE(kind);
        const auto vessel = MakeVessel(kind, {10, 20, width, -90});
        EXPECT_EQ(vessel->GetRect(), RectF(10, 20, settled, -90));
        EXPECT_EQ(vessel->GetRotateCenter(), vessel->GetRect().Center());
        vessel->SettleWhileSizing();
        EXPECT_EQ(vessel->GetRect(), RectF(10, 20, sized, -90));
        EXPECT_EQ(vessel->GetRotateCenter(), vessel->GetRect().Center());
    }
}

TEST(Vessel, ContentsLieWhereTheKindHoldsThem)
{
    // The tops of the liquid and the solid in a frame from 100 to 340; 0 where there is none.
    for (const auto& [kind, liquidTop, solidTop] : {std::tuple{CK_BEAKER, 220, 275},
                                                    {CK_SEP_FUNNEL, 160, 0},
                                                    {CK_SEP_FUNNEL_OPEN, 220, 0},
                                                    {CK_DROPPER, 0, 0},
                                                    {CK_STOPPERED_GLASS_TUBE, 0, 255}}) {
        const Picture picture = Drawn(*MakeVessel(kind, {100, 100, 180, 240}, 0.5f, 0.25f));
        EXPECT_NEAR(BoundsOf(picture, kBlue).y, liquidTop, 1) << kind;
        EXPECT_NEAR(BoundsOf(picture, kRed).y, solidTop, 1) << kind;
    }
}

TEST(Vessel, ContentsLeaveAThinWallWhole)
{
    const Picture empty = Drawn(*MakeVessel(CK_ROUND_FLASK, {100, 100, 90, 150}));
    const Picture full = Drawn(*MakeVessel(CK_ROUND_FLASK, {100, 100, 90, 150}, 1, 0.2f));
    EXPECT_TRUE(std::ranges::all_of(empty.Ink(), [&](Point p) { return full.At(p.x, p.y) == kBlack; }));
}

TEST(Vessel, ALevelBeyondItsRangeIsEmptyOrFull)
{
    for (const auto& [level, height] : {std::pair{1e-9f, 0}, {-3.f, 0}, {1e30f, 100}})
        EXPECT_NEAR(BoundsOf(Drawn(*MakeVessel(CK_BEAKER, {50, 50, 80, 100}, level)), kBlue).h, height, 2) << level;
}

TEST(Vessel, AFlippedVesselIsItsMirrorImage)
{
    for (const int kind : {CK_SPHERICAL_VESSEL, CK_DRYING_TUBE, CK_ROUND_FLASK, CK_STRAIGHT_U_TUBE}) {
        const auto vessel = MakeVessel(kind, {100, 100, 84, 90});
        const PointF center = vessel->GetRect().Center();
        const Picture picture = Drawn(*vessel);
        vessel->FlipHorizontal();
        vessel->FlipVertical();
        for (const Point p : picture.Ink()) {
            if (picture.At(p.x, p.y) == kBlack) {
                ASSERT_TRUE(vessel->HitTest(center * 2 - p)) << kind;
            }
        }
        EXPECT_FALSE(vessel->HitTest(center + PointF(11, 0))) << kind;
    }

    const auto cylinder = MakeVessel(CK_MEASURING_CYLINDER, {100, 200, 40, -100});
    EXPECT_LE(Drawn(*cylinder).InkBounds().bottom, 201) << "a tick lies beyond the mouth";
}

TEST(Vessel, LevelsAreDraggedAndUndone)
{
    const auto beaker = MakeVessel(CK_TROUGH, {100, 100, 160, 100}, 0.4f, 0.2f);
    EXPECT_EQ(HandleAt(*beaker, {180, 160}), HANDLE_LIQUID_LEVEL);
    EXPECT_EQ(HandleAt(*beaker, {180, 180}), HANDLE_SOLID_LEVEL);
    for (const auto& [y, level] : {std::pair{125, 0.75f}, {20, 1.f}, {150, 0.5f}, {300, 0.f}}) {
        ExpectOneUndoStep(beaker, [&] { Drag(*beaker, HANDLE_LIQUID_LEVEL, {0, y}); });
        EXPECT_FLOAT_EQ(beaker->GetProperties().m_fLiquidLevel, level);
    }

    EXPECT_EQ(HandleAt(*beaker, {180, 150}), HANDLE_LIQUID_LEVEL) << "an emptied level is found where it was";
    beaker->Offset({5, 0});
    EXPECT_EQ(HandleAt(*beaker, {180, 150}), HANDLE_NONE);
}

TEST(Vessel, OffersNoHandleForContentsThatCannotBeDragged)
{
    for (const int kind : {CK_DROPPER, CK_EVAPORATING_DISH, CK_EMPTY_TEST_TUBE, CK_CONDENSER, CK_DRYING_TUBE}) {
        const auto vessel = Reopened(MakeVessel(kind, {100, 100, 160, 80}, 0.4f, 0.2f));
        const Picture handles(400, 400, [&](Canvas& canvas) { vessel->DrawSelection(canvas); });
        EXPECT_EQ(BoundsOf(handles, kRed), RectF()) << kind;
        EXPECT_EQ(HandleAt(*vessel, {0, 0}), HANDLE_NONE);
    }
}

TEST(Vessel, SomeKindsStartWithTheirOwnLevelsAndGlass)
{
    for (const auto& [kind, liquid, solid, fill] : {std::tuple{CK_BEAKER, 0.4f, 0.f, FILL_SOLID},
                                                    {CK_ALCOHOL_LAMP, 0.5f, 0, FILL_SOLID},
                                                    {CK_CLEAR_WIDE_BOTTLE, 0.7f, 0, FILL_NONE},
                                                    {CK_BROWN_NARROW_BOTTLE, 0, 0, FILL_GRADIENT},
                                                    {CK_CONDENSER, 1, 0, FILL_SOLID},
                                                    {CK_DRYING_TUBE, 0, 1, FILL_SOLID}}) {
        CContainerObj vessel(kind);
        vessel.ApplyProperties({.m_fill = {FILL_SOLID}, .m_fLiquidLevel = 0.4f});
        const tContainerProp properties = vessel.GetProperties();
        EXPECT_EQ(std::tie(properties.m_fLiquidLevel, properties.m_fSolidLevel, properties.m_fill.m_nFillType),
                  std::tie(liquid, solid, fill));
        EXPECT_EQ(properties.m_nCapacity, 1000);
    }
}

TEST(Vessel, EveryEditIsOneUndoStep)
{
    const auto flask = MakeVessel(CK_VOLUMETRIC_FLASK, {100, 100, 60, 180});
    const tContainerProp other{{FILL_SOLID}, {DASH_DOT}, {FILL_TEXTURE},     {DASH_DASH}, {FILL_GRADIENT},
                               0.3f,         0.1f,       {{5, 5, 200, 100}}, 250,         25};
    ExpectOneUndoStep(flask, [&] { flask->SetLiquidColor(kRed); });
    ExpectOneUndoStep(flask, [&] { flask->SetLiquidFill({FILL_PATTERN}); });
    ExpectOneUndoStep(flask, [&] { flask->SetSolidFill({FILL_PATTERN}); });
    ExpectOneUndoStep(flask, [&] { flask->SetTextColor({0xFF}); });
    ExpectOneUndoStep(flask, [&] { flask->SetFontHeight(120); });
    ExpectSoundObject(flask);
    ExpectOneUndoStep(flask, [&] { flask->SetProperties(other); });
    EXPECT_EQ(flask->GetRect(), RectF(5, 5, 40, 100));

    const auto member = MakeVessel(CK_BEAKER, {100, 100, 60, 180});
    member->SetObjFlag(LABOBJ_GROUPED);
    member->SetProperties(other);
    EXPECT_EQ(member->GetRect(), RectF(100, 100, 60, 180));
}

TEST(Vessel, OutlineTicksFollowTheirKindsRule)
{
    for (const auto& [kind, height, count, first, last] : {std::tuple{CK_GRADUATED_BEAKER, 240, 21, 10, 238},
                                                           {CK_ACID_BURETTE, 200, 15, 10, 150},
                                                           {CK_GRADUATED_TEST_TUBE, 150, 14, 10, 140},
                                                           {CK_MEASURING_CYLINDER, 160, 15, 10, 141},
                                                           {CK_GRADUATED_CONICAL_FLASK, 240, 15, 96, 230}}) {
        const tRows rows = VesselKindInfo(kind).graduation->outlineTicks.Rows({0, 0, 70, height});
        EXPECT_EQ(std::tuple(rows.count, Trunc(rows.top), Trunc(rows.top + (count - 1) * rows.pitch)),
                  std::tuple(count, first, last));
    }
}

TEST(Vessel, AnyKindAndFrameFromAFileIsHarmless)
{
    for (int kind = -1; kind <= CK_COUNT; ++kind) {
        for (const RectF frame : {RectF(9, 9, 0, 0), RectF(9, 9, 30, 0), RectF(0, -4e5, 50, 9e5),
                                  RectF(0, 0, 3e38, 3e38), RectF(0, 0, 50, NAN)}) {
            CContainerObj vessel(kind);
            vessel.ApplyProperties({.m_solidFill = {FILL_PATTERN},
                                    .m_fLiquidLevel = 0.9f,
                                    .m_fSolidLevel = 0.1f,
                                    .m_sizeRotate = {frame, {1e30, 5}, kind % 2 * 0.3}});
            vessel.Settle();
            const Picture picture(64, 64, [&](Canvas& canvas) {
                vessel.Draw(canvas);
                vessel.DrawDragOutline(canvas);
            });
            const bool hit = vessel.HitTest({9, 9});
            vessel.HitHandle({20, 20});
            vessel.GetInvalidRect();
            if (kind < 0 || kind == CK_COUNT) {
                EXPECT_TRUE(picture.IsBlank() && !hit);
            }
        }
    }
}
