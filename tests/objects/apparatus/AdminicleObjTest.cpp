#include "objects/apparatus/AdminicleObj.h"

#include "support/ObjectChecks.h"

namespace {

std::shared_ptr<CAdminicleObj> Make(int kind, const RectF& frame, double angle = 0, const tFillStyle& fill = {})
{
    auto object = std::make_shared<CAdminicleObj>(kind);
    object->ApplyProperties({.m_fill = fill, .m_sizeRotate = {frame, frame.Center(), angle}});
    object->Settle();
    return object;
}

} // namespace

TEST(Adminicle, EveryKindIsSoundAndPickedAlongItsOutline)
{
    for (int kind = 0; kind < AK_COUNT; ++kind) {
        SCOPED_TRACE(kind);
        const auto object = Make(kind, {280, 160, -160, 90}, 0.5, {FILL_GRADIENT});
        ExpectSoundObject(object);

        // Inner flames, ticks and letters do not pick.
        if (kind == AK_FLAME || kind == AK_THERMOMETER || kind == AK_METER_BATTERY || kind == AK_METER_BATTERY2)
            continue;
        object->SetFillStyle({});
        const std::vector ink = Drawn(*object).Ink();
        const auto picked = std::ranges::count_if(ink, [&](Point pt) { return object->HitTest(pt); });
        EXPECT_GT(picked, 0.97 * ink.size()); // All but the tips of sharp mitres.
    }
}

TEST(Adminicle, LinksBetweenStrokesPickButAreasDoNot)
{
    const RectF frame(0, 0, 300, 300);
    EXPECT_TRUE(Make(AK_FOIL, frame)->HitTest({150, 100}));
    EXPECT_FALSE(Make(AK_BUBBLE, frame)->HitTest({120, 240}));
    EXPECT_FALSE(Make(AK_STRAIGHT_STOPPER, frame)->HitTest({150, 150}));
    EXPECT_FALSE(Make(AK_FLAME, frame)->HitTest({150, 152}));
}

TEST(Adminicle, WidthRulesKeepTheSignAndMoveTheRotationCenter)
{
    struct Case
    {
        int kind;
        float width;
        float expected;
    };
    const Case cases[] = {
        {AK_GLASS_ROD, 50, 12},
        {AK_GLASS_ROD, -50, -12},
        {AK_CANDLE, 50, 20},
        {AK_DEFLAGRATING_SPOON, 50, 20},
        {AK_STRAIGHT_RUBBER_TUBE, 0, 240},
        {AK_STRAIGHT_RUBBER_TUBE, -300, -300},
        {AK_WATER_DROP, -200, -120},
        {AK_TWO_DROPS, 50, 30},
        {AK_PIN, 50, 50},
    };
    for (const auto& [kind, width, expected] : cases) {
        SCOPED_TRACE(kind);
        const auto object = Make(kind, {10, 10, width, -120});
        EXPECT_EQ(object->GetRect(), RectF(10, 10, expected, -120));
        EXPECT_EQ(object->GetRotateCenter(), object->GetRect().Center());
    }

    const auto fitting = Make(AK_GLASS_ROD, {0, 0, 5, 100});
    fitting->SetRotateCenter({40, 40});
    fitting->Settle();
    EXPECT_EQ(fitting->GetRotateCenter(), PointF(40, 40));
}

TEST(Adminicle, APinTakesItsProportionsOnlyWhenItIsSized)
{
    const auto pin = Make(AK_PIN, {0, 0, 60, 50});
    pin->BeginReshape();
    pin->Offset({5, 0});
    pin->EndReshape();
    EXPECT_EQ(pin->GetRect().w, 60);

    ExpectOneUndoStep(pin, [&] { Drag(*pin, HANDLE_BOTTOM, {0, 90}); });
    EXPECT_EQ(pin->GetRect(), RectF(5, 0, 25, 90));
}

TEST(Adminicle, AWidthRuleLeavesTheFixedCornerOfATurnedObjectInPlace)
{
    for (const int kind : {AK_GLASS_ROD, AK_WATER_DROP}) {
        const auto object = Make(kind, {100, 100, 10, 100}, kPi / 2);
        const auto corner = [&] {
            return RotatePoint(kPi / 2, object->GetRect().TopLeft(), object->GetRect().Center());
        };
        const PointF before = corner();
        ExpectOneUndoStep(object, [&] { Drag(*object, HANDLE_BOTTOM_RIGHT, {90, 380}); });
        EXPECT_LT(Distance(corner(), before), 0.01) << kind;
    }
}

TEST(Adminicle, KnobsMirrorWithTheFigure)
{
    for (const int kind : {AK_HANDLE_STOPPER, AK_PIN}) {
        const auto object = Make(kind, {100, 100, 50, 100});
        const Rect upright = Drawn(*object).InkBounds();
        object->FlipVertical();
        EXPECT_EQ(Drawn(*object).InkBounds(), upright) << kind;
    }
}

TEST(Adminicle, ThermometerTicksTurnWithTheTube)
{
    EXPECT_LE(Drawn(*Make(AK_THERMOMETER, {195, 50, 10, 300}, kPi / 2)).InkBounds().Height(), 12);
}

TEST(Adminicle, CirclesThatLeaveTheFrameAreRepainted)
{
    ExpectSoundObject(Make(AK_HANDLE_STOPPER, {200, 50, 4, 300}));
    ExpectSoundObject(Make(AK_PIN, {80, 200, 240, 10}, 1));
}

TEST(Adminicle, KindStylesOverrideOnlyTheirOwnFields)
{
    CAdminicleObj flame(AK_FLAME);
    flame.ApplyProperties({.m_line = {DASH_DOT, 3, LINE_NONE}, .m_fill = {.m_nTexture = 7}});
    EXPECT_EQ(flame.GetLineStyle(), (tLineStyle{DASH_DOT, 3, LINE_SOLID, kYellow}));
    EXPECT_EQ(flame.GetFillStyle(), (tFillStyle{.m_nFillType = FILL_SOLID, .m_clrSolid = kRed, .m_nTexture = 7}));
}

TEST(Adminicle, PropertiesMoveAllButAGroupMember)
{
    const auto object = Make(AK_KEY, {0, 0, 40, 100}, 1);
    tShapeProp edited = object->GetProperties();
    edited.m_sizeRotate.m_rcObj = {200, 200, 50, 50};
    ExpectOneUndoStep(object, [&] { object->SetProperties(edited); });
    EXPECT_EQ(object->GetRotateCenter(), PointF(225, 225));

    object->SetObjFlag(LABOBJ_GROUPED);
    ExpectOneUndoStep(object, [&] { object->SetProperties({.m_line = {.m_fWidth = 4}}); });
    EXPECT_EQ(object->GetRect(), edited.m_sizeRotate.m_rcObj);
}

TEST(Adminicle, AnUnknownKindIsKeptButShowsNothing)
{
    for (const int kind : {-1, +AK_COUNT}) {
        const auto object = Reopened(Make(kind, {10, 10, 100, 40}));
        EXPECT_EQ(object->GetKind(), kind);
        EXPECT_TRUE(Drawn(*object).IsBlank());
        EXPECT_FALSE(object->HitTest({10, 20}));
    }
}
