#include "platform/Archive.h"

#include "platform/Strings.h"
#include "support/Printers.h"

namespace {

// Holds at most one other, so that boxes can be nested.
struct Box : Serializable
{
    std::string_view ClassName() const override { return "Box"; }
    void Serialize(CArchive& ar) override
    {
        std::uint8_t full = inner != nullptr;
        ar.Fields(full);
        if (full && ar.IsStoring())
            ar.WriteObject(*inner);
        else if (full)
            inner = ar.ReadObject();
    }

    std::shared_ptr<Serializable> inner;
};

struct Crate : Box
{
    std::string_view ClassName() const override { return "Crate"; }
};

std::shared_ptr<Serializable> Create(std::string_view name)
{
    return name == "Box" ? std::make_shared<Box>() : name == "Crate" ? std::make_shared<Crate>() : nullptr;
}

const QByteArray kNewBox = "ffff 0100 0300 426f78 "_ba;

template <class T>
T Loaded(const QByteArray& bytes)
{
    T value{};
    CArchive(bytes).Fields(value);
    return value;
}

} // namespace

TEST(Archive, StringLengthsEscapeFromOneToFourBytes)
{
    for (auto [length, head] : {std::pair{0, "fffeff 00"},
                                {254, "fffeff fe"},
                                {255, "fffeff ff ff00"},
                                {0xFFFD, "fffeff ff fdff"},
                                {0xFFFE, "fffeff ff ffff feff0000"}}) {
        QString text(length, u'氢');
        CArchive ar;
        ar.Fields(text);
        EXPECT_EQ(ar.Bytes().chopped(2 * length), QByteArray::fromHex(head));
        EXPECT_TRUE(Loaded<QString>(ar.Bytes()) == text) << length;
    }
}

TEST(Archive, SingleByteStringsAreGbk)
{
    EXPECT_EQ(Loaded<QString>(QByteArray::fromHex("05 b5e3 c8bc 32")), u"点燃2"_s);
    EXPECT_EQ(Loaded<QString>(QByteArray::fromHex("02 41 b5")), u"A?"_s);
}

TEST(Archive, NumbersThatAreNotFiniteLoadAsZero)
{
    EXPECT_EQ(Loaded<float>(QByteArray::fromHex("0000c07f")), 0);
    EXPECT_EQ(Loaded<double>(QByteArray::fromHex("000000000000f0ff")), 0);
}

TEST(Archive, CountsAndLengthsMustFitTheRemainingBytes)
{
    EXPECT_EQ(CArchive(QByteArray::fromHex("02000000 00000000")).Count(0, 2), 2);
    for (const char* hex : {"03000000 00000000", "ffffffff 00000000", "ffffff7f", "0200"})
        EXPECT_THROW(CArchive(QByteArray::fromHex(hex)).Count(0, 2), ArchiveError) << hex;
    EXPECT_THROW(Loaded<QString>(QByteArray::fromHex("fffeff ff ffff ffffffff 4100")), ArchiveError);
}

TEST(Archive, ClassesAndObjectsShareOneCounter)
{
    Box first, second;
    Crate third, fourth;
    CArchive ar;
    for (Box* box : std::initializer_list<Box*>{&first, &second, &third, &fourth, &second})
        ar.WriteObject(*box);
    EXPECT_EQ(ar.Bytes(), QByteArray::fromHex(kNewBox + "00  0180 00  ffff 0100 0500 4372617465 00  0480 00  0300"));
}

TEST(Archive, LargeClassNumbersTakeTheLongTag)
{
    std::vector<Box> boxes(0x8000);
    std::vector<Crate> crates(2);
    CArchive out;
    for (Box& box : boxes)
        out.WriteObject(box);
    for (Crate& crate : crates)
        out.WriteObject(crate);
    EXPECT_EQ(out.Bytes().last(7), QByteArray::fromHex("ff7f 02800080 00"));

    CArchive in(out.Bytes(), Create);
    for (size_t i = 0; i <= boxes.size(); ++i)
        in.ReadObject();
    EXPECT_EQ(in.ReadObject()->ClassName(), "Crate");
}

TEST(Archive, DamagedObjectsAreRefused)
{
    using enum ArchiveError::Cause;
    const std::tuple<const char*, QByteArray, ArchiveError::Cause> cases[] = {
        {"null", "0000", BadFormat},
        {"holds itself", kNewBox + "01 0200", BadFormat},
        {"an object as a class", kNewBox + "01 0280 00", BadFormat},
        {"nested too deep", kNewBox + "01 0180 "_ba.repeated(1000) + "00", BadFormat},
        {"unknown class", "ffff 0100 0300 466f78 00", BadClass},
        {"other schema", "ffff 0200 0300 426f78 00", BadSchema},
    };
    for (const auto& [what, hex, cause] : cases) {
        CArchive ar(QByteArray::fromHex(hex), Create);
        EXPECT_THAT([&] { ar.ReadObject(); },
                    testing::Throws<ArchiveError>(testing::Property(&ArchiveError::GetCause, cause)))
            << what;
    }
}
