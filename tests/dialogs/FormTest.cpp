#include "dialogs/DialogDriver.h"
#include "dialogs/ViewDialogs.h"

#include <QScrollBar>
#include <QTest>

TEST(NumberBox, ReadsLeadingDigitsWithinItsRangeAndStepsFromWhatItShows)
{
    CViewZoomDlg dialog(100, nullptr);
    dialog.show();
    auto* box = Labelled<NumberBox>(dialog, u"百分比");
    for (const auto& [typed, steps, zoom] : {std::tuple{" 1 50%", 0, 150},
                                             {"12x", 0, 12},
                                             {"x", 0, 5},
                                             {"60", 1, 61},
                                             {"5", -1, 5},
                                             {"99999999999", 1, 2000}}) {
        if (steps == 0) {
            Enter(box, typed);
        } else {
            TypeInto(box, typed);
            QTest::keyClick(box, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
        }
        EXPECT_EQ(dialog.m_nZoom, zoom) << typed;
        EXPECT_EQ(box->text(), u"%1%"_s.arg(zoom));
    }
}

TEST(NumberBox, EnterCommitsBeforeItAcceptsAndANegativePageSideIsRefused)
{
    CViewSizeDlg dialog(800, 600, nullptr);
    const auto work = [](QWidget& shown) {
        auto* width = Labelled<NumberBox>(shown, u"宽");
        EXPECT_EQ(shown.focusWidget(), width);
        Enter(width, "-10");
        EXPECT_EQ(width->text(), u"800"_s);
        TypeInto(Labelled<NumberBox>(shown, u"高"), "1200");
        QTest::keyClick(Labelled<NumberBox>(shown, u"高"), Qt::Key_Return);
    };
    WithDialog([&] { EXPECT_TRUE(dialog.Run()); }, work);
    EXPECT_EQ(std::pair(dialog.m_nWidth, dialog.m_nHeight), std::pair(800, 1200));
}

TEST(NumberBox, AChangeOfTabCommitsOnlyTheBoxThatWasEdited)
{
    float edited = 1.5, untouched = 2.5;
    FormDialog dialog(u"", nullptr);
    auto* page = new Form;
    page->Row(u"edited", page->Number(WholeNumber(edited), {0, 100, u" 像素"}));
    page->Row(u"untouched", page->Number(WholeNumber(untouched), {0, 100}));
    dialog.AddPage(u"one", page);
    dialog.AddPage(u"two", new Form);
    dialog.show();

    Labelled(dialog, u"untouched")->setFocus();
    TypeInto(Labelled(dialog, u"edited"), u"4像素 2"_s);
    ShowTab(dialog, u"two");
    EXPECT_EQ(edited, 42);
    EXPECT_EQ(untouched, 2.5);
}

TEST(Transparency, EveryPercentageReadsBackAsItWasSet)
{
    tLineStyle line;
    Form form;
    form.Row(u"透明度", form.Transparency(line));
    auto* box = Labelled<NumberBox>(form, u"透明度");
    for (int percent = 1; percent <= 100; ++percent) {
        box->stepUp();
        ASSERT_EQ(box->text(), u"%1%"_s.arg(percent));
        ASSERT_EQ(line.m_clrLine.Alpha(), 255 - percent * 255 / 100);
        ASSERT_EQ(Labelled<QScrollBar>(form, u"透明度")->value(), percent * 255 / 100);
    }
}

TEST(Transparency, IsKeptWhereTheFillsTypeHasIt)
{
    const tFillStyle usual;
    for (const tFillStyle& expected : {
             tFillStyle{FILL_NONE},
             tFillStyle{FILL_SOLID, usual.m_clrSolid.WithAlpha(205)},
             tFillStyle{.m_nFillType = FILL_GRADIENT, .m_clrGradient1 = usual.m_clrGradient1.WithAlpha(205)},
             tFillStyle{.m_nFillType = FILL_PATTERN, .m_nTransparency = 50},
             tFillStyle{.m_nFillType = FILL_TEXTURE, .m_nTransparency = 50},
             tFillStyle{.m_nFillType = FILL_PICTURE, .m_nTransparency = 50},
         }) {
        tFillStyle fill{expected.m_nFillType};
        Form form;
        form.Row(u"透明度", form.Transparency(fill));
        QTest::keyClick(Labelled<QScrollBar>(form, u"透明度"), Qt::Key_PageDown);
        EXPECT_EQ(fill, expected) << "type " << expected.m_nFillType;
    }
}
