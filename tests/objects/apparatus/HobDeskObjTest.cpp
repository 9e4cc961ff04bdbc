#include "objects/apparatus/HobDeskObj.h"

#include "support/ObjectChecks.h"

namespace {

std::shared_ptr<CHobDeskObj> Make(int kind, const RectF& frame = {100, 100, 200, 200}, double angle = 0)
{
    auto stand = std::make_shared<CHobDeskObj>(kind);
    stand->ApplyProperties({.m_ratio = stand->GetRatio(), .m_sizeRotate = {frame, frame.Center(), angle}});
    return stand;
}

// Where fractions of the frame lie on the page.
PointF OnPage(const CHobDeskObj& stand, double u, double v)
{
    return RotatePoint(stand.GetRotateAngle(), stand.GetRect().At(u, v), stand.GetRotateCenter());
}

} // namespace

TEST(HobDesk, EveryKindIsSoundAndPickedWhereItIsDrawn)
{
    for (int kind = 0; kind < HK_COUNT; ++kind) {
        SCOPED_TRACE(kind);
        const auto stand = Make(kind, {280, 100, -160, 200}, 0.5);
        Drag(*stand, HANDLE_SHORT_CLAMP_TILT, {0, 0});
        ExpectSoundObject(stand);
        const std::vector ink = Drawn(*stand).Ink();
        const auto picked = std::ranges::count_if(ink, [&](Point pt) { return stand->HitTest(pt); });
        EXPECT_GT(picked, 0.99 * ink.size()); // All but the very middle of a knuckle.
    }
}

TEST(HobDesk, PartHandlesDragWithinTheirLimits)
{
    using R = tHobDeskRatio;
    struct Case
    {
        int kind;
        int handle;
        Fraction place;
        float R::*ratio;
        float lowest;
        float halfway;
        float highest;
    };
    const Case cases[] = {
        {HK_RING, 12, {0.375, 0.91}, &R::m_fRodWidthRatio, 0.05f, 0.325f, 0.475f},
        {HK_RING, 13, {0.375, 0.63}, &R::m_fRingHeightRatio, 0, 0.37f, 0.84f},
        {HK_RING, 14, {0.6, 0.63}, &R::m_fRingWidthRatio, 0.425f, 0.425f, 0.95f},
        {HK_CLAMP, 12, {0.375, 0.91}, &R::m_fRodWidthRatio, 0.05f, 0.325f, 0.475f},
        {HK_CLAMP, 15, {0.375, 0.33}, &R::m_fClampHeightRatio, 0, 0.37f, 0.84f},
        {HK_CLAMP, 16, {0.6, 0.33}, &R::m_fClampWidthRatio, 0.425f, 0.425f, 0.8f},
        {HK_CLAMP_RING, 12, {0.375, 0.91}, &R::m_fRodWidthRatio, 0.05f, 0.325f, 0.375f},
        {HK_CLAMP_RING, 13, {0.375, 0.63}, &R::m_fRingHeightRatio, 0.36f, 0.37f, 0.84f},
        {HK_CLAMP_RING, 15, {0.375, 0.33}, &R::m_fClampHeightRatio, 0, 0.37f, 0.54f},
        {HK_SHORT_CLAMP, 12, {0.375, 0.91}, &R::m_fRodWidthRatio, 0.05f, 0.325f, 0.8f},
        {HK_SHORT_CLAMP, 17, {0.375, 0.4}, &R::m_fShortClampTopRatio, 0, 0.3f, 0.38f},
        {HK_SHORT_CLAMP, 18, {0.375, 0.52}, &R::m_fShortClampBottomRatio, 0.42f, 0.42f, 0.86f},
        {HK_CENTER_CLAMP, 15, {0.5, 0.3}, &R::m_fClampHeightRatio, 0.125f, 0.4f, 0.775f},
        {HK_CENTER_CLAMP, 16, {0.2, 0.3}, &R::m_fClampWidthRatio, 0.125f, 0.4f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", handle " << c.handle);
        const auto stand = Make(c.kind, {300, 100, -200, 200}, kPi / 2);
        EXPECT_EQ(stand->HitHandle(OnPage(*stand, c.place.u, c.place.v)), tHandleHit{c.handle});
        for (const auto& [to, expected] : {std::pair{-1.0, c.lowest}, {2.0, c.highest}, {0.4, c.halfway}}) {
            ExpectOneUndoStep(stand, [&, to = to] { Drag(*stand, c.handle, OnPage(*stand, to, to)); });
            EXPECT_NEAR(stand->GetRatio().*c.ratio, expected, 1e-5);
        }
    }
}

// Within the limits, a part is drawn where the pointer lets it go: its diamond, and so the part, stays under the
// pointer. (The round tilt handle turns about its pivot: its own test follows.)
TEST(HobDesk, PartHandlesStayUnderThePointer)
{
    constexpr Fraction kAcross{0.05, 0}, kDown{0, 0.05};
    const std::tuple<int, int, Fraction> cases[] = {
        {HK_RING, HANDLE_ROD, kAcross},
        {HK_RING, HANDLE_RING_HEIGHT, kDown},
        {HK_RING, HANDLE_RING_REACH, kAcross},
        {HK_CLAMP, HANDLE_ROD, kAcross},
        {HK_CLAMP, HANDLE_CLAMP_HEIGHT, kDown},
        {HK_CLAMP, HANDLE_CLAMP_REACH, kAcross},
        {HK_CLAMP_RING, HANDLE_ROD, kAcross},
        {HK_CLAMP_RING, HANDLE_RING_HEIGHT, kDown},
        {HK_CLAMP_RING, HANDLE_RING_REACH, kAcross},
        {HK_CLAMP_RING, HANDLE_CLAMP_HEIGHT, kDown},
        {HK_CLAMP_RING, HANDLE_CLAMP_REACH, kAcross},
        {HK_SHORT_CLAMP, HANDLE_ROD, kAcross},
        {HK_SHORT_CLAMP, HANDLE_SHORT_CLAMP_TOP, kDown},
        {HK_SHORT_CLAMP, HANDLE_SHORT_CLAMP_BOTTOM, kDown},
        {HK_CENTER_CLAMP, HANDLE_CLAMP_HEIGHT, kDown},
        {HK_CENTER_CLAMP, HANDLE_CLAMP_REACH, kAcross},
    };
    for (const auto& [kind, handle, move] : cases) {
        for (const double angle : {0.0, kPi / 2}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", handle " << handle << ", angle " << angle);
            const auto stand = Make(kind, {300, 100, -200, 200}, angle);
            const auto drawnAt = [&] {
                const auto handles = HobDeskHandles(kind, stand->GetRect(), stand->GetRatio());
                const PointF center = std::ranges::find(handles, handle, &tPartHandle::handle)->center;
                return RotatePoint(angle, center, stand->GetRotateCenter());
            };
            const RectF& frame = stand->GetRect();
            const PointF pointer = drawnAt() + RotatePoint(angle, {move.u * frame.w, move.v * frame.h}, {});
            Drag(*stand, handle, pointer);
            EXPECT_NEAR(drawnAt().x, pointer.x, 0.01);
            EXPECT_NEAR(drawnAt().y, pointer.y, 0.01);
        }
    }
}

TEST(HobDesk, TheTiltHandleFollowsThePointerUpToAnEighthOfATurn)
{
    for (const RectF frame : {RectF(0, 0, 400, 400), RectF(0, 400, 400, -400)}) {
        const auto stand = Make(HK_SHORT_CLAMP, frame);
        const PointF pivot = frame.At(0.375, 0.425);
        const PointF pointer = RotatePoint(-0.5, frame.At(0.375, 0.34), pivot);
        ExpectOneUndoStep(stand, [&] { Drag(*stand, HANDLE_SHORT_CLAMP_TILT, pointer); });
        EXPECT_EQ(stand->HitHandle(pointer), tHandleHit{HANDLE_SHORT_CLAMP_TILT});

        Drag(*stand, HANDLE_SHORT_CLAMP_TILT, pivot + PointF(100, 0));
        EXPECT_EQ(stand->GetRatio().m_dShortClampAngle, Sign(frame.h) * kPi / 4);
    }
}

TEST(HobDesk, DragsWithoutAMeaningChangeNothing)
{
    EXPECT_FALSE(Drag(*Make(HK_RING, {10, 10, 0, 0}), HANDLE_ROD, {10, 10}));
    EXPECT_FALSE(Drag(*Make(HK_RING, {10, 10, 0, 0}), HANDLE_RING_HEIGHT, {50, 50}));
    EXPECT_FALSE(Drag(*Make(HK_SHORT_CLAMP, {10, 10, 100, 0}), HANDLE_SHORT_CLAMP_TILT, {50, 50}));
    EXPECT_FALSE(Drag(*Make(HK_SHORT_CLAMP), HANDLE_SHORT_CLAMP_TILT, {175, 185}));
    EXPECT_FALSE(Drag(*Make(HK_CENTER_CLAMP), HANDLE_ROD, {150, 150}));
}

TEST(HobDesk, FlipsMirrorATiltedClamp)
{
    const auto stand = Make(HK_SHORT_CLAMP);
    const PointF handle = RotatePoint(0.6, {175, 168}, {175, 185});
    Drag(*stand, HANDLE_SHORT_CLAMP_TILT, handle);
    stand->FlipHorizontal();
    EXPECT_EQ(stand->HitHandle({400 - handle.x, handle.y}), tHandleHit{HANDLE_SHORT_CLAMP_TILT});
    stand->FlipVertical();
    EXPECT_EQ(stand->HitHandle({400 - handle.x, 400 - handle.y}), tHandleHit{HANDLE_SHORT_CLAMP_TILT});
}

TEST(HobDesk, PropertiesCarryTheRatiosAndTheFileKeepsTheirOrder)
{
    const auto stand = Make(HK_CLAMP_RING);
    tHobDeskProp edited = stand->GetProperties();
    edited.m_ratio = {1, 2, 3, 4, 5, 8, 6, 7};
    ExpectOneUndoStep(stand, [&] { stand->SetProperties(edited); });

    std::array<float, 7> ratios{1, 2, 3, 4, 5, 6, 7};
    double tilt = 8;
    int kind = HK_CLAMP_RING;
    CArchive tail;
    tail.Fields(ratios, tilt, kind);
    EXPECT_TRUE(Saved(stand).endsWith(tail.Bytes()));
}

TEST(HobDesk, AnUnknownKindIsKeptButShowsNothing)
{
    const auto stand = Reopened(Make(HK_COUNT));
    EXPECT_EQ(stand->GetKind(), HK_COUNT);
    EXPECT_TRUE(Drawn(*stand).IsBlank());
    EXPECT_FALSE(stand->HitHandle({175, 282}));
}
