#include "objects/model/ModelObj.h"

#include "objects/model/CommonModels.h"
#include "support/ObjectChecks.h"

#include <QFile>

#include <map>

namespace {

constexpr int kEthanol = 19;
constexpr int kBenzene = 11;
constexpr BondLengths kUsualLengths{40, 40, 40};

std::shared_ptr<CModelObj> MakeModel(int commonModel = -1)
{
    auto model = std::make_shared<CModelObj>(commonModel);
    model->SetRect({125, 125, 150, 150});
    return model;
}

// Its labels in alphabetical order, each with its count; open bonds as "-".
QString SumFormula(const Molecule& molecule)
{
    std::map<QString, int> counts;
    for (const tAtomProp& ball : molecule.Balls())
        ++counts[ball.m_strText];
    for (const tModelBond& bond : molecule.Bonds()) {
        if (bond.IsOpen())
            ++counts[u"-"_s];
    }
    QString formula;
    for (const auto& [label, count] : counts)
        formula += count == 1 ? label : label + QString::number(count);
    return formula;
}

void ExpectTrueGeometry(const Molecule& molecule, const BondLengths& lengths = kUsualLengths)
{
    const std::vector positions = molecule.Positions(lengths);
    for (int ball = 0; ball < std::ssize(positions); ++ball) {
        std::vector<Vec3> bonds;
        int extraOrders = 0;
        for (const tModelBond& bond : molecule.Bonds()) {
            if (!bond.IsOpen() && (bond.m_nFrom == ball || bond.m_nTo == ball)) {
                bonds.push_back((positions[bond.m_nFrom + bond.m_nTo - ball] - positions[ball]).Unit());
                extraOrders += bond.m_nOrder - 1;
            }
        }
        const double cosine = std::array{-1. / 3, -0.5, -1.}.at(extraOrders);
        for (size_t i = 0; i < bonds.size(); ++i) {
            for (size_t j = 0; j < i; ++j)
                EXPECT_NEAR(bonds[i].Dot(bonds[j]), cosine, 1e-6) << "at ball " << ball;
        }
        for (int other = 0; other < ball; ++other) {
            EXPECT_GT((positions[ball] - positions[other]).Length(),
                      molecule.Balls()[ball].m_nRadius + molecule.Balls()[other].m_nRadius);
        }
    }
}

// Clicks the ball, wherever it shows.
void Pick(CModelObj& model, int ball)
{
    for (int y = 50; y < 350; y += 4) {
        for (int x = 50; x < 350; x += 4) {
            model.SelectAttachPoint({x, y});
            if (model.GetMolecule().CurrentBall() == ball)
                return;
        }
    }
    FAIL() << "ball " << ball << " cannot be picked";
}

QByteArray Contents(const char* fileName)
{
    QFile file(QString::fromUtf8(fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Model, BuiltInMoleculesHaveTheirFormulasAndTrueAngles)
{
    const char* const formulas[kCommonModelCount] = {
        "CH4",  "C2H6",  "C3H8",   "C4H10", "C4H10",  "C5H12",   "C5H12",  "C5H12",  "C2H4",
        "C3H6", "C2H2",  "C6H6",   "C7H8",  "BrC6H5", "C6H5NO2", "C6H6O",  "CClH3",  "BrC2H5",
        "CH4O", "C2H6O", "C2H6O2", "CH2O",  "C2H4O",  "CH2O2",   "C2H4O2", "C4H8O2", "H2O",
    };
    for (int index = 0; index < kCommonModelCount; ++index) {
        SCOPED_TRACE(CommonModelName(index).toStdString());
        const auto model = MakeModel(index);
        EXPECT_EQ(SumFormula(model->GetMolecule()), QString::fromUtf8(formulas[index]));
        ExpectTrueGeometry(model->GetMolecule());
        ExpectSoundObject(model);
    }
}

TEST(Model, ARingStaysRegularWhateverTheBondLengths)
{
    ExpectTrueGeometry(BuildCommonModel(kBenzene), {60, 35, 40});
}

TEST(Model, ChainsAreStaggered)
{
    constexpr int kPentane = 5;
    const Molecule pentane = BuildCommonModel(kPentane);
    const std::vector positions = pentane.Positions(kUsualLengths);
    // Only the fully stretched zigzag is this long.
    EXPECT_NEAR((positions[13] - positions[0]).Length(), 4 * 40 * std::sqrt(2. / 3), 1e-6);
}

TEST(Model, EveryPieceIsARootAndJoinsByAnyOfItsBondOrders)
{
    using enum PieceFamily;
    // Pieces whose only open bond is single, double and triple.
    const tPiece hosts[] = {*MakePiece(Single, 3), *MakePiece(Double, 2), *MakePiece(Triple, 1)};
    int total = 0;
    for (const PieceFamily family : {Single, Double, Triple, Group, Benzene}) {
        for (int number = 0; number < PieceCount(family); ++number, ++total) {
            SCOPED_TRACE(total);
            const tPiece piece = *MakePiece(family, number);
            for (int order = 1; order <= kMaxBondOrder; ++order) {
                Molecule molecule;
                ASSERT_TRUE(molecule.Attach(hosts[order - 1], {}));
                const bool fits = std::ranges::any_of(piece.m_bonds, [=](const tPieceBond& bond) {
                    return bond.m_nTo == kOpenEnd && bond.m_nOrder == order;
                });
                EXPECT_EQ(molecule.Attach(piece, {}), fits);
            }
        }
    }
    EXPECT_EQ(total, 72);
}

// As in the palettes' cells, a group such as "Cl" or a C=O oxygen is as large as a carbon.
TEST(Model, OnlyHydrogenIsSmall)
{
    const tBallDefaults defaults;
    const auto expectSizes = [&](const Molecule& molecule) {
        for (const tAtomProp& ball : molecule.Balls()) {
            const int radius = ball.m_strText == u"H" ? defaults.m_vertex.m_nRadius : defaults.m_center.m_nRadius;
            EXPECT_EQ(ball.m_nRadius, radius) << ball.m_strText.toStdString();
        }
    };
    for (int index = 0; index < kCommonModelCount; ++index) {
        SCOPED_TRACE(CommonModelName(index).toStdString());
        expectSizes(BuildCommonModel(index));
    }
    for (const PieceFamily family :
         {PieceFamily::Single, PieceFamily::Double, PieceFamily::Triple, PieceFamily::Group, PieceFamily::Benzene}) {
        for (int number = 0; number < PieceCount(family); ++number) {
            SCOPED_TRACE(number);
            Molecule molecule;
            ASSERT_TRUE(molecule.Attach(*MakePiece(family, number), defaults));
            expectSizes(molecule);
        }
    }
    EXPECT_LT(defaults.m_vertex.m_nRadius, defaults.m_center.m_nRadius);
}

TEST(Model, ARefusedPieceRecordsNothing)
{
    const auto model = MakeModel();
    EXPECT_FALSE(model->AttachSingleBondPart(-1));
    EXPECT_FALSE(model->AttachDoubleBondPart(13));
    ExpectOneUndoStep(model, [&] { model->AttachSingleBondPart(3); });
    EXPECT_FALSE(model->AttachRadicelBondPart(5)) << "a double bond on a single slot";
    ExpectOneUndoStep(model, [&] { model->AttachRadicelBondPart(6); });
    EXPECT_FALSE(model->AttachRadicelBondPart(6)) << "no slot is free";
    EXPECT_EQ(model->GetCommandIndex(), 2);
}

TEST(Model, DeletingABallTakesWhatHangsBeyondAndReopensTheSlot)
{
    const auto model = MakeModel(kEthanol);
    EXPECT_EQ(model->DeleteInner(), InnerDeletion::Nothing);
    Pick(*model, 0);
    EXPECT_EQ(model->DeleteInner(), InnerDeletion::Nothing);

    Pick(*model, 7);
    ExpectOneUndoStep(model, [&] { model->DeleteInner(); });
    EXPECT_EQ(SumFormula(model->GetMolecule()), u"-C2H5"_s);
    EXPECT_TRUE(model->AttachRadicelBondPart(7));
    ExpectTrueGeometry(model->GetMolecule());
}

TEST(Model, ABrokenRingOpensAtBothEnds)
{
    const auto model = MakeModel(kBenzene);
    Pick(*model, 4);
    model->DeleteInner();
    EXPECT_EQ(SumFormula(model->GetMolecule()), u"-2C4H4"_s);
    EXPECT_TRUE(model->AttachSingleBondPart(3));
    ExpectSoundObject(model);
}

TEST(Model, AnAtomEditChangesOnlyTheEditedFieldsOfTheBallsInScope)
{
    for (auto [scope, changed] : {std::pair{APPLY_TO_ATOM, 1}, {APPLY_TO_NODE, 3}, {APPLY_TO_MODEL, 6}}) {
        const auto model = MakeModel(17);
        Pick(*model, 7);
        tModelProp properties = model->GetProperties();
        ASSERT_EQ(properties.m_vertexAtom.m_strText, u"Br"_s);
        properties.m_vertexAtom.m_nRadius = 7;
        properties.m_vertexAtom.m_nApplyTo = scope;
        ExpectOneUndoStep(model, [&] { model->SetProperties(properties); });
        EXPECT_EQ(std::ranges::count(model->GetMolecule().Balls(), 7, &tAtomProp::m_nRadius), changed);
        EXPECT_EQ(SumFormula(model->GetMolecule()), u"BrC2H5"_s);
    }
}

TEST(Model, FitsItsFrameOnRequestAndBoundsAlwaysCoverTheBalls)
{
    const auto model = MakeModel(kEthanol);
    ExpectOneUndoStep(model, [&] { model->Scale(1.5f); });
    ExpectOneUndoStep(model, [&] { model->SetFontHeight(40); });
    const Rect ink = Drawn(*model).InkBounds();
    EXPECT_EQ(model->GetBounds().Inflated(1).Truncated().United(ink), model->GetBounds().Inflated(1).Truncated());

    tModelProp properties = model->GetProperties();
    properties.m_modelSizeRotate.m_bAutoFit = true;
    ExpectOneUndoStep(model, [&] { model->SetProperties(properties); });
    EXPECT_EQ(model->GetBounds(), model->GetRect());
    ExpectSoundObject(model);

    for (int i = 0; i < 30; ++i)
        model->Scale(0.8f);
    EXPECT_GT(model->GetMolecule().Balls().back().m_nRadius, 0);
}

TEST(Model, ATurnIsOneStepAndLeavesItsTraceOnlyInRegularFiles)
{
    QFile precious(u"precious"_s);
    ASSERT_TRUE(precious.open(QIODevice::WriteOnly) && precious.write("kept") && precious.flush());
    ASSERT_TRUE(precious.link(u"FileY.txt"_s));

    const auto model = MakeModel(kEthanol);
    ExpectOneUndoStep(model, [&] {
        model->BeginTurn();
        model->RotateX(-1);
        model->RotateX(INFINITY);
        model->RotateY(1);
        model->PushRotateCommand();
    });
    EXPECT_EQ(Contents("FileX.txt"), "5.283185\n");
    EXPECT_EQ(Contents("precious"), "kept");

    model->BeginTurn();
    EXPECT_FALSE(model->PushRotateCommand());
}

TEST(Model, DamagedBondsAreRefused)
{
    // The last bond of water: from, to, order, ring, and three doubles.
    const QByteArray water = Saved(MakeModel(26));
    for (auto [offset, value] : {std::pair{40, 2}, {40, 9}, {36, 1}, {36, 3}, {32, 0}, {32, 4}}) {
        QByteArray bytes = water;
        bytes[bytes.size() - offset] = static_cast<char>(value);
        EXPECT_THROW(ReadObjects(bytes), ArchiveError) << offset << ' ' << value;
    }
}
