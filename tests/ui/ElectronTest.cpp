#include "dialogs/DialogDriver.h"
#include "objects/electron/ElectronStructObj.h"
#include "ui/EditorDriver.h"

using Electrons = EditorTest;

TEST_F(Electrons, AShellDiagramIsMadeOnlyForAChargeItCanShow)
{
    OnDialog([](QDialog& dialog) {
        Enter(Labelled<NumberBox>(dialog, u"输入核电数"), "40");
        ClickButton(dialog, u"确定");
        EXPECT_TRUE(dialog.isVisible()) << "kept open";
        Enter(Labelled<NumberBox>(dialog, u"输入核电数"), "11");
        Enter(Labelled<NumberBox>(dialog, u"X:"), "250");
        ClickButton(dialog, u"确定");
    });
    OnMessage();
    Command(ID_ELECTRON_STRUCT);
    EXPECT_EQ(messages, QStringList{u"请输入1-36之间的整数"_s});
    ASSERT_EQ(Page().size(), 1u);
    EXPECT_EQ(Selection(), Page());
    const tElectronKernelProp& nucleus = Top<CElectronStructObj>().GetProperties().m_nucleus;
    EXPECT_EQ(std::tuple(nucleus.m_nCharge, nucleus.m_fKernelX, nucleus.m_fKernelY), std::tuple(11, 250.f, 100.f));

    OnDialog([](QDialog& dialog) {
        Enter(Labelled<NumberBox>(dialog, u"输入核电数"), "-3");
        ClickButton(dialog, u"取消");
    });
    Command(ID_ELECTRON_STRUCT);
    EXPECT_EQ(messages.size(), 1) << "Cancel never complains";

    const RectF placed = Top().GetRect();
    Drag(placed.Center(), placed.Center() + PointF(20, 10));
    EXPECT_EQ(Top().GetRect(), placed.Translated({20, 10}));
    Keys("Ctrl+Z");
    EXPECT_EQ(Top().GetRect(), placed);
    Keys("Ctrl+Z");
    EXPECT_TRUE(Page().empty());
}
