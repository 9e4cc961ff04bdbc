#include "objects/core/CompositeObj.h"
#include "objects/formula/OrganicObj.h"
#include "ui/ArrowScenes.h"

using namespace testing;

namespace {

constexpr int kCopper = 42;
constexpr std::uint32_t kRedText = 0x0000FF;

} // namespace

using Styles = ArrowScene;

TEST_F(Styles, OnlyAnObjectThatTakesAStyleMakesItTheDefault)
{
    const tLineStyle thick{.m_fWidth = 5};
    emit frame.Hub().LineChanged(thick);
    EXPECT_EQ(View().Defaults().m_line.m_fWidth, 1) << "nothing selected";

    const ObjectPtr arrow = DrawArrow(kFirst);
    DrawArrow(kSecond);
    Keys("Ctrl+A"), Keys("Ctrl+G");
    const QByteArray grouped = Contents();
    emit frame.Hub().LineChanged(thick);
    EXPECT_EQ(Contents(), grouped) << "a group takes no line";
    EXPECT_EQ(View().Defaults().m_line.m_fWidth, 1);

    Keys("Ctrl+Q");
    Click({5, 5});
    Click(Grip(arrow));
    emit frame.Hub().LineChanged(thick);
    EXPECT_EQ(dynamic_cast<CArrowObj&>(*arrow).GetLineStyle().m_fWidth, 5);
    EXPECT_EQ(View().Defaults().m_line.m_fWidth, 5);
    EXPECT_EQ(DrawArrow(kSecond.Translated({300, 0}))->GetRect(), kSecond.Translated({300, 0}));
    EXPECT_EQ(Top<CArrowObj>().GetLineStyle().m_fWidth, 5);
}

TEST_F(Styles, ATextColourReachesTheSelectedFormulaEvenWhenItIsTheDefault)
{
    const auto textColour = [](const CLabBaseObj& formula) {
        return dynamic_cast<const COrganicObj&>(formula).GetFontProp().m_clrText.bgr;
    };
    Pick(ID_COMMONTEXT, kCopper), Click({200, 200});
    const ObjectPtr first = Page().back();
    emit frame.Hub().FontColorChanged(kRedText);
    EXPECT_EQ(textColour(*first), kRedText);

    Click({5, 5});
    Pick(ID_COMMONTEXT, kCopper), Click({200, 400});
    const ObjectPtr second = Page().back();
    EXPECT_EQ(textColour(*second), kRedText) << "a new formula takes the default";
    Keys("Ctrl+Z");
    Keys("Ctrl+Z");
    EXPECT_EQ(textColour(*first), 0u);
    Click(first->GetBounds().Center());
    emit frame.Hub().FontColorChanged(kRedText);
    EXPECT_EQ(textColour(*first), kRedText);

    const int weight = View().Defaults().m_font.m_lf.lfWeight;
    Click({5, 5});
    Command(ID_FONT_BOLD);
    EXPECT_NE(View().Defaults().m_font.m_lf.lfWeight, weight);
    EXPECT_EQ(IsChecked(ID_FONT_BOLD), weight == 0);
}
