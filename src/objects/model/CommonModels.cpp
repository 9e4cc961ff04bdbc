#include "objects/model/CommonModels.h"

namespace {

struct tPieceId
{
    PieceFamily family;
    int number;
};

constexpr tPieceId kQuaternary{PieceFamily::Single, 0};
constexpr tPieceId kMethine{PieceFamily::Single, 1};
constexpr tPieceId kMethylene{PieceFamily::Single, 2};
constexpr tPieceId kMethyl{PieceFamily::Single, 3};
constexpr tPieceId kMethane{PieceFamily::Single, 4};
constexpr tPieceId kVinyl{PieceFamily::Double, 11};
constexpr tPieceId kEthene{PieceFamily::Double, 12};
constexpr tPieceId kEthyne{PieceFamily::Triple, 5};
constexpr tPieceId kHydroxyl{PieceFamily::Group, 2};
constexpr tPieceId kWater{PieceFamily::Group, 3};
constexpr tPieceId kChlorine{PieceFamily::Group, 6};
constexpr tPieceId kBromine{PieceFamily::Group, 7};
constexpr tPieceId kNitro{PieceFamily::Group, 8};
constexpr tPieceId kAldehyde{PieceFamily::Group, 10};
constexpr tPieceId kFormaldehyde{PieceFamily::Group, 12};
constexpr tPieceId kCarboxyl{PieceFamily::Group, 14};
constexpr tPieceId kEster{PieceFamily::Group, 15};
constexpr tPieceId kFormicAcid{PieceFamily::Group, 16};
constexpr tPieceId kPhenyl{PieceFamily::Benzene, 16};
constexpr tPieceId kBenzene{PieceFamily::Benzene, 17};

struct tCommonModel
{
    QStringView name;
    std::vector<tPieceId> pieces; // In the order in which a user would pick them.
    Vec3 pose{};                  // Degrees about X, Y and Z: a view in which the balls hide each other least.
};

const tCommonModel* FindModel(int index)
{
    static const std::array<tCommonModel, kCommonModelCount> kModels{{
        {u"甲烷", {kMethane}, {0, -30, 0}},
        {u"乙烷", {kMethyl, kMethyl}, {0, -30, 85}},
        {u"丙烷", {kMethyl, kMethylene, kMethyl}, {0, 90, 85}},
        {u"正丁烷", {kMethyl, kMethylene, kMethylene, kMethyl}, {0, 90, 85}},
        {u"异丁烷", {kMethyl, kMethine, kMethyl, kMethyl}, {10, 70, 70}},
        {u"正戊烷", {kMethyl, kMethylene, kMethylene, kMethylene, kMethyl}, {250, -30, 15}},
        {u"异戊烷", {kMethyl, kMethine, kMethylene, kMethyl, kMethyl}, {230, -40, 355}},
        {u"新戊烷", {kMethyl, kQuaternary, kMethyl, kMethyl, kMethyl}, {350, 10, 195}},
        {u"乙烯", {kEthene}},
        {u"丙烯", {kVinyl, kMethyl}, {0, 0, 120}},
        {u"乙炔", {kEthyne}},
        {u"苯", {kBenzene}},
        {u"甲苯", {kPhenyl, kMethyl}, {0, 0, 150}},
        {u"溴苯", {kPhenyl, kBromine}},
        {u"硝基苯", {kPhenyl, kNitro}},
        {u"苯酚", {kPhenyl, kHydroxyl}},
        {u"一氯甲烷", {kMethyl, kChlorine}, {80, 90, 10}},
        {u"溴乙烷", {kMethyl, kMethylene, kBromine}, {110, 90, 340}},
        {u"甲醇", {kMethyl, kHydroxyl}, {180, -30, 270}},
        {u"乙醇", {kMethyl, kMethylene, kHydroxyl}, {0, 90, 85}},
        {u"乙二醇", {kHydroxyl, kMethylene, kMethylene, kHydroxyl}, {300, -30, 195}},
        {u"甲醛", {kFormaldehyde}},
        {u"乙醛", {kAldehyde, kMethyl}, {170, -50, 180}},
        {u"甲酸", {kFormicAcid}},
        {u"乙酸", {kCarboxyl, kMethyl}, {270, -80, 220}},
        {u"乙酸乙酯", {kEster, kMethyl, kMethylene, kMethyl}, {260, 80, 55}},
        {u"水", {kWater}},
    }};
    return index >= 0 && index < kCommonModelCount ? &kModels[index] : nullptr;
}

} // namespace

QString CommonModelName(int index)
{
    const tCommonModel* model = FindModel(index);
    return model ? model->name.toString() : QString();
}

Molecule BuildCommonModel(int index)
{
    const tCommonModel* model = FindModel(index);
    if (!model)
        return {};
    Molecule molecule;
    for (const auto [family, number] : model->pieces)
        molecule.Attach(*MakePiece(family, number), {});
    molecule.Turn(model->pose * Radians(1));
    molecule.Select(kNoIndex, kNoIndex);
    return molecule;
}
