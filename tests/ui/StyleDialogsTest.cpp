#include "dialogs/DialogDriver.h"
#include "objects/shapes/UniformObj.h"
#include "ui/EditorDriver.h"

#include <QTest>

using StyleDialogs = EditorTest;

TEST_F(StyleDialogs, TheEffectsDialogsRestyleTheSelectedShapeAsOneStep)
{
    const auto shape = [this]() -> CUniformObj& { return Top<CUniformObj>(); };
    const std::function<void()> edits[]{
        [&] {
            Pick(ID_UNIFORM, USK_ELLIPSE);
            Drag({100, 100}, {250, 200});
        },
        [&] {
            OnDialog([](QDialog& dialog) {
                ShowTab(dialog, u"纹理");
                PressSample(dialog, u"纹理", 7);
                ClickButton(dialog, u"确定");
            });
            PickItem(Control(ID_BRUSHCOLOR), swatch_item::kEffectsRow);
            EXPECT_EQ(shape().GetFillStyle(), (tFillStyle{.m_nFillType = FILL_TEXTURE, .m_nTexture = 7}));
        },
        [&] {
            OnDialog([](QDialog& dialog) {
                PressSample(dialog, u"图案", 30);
                PickItem(Labelled(dialog, u"前景"), swatch_item::kRed);
                ClickButton(dialog, u"确定");
            });
            PickItem(Control(ID_LINECOLOR), swatch_item::kEffectsRow);
            EXPECT_EQ(shape().GetLineStyle(),
                      (tLineStyle{.m_nLineType = LINE_PATTERN, .m_nPattern = 30, .m_clrPatternFore = kRed}));
        },
    };
    ExpectEachStepUndoes(edits);
}

TEST_F(StyleDialogs, ThePageSizeAndTheZoomAreSetInTheirDialogs)
{
    OnDialog([](QDialog& dialog) {
        Enter(Labelled<NumberBox>(dialog, u"宽"), "1500");
        Enter(Labelled<NumberBox>(dialog, u"高"), "-10");
        ClickButton(dialog, u"确定");
    });
    Command(ID_VIEW_SIZE);
    EXPECT_EQ(View().GetPageSize(), QSize(1500, 1000));

    for (const auto& [typed, zoom] : {std::pair{"3000", 2000}, {" 75%", 75}}) {
        OnDialog([typed](QDialog& dialog) {
            Enter(Labelled<NumberBox>(dialog, u"百分比"), typed);
            ClickButton(dialog, u"确定");
        });
        Keys("Ctrl+T");
        EXPECT_EQ(View().GetZoom(), zoom);
        EXPECT_EQ(Labelled<QComboBox>(frame, u"显示比例")->currentText(), QString::number(zoom) + u'%');
    }
    OnDialog([](QDialog& dialog) { Enter(Labelled<NumberBox>(dialog, u"百分比"), "300"); });
    Command(ID_ZOOM_OTHER);
    EXPECT_EQ(View().GetZoom(), 75) << "cancelled";
}
