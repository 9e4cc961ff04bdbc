#include "objects/formula/BondLengthStream.h"

#include "Formulas.h"
#include "objects/ObjectFactory.h"
#include "objects/core/CompositeObj.h"
#include "objects/library/Library.h"

#include <QtEndian>

namespace {

// The page's objects as they would come back from their own bytes alone.
ObjectList Reread(const ObjectList& page)
{
    return ReadObjects(WriteObjects(page));
}

std::vector<RectF> BoundsOf(const ObjectList& objects)
{
    std::vector<RectF> bounds;
    for (const ObjectPtr& object : objects)
        bounds.push_back(object->GetBounds());
    return bounds;
}

QByteArray WithWord(QByteArray bytes, qsizetype offset, std::int32_t word)
{
    return bytes.replace(offset, sizeof word, QByteArray(reinterpret_cast<const char*>(&word), sizeof word));
}

} // namespace

TEST(BondLengthStream, LengthsComeBackToTheFormulasThatHadThem)
{
    const Formula lengthened = MakeLibraryItem(117);
    tOrganicProp properties = lengthened->GetProperties();
    const NodeId root = lengthened->GetSequence().front();
    const Point onBond = BondStub(ItemOf(lengthened, u"C"_s), lengthened->GetNodes()[root], PORT_LEFT, {}).m_ptBody;
    lengthened->SetCaretFromPoint(onBond + Outward(PORT_LEFT, 3));
    ASSERT_EQ(lengthened->GetEditState().SelectedPort(), PORT_LEFT);
    properties.m_nSelBondLen = 33;
    lengthened->SetProperties(properties);

    const auto group = std::make_shared<CCompositeObj>(ObjectList{FormulaOf(u"H2O"_s), MakeLibraryItem(114)});
    const ObjectList page{MakeLibraryItem(113), group, lengthened, MakeLibraryItem(116)};
    const QByteArray lengths = WriteBondLengths(page);
    ASSERT_FALSE(lengths.isEmpty());

    const ObjectList reread = Reread(page);
    EXPECT_NE(BoundsOf(reread), BoundsOf(page)) << "the record alone keeps the lengths";
    ReadBondLengths(lengths, reread);
    EXPECT_EQ(WriteBondLengths(reread), lengths);
    EXPECT_EQ(BoundsOf(reread), BoundsOf(page));
    EXPECT_EQ(BoundsOf(dynamic_cast<CCompositeObj&>(*reread[1]).GetChildren()), BoundsOf(group->GetChildren()));

    // Nothing is kept where no bond has a length of its own.
    EXPECT_TRUE(WriteBondLengths({MakeLibraryItem(113), FormulaOf(u"H2O"_s)}).isEmpty());
}

TEST(BondLengthStream, DamagedOrMismatchedLengthsChangeNothing)
{
    // A page of one formula: the layout, 1 formula, 1 listed, its number 0, its node count, its fingerprint, 4
    // lengths, then each length as node, port and value.
    const ObjectList page{MakeLibraryItem(114)};
    const QByteArray lengths = WriteBondLengths(page);
    const auto word = [&](qsizetype offset) { return qFromLittleEndian<std::int32_t>(lengths.constData() + offset); };
    ASSERT_EQ(lengths.size(), 32 + 4 * 12);
    ASSERT_EQ(word(28), 4);
    const std::int32_t nodes = word(16);

    const std::pair<const char*, QByteArray> damaged[] = {
        {"empty", {}},
        {"cut short", lengths.chopped(1)},
        {"with more after it", lengths + QByteArray(4, 0)},
        {"another layout", WithWord(lengths, 0, 2)},
        {"another number of formulas", WithWord(lengths, 4, 2)},
        {"more formulas listed than held", WithWord(lengths, 8, 2)},
        {"a formula that the page lacks", WithWord(lengths, 12, 1)},
        {"another number of nodes", WithWord(lengths, 16, nodes + 1)},
        {"the fingerprint of another formula", WithWord(lengths, 24, word(24) ^ 1)},
        {"no lengths", WithWord(lengths, 28, 0)},
        {"a node that the formula lacks", WithWord(lengths, 32, nodes)},
        {"a negative node", WithWord(lengths, 32, -1)},
        {"a port without a length", WithWord(lengths, 36, PORT_LOWER_LEFT)},
        {"no port", WithWord(lengths, 36, PORT_NONE)},
        {"no length", WithWord(lengths, 40, 0)},
        {"a length longer than any bond", WithWord(lengths, 40, 1001)},
        {"lengths out of order", WithWord(lengths, 44, 0)},
        {"the same length twice", WithWord(WithWord(lengths, 44, word(32)), 48, word(36))},
    };
    for (const auto& [what, bytes] : damaged) {
        const ObjectList reread = Reread(page);
        ReadBondLengths(bytes, reread);
        EXPECT_TRUE(WriteBondLengths(reread).isEmpty()) << what;
    }

    // Lengths written for other objects, even for a formula of as many nodes.
    for (const ObjectList& other : {ObjectList{}, ObjectList{MakeLibraryItem(108)}, ObjectList{MakeLibraryItem(113)},
                                    Reread({MakeLibraryItem(114), MakeLibraryItem(114)})}) {
        ReadBondLengths(lengths, other);
        EXPECT_TRUE(WriteBondLengths(other).isEmpty()) << other.size();
    }
}
