#include "dialogs/fill/FillDialogs.h"

#include "dialogs/DialogDriver.h"
#include "dialogs/fill/Previews.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

class FillEffects : public testing::Test
{
protected:
    FillEffects() { dialog.show(); }

    void ChoosePicture(const QString& path)
    {
        WithDialog([&] { ClickButton(dialog, u"选择图片"); },
                   [&](QWidget& chooser) {
                       chooser.findChild<QLineEdit*>()->setText(QFileInfo(path).absoluteFilePath());
                       static_cast<QDialog&>(chooser).accept();
                       QTimer::singleShot(0, &dialog, [this] {
                           auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                           complained = box && box->close();
                       });
                   });
    }

    tFillStyle fill;
    CBrushFillDlg dialog{fill, nullptr};
    bool complained = false;
};

} // namespace

TEST_F(FillEffects, TheFamiliesAndTheirVariantsReachEveryGradientStyle)
{
    int style = 0;
    for (const auto* family : {u"水平", u"垂直", u"对角线", u"中心对角线", u"角部辐射", u"中心辐射"}) {
        ClickButton(dialog, family);
        for (int variant = 0; variant < 4; ++variant) {
            PressSample(dialog, u"变形", variant);
            EXPECT_EQ(fill.m_nGradientStyle, std::min(++style, 22));
        }
    }
    EXPECT_EQ(fill.m_nFillType, FILL_GRADIENT);
}

TEST_F(FillEffects, APresetKeepsItsTransparencyUntilOneIsChosenAgain)
{
    ClickButton(dialog, u"预设");
    auto* from = Labelled<NumberBox>(dialog, u"从");
    Enter(from, "60");
    ClickButton(dialog, u"垂直");
    EXPECT_EQ(fill.m_clrGradient1, Color{0x66FF5500});

    PickRow(Labelled(dialog, u"预设颜色"), 23);
    EXPECT_EQ(fill.m_nGradientMode, 26);
    EXPECT_EQ(fill.m_clrGradient1, Color{0xFF000992});
    EXPECT_EQ(from->text(), u"0%"_s);
}

// Two presets of the same name could not be told apart in the list.
TEST_F(FillEffects, EveryPresetHasANameOfItsOwn)
{
    ClickButton(dialog, u"预设");
    const auto* list = Labelled<QComboBox>(dialog, u"预设颜色");
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->itemText(row);
    EXPECT_EQ(names.size(), 24);
    EXPECT_EQ(names.removeDuplicates(), 0) << names.join(u' ').toStdString();
}

TEST_F(FillEffects, OneColourShadesToAGreyAndAnEqualPickKeepsItsTransparency)
{
    ClickButton(dialog, u"单色");
    Labelled<QScrollBar>(dialog, u"深")->setValue(255);
    EXPECT_EQ(fill.m_clrGradient2, kWhite);

    PickItem(Labelled(dialog, u"颜色(1)"), swatch_item::kRed);
    Enter(Labelled<NumberBox>(dialog, u"从"), "100");
    PickItem(Labelled(dialog, u"颜色(1)"), swatch_item::kRed);
    EXPECT_EQ(fill.m_clrGradient1, kRed.WithAlpha(0));
}

TEST_F(FillEffects, APressOnASampleAlwaysChoosesItAndAnEmptyCellChangesNothing)
{
    ShowTab(dialog, u"图案");
    PressSample(dialog, u"图案", fill.m_nPattern);
    EXPECT_EQ(fill, tFillStyle{FILL_PATTERN});

    ShowTab(dialog, u"纹理");
    Labelled<QScrollBar>(dialog, u"纹理")->triggerAction(QScrollBar::SliderToMaximum);
    PressSample(dialog, u"纹理", 25);
    EXPECT_EQ(fill, tFillStyle{FILL_PATTERN});
    for (int press = 0; press < 2; ++press) {
        PressSample(dialog, u"纹理", 24);
        EXPECT_EQ(fill, (tFillStyle{.m_nFillType = FILL_TEXTURE, .m_nTexture = 24}));
    }
}

// Opened again on a fill that it made, the dialog frames the sample of that fill on its page and shows it beside.
TEST(FillEffectsAgain, FrameTheFillInEffectAndShowIt)
{
    const std::tuple<tFillStyle, QStringView, QStringView, int> cases[]{
        {{.m_nFillType = FILL_GRADIENT, .m_nGradientStyle = 7}, u"渐变", u"变形", 2},
        {{.m_nFillType = FILL_GRADIENT, .m_nGradientStyle = 22}, u"渐变", u"变形", 1},
        {{.m_nFillType = FILL_PATTERN, .m_nPattern = 13}, u"图案", u"图案", 13},
        {{.m_nFillType = FILL_TEXTURE, .m_nTexture = 24}, u"纹理", u"纹理", 24},
    };
    for (auto [opened, tab, grid, framed] : cases) {
        SCOPED_TRACE(grid.toString().toStdString() + ' ' + std::to_string(framed));
        opened.m_clrGradient1 = kRed;
        opened.m_clrGradient2 = kBlue;
        tFillStyle fill = opened;
        CBrushFillDlg dialog(fill, nullptr);
        dialog.show();
        ShowTab(dialog, tab);
        const auto* samples = Labelled<SampleGrid>(dialog, grid);
        EXPECT_EQ(samples->FramedItem(), framed);
        EXPECT_TRUE(samples->visibleRegion().contains(samples->ItemRect(framed).ToQRect())) << "in view";

        // Shows more than its frame and the white within it.
        const QImage sample = Labelled<PreviewBox>(dialog, u"示例")->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < sample.height(); ++y) {
            for (int x = 0; x < sample.width(); ++x)
                colours << sample.pixel(x, y);
        }
        EXPECT_GT(colours.size(), 2);
        EXPECT_EQ(fill, opened) << "nothing changed";
    }
}

TEST_F(FillEffects, OnlyAPictureThatCanBeReadBecomesTheFill)
{
    QFile junk("junk.png");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    ASSERT_TRUE(dialog.grab().save("picture.PNG"));

    ShowTab(dialog, u"图片");
    QTest::mouseClick(Labelled<PreviewBox>(dialog, u"图片"), Qt::LeftButton);
    ChoosePicture("junk.png");
    EXPECT_TRUE(complained);
    EXPECT_EQ(fill, tFillStyle{});

    ChoosePicture("picture.PNG");
    EXPECT_EQ(fill.m_nFillType, FILL_PICTURE);
    EXPECT_EQ(fill.m_strPicture, QFileInfo("picture.PNG").absoluteFilePath());
}

TEST(PatternedLine, ThePickerOfAFormOpensItAndKeepsOnlyWhatIsAccepted)
{
    tLineStyle line{.m_fWidth = 3};
    tLineStyle expected = line;
    Form form;
    form.Row(u"颜色", form.LineColorPicker(line));
    form.show();

    for (const bool accept : {false, true}) {
        WithDialog([&] { PickItem(Labelled(form, u"颜色"), swatch_item::kEffectsRow); },
                   [&](QWidget& dialog) {
                       PressSample(dialog, u"图案", 47);
                       PickItem(Labelled(dialog, u"前景"), swatch_item::kRed);
                       ClickButton(dialog, accept ? u"确定" : u"取消");
                   });
        if (accept)
            expected = {.m_fWidth = 3, .m_nLineType = LINE_PATTERN, .m_nPattern = 47, .m_clrPatternFore = kRed};
        EXPECT_EQ(line, expected);
    }
}
