#include "objects/formula/OrganicObj.h"
#include "ui/EditorDriver.h"

#include <QApplication>
#include <QClipboard>

using namespace testing;

namespace {

class Formulas : public EditorTest
{
protected:
    QString CurrentText() { return Top<COrganicObj>().GetCurrentNode()->m_strText; }
};

constexpr int kSulphuricAcid = 27;
constexpr int kCopper = 42;

} // namespace

TEST_F(Formulas, IsPlacedTypedIntoRestyledAndUndoneToTheStart)
{
    BeginSteps();
    Pick(ID_COMMONTEXT, kSulphuricAcid), Click({300, 200}), EndStep();
    EXPECT_EQ(Top().GetBounds().Center().Truncated().y, 200);
    Type(u"浓"), EndStep();
    Keys("Ctrl+C"), Type(u"+"), EndStep();
    Pick(ID_COMMONTEXT, kCopper), EndStep();
    EXPECT_EQ(CurrentText(), u"H2SO4浓+Cu");
    EXPECT_EQ(Top().GetRect().United(Top().GetBounds()).Right(), Top().GetRect().Right());

    Keys("Del"); // At the end of the text: no step, and the formula stays.
    const RectF text = Top().GetBounds();
    Drag(text.At(0.99, 0.7) - PointF(6, 0), text.At(0.5, 0.7)), Keys("Backspace"), EndStep();
    EXPECT_THAT(CurrentText().toStdString(), StartsWith("H2SO4"));
    EXPECT_LT(CurrentText().size(), 8);
    emit frame.Hub().FontSizeChanged(40), EndStep();
    Keys("Return"), EndStep();

    ExpectStepsUndoAndRedo();
}

TEST_F(Formulas, AreaDraggedUpAndLeftIsTypedIntoAndClickedInto)
{
    Command(ID_ORGANIC_AREA);
    Drag({400, 300}, {200, 200});
    Type(u"H2O");
    EXPECT_EQ(Top().GetBounds().TopLeft(), PointF(200, 200));

    Click({600, 500});
    Click({300, 260});
    Keys("Left");
    Type(u"S");
    EXPECT_EQ(CurrentText(), u"H2SO");
}

TEST_F(Formulas, PlainTextIsPastedAsOne)
{
    QApplication::clipboard()->setText(u"CH4"_s);
    Keys("Ctrl+V");
    ASSERT_THAT(Selection(), SizeIs(1));
    EXPECT_EQ(CurrentText(), u"CH4");
    EXPECT_EQ(Top().GetRect(), RectF(100, 100, 200, 100));
}
