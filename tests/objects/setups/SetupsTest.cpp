#include "objects/setups/Setups.h"

#include "objects/apparatus/AdminicleObj.h"
#include "objects/formula/OrganicObj.h"
#include "objects/tubing/LinkerObj.h"
#include "objects/vessel/ContainerObj.h"
#include "support/ObjectChecks.h"
#include "support/Printers.h"

using namespace testing;

namespace {

constexpr int kClassBits = ~LABOBJ_GROUPED;

std::shared_ptr<CCompositeObj> Placed(int id)
{
    auto group = BuildSetup(id);
    group->RecalcBounds();
    group->ResetRotateCenter();
    return group;
}

template <class T>
std::vector<std::shared_ptr<T>> MembersOf(const CCompositeObj& group)
{
    std::vector<std::shared_ptr<T>> members;
    for (const ObjectPtr& child : group.GetChildren()) {
        if (auto member = std::dynamic_pointer_cast<T>(child))
            members.push_back(member);
    }
    return members;
}

QStringList TopLevelTexts(const COrganicObj& label)
{
    QStringList texts;
    for (const NodeId id : label.GetSequence()) {
        const tOrganicNode& node = label.GetNodes()[id];
        texts << (node.m_nKind == ORG_LINE_BREAK ? u"|"_s : node.m_strText);
    }
    return texts;
}

} // namespace

TEST(Setups, EachHasItsMembersGroupedAndTaggedAndLandsWhereItsRecipeSays)
{
    constexpr int kMembers[kSetupCount]{9,  10, 5,  4,  4, 15, 17, 15, 11, 13, 12, 10, 8,  6,  5,  18, 15,
                                        12, 10, 16, 15, 9, 3,  9,  13, 12, 12, 8,  13, 13, 14, 17, 16, 12};
    const RectF kFrames[kSetupCount]{
        {293, 68, 164, 168},       {293, 68, 180, 168},    {175, 73.57, 164.55, 153.43}, {304, 88.7, 161, 168.3},
        {241, 89, 70, 145},        {162, 42, 336, 170.89}, {169, 6, 353, 264},           {167, 37, 355, 251},
        {142, 40.03, 275, 186.62}, {138, 40, 247, 185},    {166, 17, 297, 134},          {179, 16.45, 136, 273.55},
        {166, 25, 228, 258},       {193, 27, 128, 124},    {190, -0.06, 174, 164.06},    {184, 0.29, 475.1, 282.71},
        {205, 10, 342.03, 268},    {224, 53, 224, 204},    {219, 64.74, 223.89, 223.26}, {246, 46.11, 276.36, 197.89},
        {167, 13, 369.30, 287.98}, {241, 17, 208, 220},    {231, 57, 117, 186},          {176, 47, 204, 176},
        {164, 3, 237, 226},        {293, 68, 247, 168},    {111, 79, 252, 167},          {153, 10, 152, 261},
        {214, 37, 250, 224},       {118, 94, 371, 168},    {204.95, 65, 148.22, 159},    {210, 26, 188, 223},
        {208, 31, 197, 222},       {136, 74, 211, 151},
    };
    for (int id = 0; id < kSetupCount; ++id) {
        const auto group = Placed(id);
        EXPECT_THAT(group->GetChildren(), SizeIs(kMembers[id])) << id;
        EXPECT_THAT(group->GetRect(), IsNear(kFrames[id], 0.01f)) << id;
        EXPECT_FALSE(SetupName(id).isEmpty());
        for (const ObjectPtr& child : group->GetChildren()) {
            EXPECT_TRUE(child->GetObjFlags() & LABOBJ_GROUPED) << id;
            EXPECT_EQ(std::popcount(static_cast<unsigned>(child->GetObjFlags() & kClassBits)), 1) << id;
        }
    }
    for (const int outside : {-5, -1, kSetupCount, 1000}) {
        EXPECT_THAT(BuildSetup(outside)->GetChildren(), IsEmpty());
        EXPECT_TRUE(SetupName(outside).isEmpty());
    }
}

TEST(Setups, KindsThatFixTheirLooksOverrideTheirRows)
{
    for (int id = 0; id < kSetupCount; ++id) {
        const auto group = BuildSetup(id);
        for (const auto& vessel : MembersOf<CContainerObj>(*group)) {
            if (vessel->GetKind() == CK_ALCOHOL_LAMP) {
                EXPECT_EQ(vessel->GetProperties().m_fLiquidLevel, 0.5f) << id;
                EXPECT_EQ(vessel->GetProperties().m_fSolidLevel, 0) << id;
            }
        }
        for (const auto& apparatus : MembersOf<CAdminicleObj>(*group)) {
            const tFillStyle fill = apparatus->GetProperties().m_fill;
            if (apparatus->GetKind() == AK_STOPPER) {
                EXPECT_EQ(fill.m_clrSolid, Color{0xFFFFFFFF}) << id;
            }
            if (apparatus->GetKind() == AK_RUBBER_TUBE || apparatus->GetKind() == AK_BENT_RUBBER_TUBE) {
                EXPECT_EQ(fill.m_clrSolid, kBlack) << id;
            }
        }
    }
}

TEST(Setups, ElectrochemistryHasItsWiresAndLabelsTheRightWayRound)
{
    const auto brine = BuildSetup(32);
    const auto wires = MembersOf<CLinkerObj>(*brine);
    ASSERT_THAT(wires, SizeIs(6));
    EXPECT_EQ(wires[4]->GetRect(), RectF(241, 168, 29, 0)) << "a straight wire's frame is the box of its ends";
    const auto labels = MembersOf<COrganicObj>(*brine);
    ASSERT_THAT(labels, SizeIs(8));
    // The battery's minus pole, and hydrogen, are on the left.
    EXPECT_THAT(TopLevelTexts(*labels[6]), ElementsAre(u""_s, u"阳极"_s));
    EXPECT_THAT(TopLevelTexts(*labels[7]), ElementsAre(u""_s, u"阴极"_s));
    EXPECT_LT(labels[7]->GetRect().x, labels[6]->GetRect().x);

    const auto plating = BuildSetup(33);
    const auto texts = MembersOf<COrganicObj>(*plating);
    ASSERT_THAT(texts, SizeIs(3));
    EXPECT_THAT(TopLevelTexts(*texts[1]), ElementsAre(u""_s, u"待镀"_s, u"|"_s, u""_s, u"铁制品"_s));
    EXPECT_THAT(TopLevelTexts(*texts[2]), ElementsAre(u""_s, u"CuSO4"_s, u"|"_s, u""_s, u"溶液"_s));
    // Mirrored, so that the copper strip on the left is the anode.
    const auto battery = MembersOf<CAdminicleObj>(*plating).at(1);
    EXPECT_EQ(battery->GetKind(), AK_METER_BATTERY2);
    EXPECT_EQ(battery->GetRect(), RectF(346, 74, -209, 18));
    EXPECT_EQ(battery->GetRotateCenter(), PointF(241.5, 83));
}

TEST(Setups, EveryOneIsSoundAndReopensToTheSameBytes)
{
    for (int id = 0; id < kSetupCount; ++id) {
        const auto group = Placed(id);
        std::vector<RectF> built;
        for (const ObjectPtr& child : group->GetChildren())
            built.push_back(child->GetRect());
        group->Settle();
        for (size_t i = 0; i < built.size(); ++i)
            EXPECT_EQ(group->GetChildren()[i]->GetRect(), built[i]) << id << " " << i;
        const QByteArray saved = Saved(group);
        EXPECT_EQ(Saved(Reopened(group)), saved) << id;
        ExpectSoundObject(group);
    }
}
