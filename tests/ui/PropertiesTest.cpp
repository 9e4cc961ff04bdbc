#include "dialogs/DialogDriver.h"
#include "objects/apparatus/AdminicleKinds.h"
#include "objects/apparatus/AdminicleObj.h"
#include "objects/apparatus/HobDeskObj.h"
#include "objects/core/CompositeObj.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/electron/ElectronStructObj.h"
#include "objects/formula/OrganicObj.h"
#include "objects/model/ModelObj.h"
#include "objects/shapes/ArrowObj.h"
#include "objects/shapes/ReverReactionObj.h"
#include "objects/shapes/UniformNodes.h"
#include "objects/shapes/UniformObj.h"
#include "objects/skeletal/BondObj.h"
#include "objects/skeletal/TextObj.h"
#include "objects/tubing/LinkerObj.h"
#include "objects/tubing/PipeObj.h"
#include "objects/vessel/ContainerObj.h"
#include "ui/EditorDriver.h"
#include "ui/SkeletalScenes.h"

#include <QScrollBar>
#include <QTabWidget>

using namespace testing;

namespace {

constexpr RectF kFrame{100, 100, 160, 120};

template <class T, class... Arguments>
ObjectPtr Make(Arguments... arguments)
{
    auto object = std::make_shared<T>(arguments...);
    object->SetRect(kFrame);
    object->Settle();
    return object;
}

QStringList TabsOf(const QDialog& dialog)
{
    QStringList titles;
    const auto* tabs = dialog.findChild<QTabWidget*>();
    for (int tab = 0; tab < tabs->count(); ++tab)
        titles << tabs->tabText(tab);
    return titles;
}

// Moves the frame: every dialog but those of a structure's parts has the page.
void EditX(QDialog& dialog)
{
    ShowTab(dialog, u"大小和旋转");
    Enter(Labelled<NumberBox>(dialog, u"X坐标"), u"37"_s);
}

// Makes the text on the tab bold.
std::function<void(QDialog&)> EmboldenOn(QStringView tab)
{
    return [tab = tab.toString()](QDialog& dialog) {
        ShowTab(dialog, tab);
        PickRow(Labelled(dialog, u"字形"), 2);
    };
}

struct tCase
{
    std::function<ObjectPtr()> make;
    QString title;
    QStringList tabs;
    std::function<void(QDialog&)> edit = EditX;
};

class Properties : public EditorTest
{
protected:
    // Answers the next dialog: checks its title and tabs, lets `work` edit it, and presses the button.
    void Expect(const tCase& row, const std::function<void(QDialog&)>& work, QStringView button)
    {
        OnDialog([=](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), row.title);
            EXPECT_EQ(TabsOf(dialog), row.tabs);
            if (work)
                work(dialog);
            ClickButton(dialog, button);
        });
    }

    // The frame's X on the page after each way of closing the dialog.
    void ExpectOneStepPerAcceptedEdit(const tCase& row)
    {
        const QByteArray placed = Contents();
        Expect(row, {}, u"确定");
        Keys("Ctrl+R");
        EXPECT_EQ(Contents(), placed) << "an untouched dialog changed the page";

        Expect(row, row.edit, u"取消");
        Keys("Ctrl+R");
        EXPECT_EQ(Contents(), placed) << "a cancelled dialog changed the page";

        Expect(row, row.edit, u"确定");
        Keys("Ctrl+R");
        EXPECT_NE(Contents(), placed);
        EXPECT_TRUE(ShowsFreshDrawing());
        Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), placed) << "one undo did not take the dialog back";
    }
};

TEST_F(Properties, EveryClassOpensItsDialogAndOneUndoTakesItBack)
{
    const QString shapeTabs = u"颜色和线条,大小和旋转"_s;
    const std::vector<tCase> cases{
        {Make<CContainerObj>,
         u"容器属性"_s,
         {u"颜色和线条"_s, u"液体"_s, u"固体"_s, u"大小和旋转"_s, u"容量和温度"_s, u"字体"_s}},
        {Make<CHobDeskObj>, u"铁架台"_s, shapeTabs.split(u',')},
        {Make<CPipeObj>, u"导管"_s, shapeTabs.split(u',')},
        {Make<CAdminicleObj>, u"辅助类设备"_s, shapeTabs.split(u',')},
        {[] { return Make<CModelObj>(0); },
         u"分子模型"_s,
         {u"键属性"_s, u"中心原子属性"_s, u"顶点原子属性"_s, u"大小和旋转"_s, u"字体"_s},
         [](QDialog& dialog) {
             ShowTab(dialog, u"大小和旋转");
             Labelled<QScrollBar>(dialog, u"绕Y轴旋转")->setValue(90);
         }},
        {[] { return Make<COrganicObj>(u"H2O"_s); },
         u"化学结构式"_s,
         {u"键属性"_s, u"苯环属性"_s, u"字体"_s, u"反应符号属性"_s, u"大小和旋转"_s}},
        {Make<CElectronFormulaObj>,
         u"电子式"_s,
         {u"电子属性"_s, u"字体"_s, u"大小和旋转"_s},
         [](QDialog& dialog) {
             EditX(dialog);
             EmboldenOn(u"字体")(dialog);
         }},
        // A diagram's frame follows from its nucleus.
        {[] { return Make<CElectronStructObj>(20); },
         u"电子结构图属性"_s,
         {u"原子核属性"_s, u"电子层属性"_s, u"原子核字体"_s, u"电子层字体"_s},
         EmboldenOn(u"电子层字体")},
        // A straight connector takes its frame from its ends.
        {Make<CLinkerObj>, u"连接器属性"_s, shapeTabs.split(u','),
         [](QDialog& dialog) { Enter(Labelled<NumberBox>(dialog, u"透明度"), u"50"_s); }},
        {Make<CArrowObj>, u"自选箭头属性"_s, shapeTabs.split(u',')},
        {Make<CReverReactionObj>, u"可逆反应曲线属性"_s, shapeTabs.split(u',')},
        {[] { return Make<CUniformObj>(USK_POLYGON); },
         u"自画图形属性"_s,
         {u"线条和填充"_s, u"多边形和星形边数"_s, u"液体"_s, u"固体"_s, u"箭头"_s, u"大小和旋转"_s}},
    };
    for (const tCase& row : cases) {
        SCOPED_TRACE(row.title.toStdString());
        View().AddAndSelect(row.make());
        ExpectOneStepPerAcceptedEdit(row);
        Keys("Ctrl+Z");
        EXPECT_THAT(Page(), IsEmpty());
    }
}

} // namespace

namespace {

// An arrow is hit only on its outline: the first point of it across the middle.
PointF OnOutline(const CLabBaseObj& object)
{
    const RectF frame = object.GetRect();
    PointF pt{frame.x, frame.Center().y};
    while (!object.HitTest(pt) && pt.x < frame.Right())
        ++pt.x;
    return pt;
}

TEST_F(Properties, AStructureInPartModeEditsItsSelectedBondOrText)
{
    auto structure = BondAndText();
    View().AddAndSelect(structure);
    const auto& bond = dynamic_cast<const CBondObj&>(*structure->GetChildren().front());
    const tCase wholeStructure{
        {}, u"化学结构式"_s, {u"线条和填充"_s, u"键长、键宽和键距"_s, u"键字体"_s, u"文本节点字体"_s}};
    const QByteArray whole = Contents();
    Expect(
        wholeStructure, [](QDialog& dialog) { ShowTab(dialog, u"键长、键宽和键距"); }, u"确定");
    Keys("Ctrl+R");
    EXPECT_EQ(Contents(), whole) << "an untouched dialog changed the page";

    structure->SetSelectMode(CUniformOrganicObj::SelectMode::Part);
    structure->SelectChildAt(bond.GetRect().Center());
    ASSERT_EQ(structure->GetSelectedBond(), &bond);
    const QByteArray placed = Contents();
    const tCase bondCase{{}, u"键属性"_s, {u"线条和填充"_s, u"键字体"_s}};
    Expect(bondCase, {}, u"确定");
    Keys("Ctrl+R");
    EXPECT_EQ(Contents(), placed) << "an untouched dialog changed the page";
    Expect(
        bondCase, [](QDialog& dialog) { Enter(Labelled<NumberBox>(dialog, u"透明度", 1), u"50"_s); }, u"确定");
    Keys("Ctrl+R");
    EXPECT_EQ(bond.GetLineStyle().m_clrLine.Alpha(), 128);

    structure->SelectChildAt(structure->GetChildren().back()->GetRect().Center());
    ASSERT_NE(structure->GetSelectedText(), nullptr);
    const tCase textCase{{}, u"文本节点字体"_s, {u"文本节点字体"_s}};
    Expect(
        textCase, [](QDialog& dialog) { PickRow(Labelled(dialog, u"字形"), 2); }, u"确定");
    Keys("Ctrl+R");
    EXPECT_EQ(structure->GetSelectedTextFont().m_lf.lfWeight, 700);

    Keys("Ctrl+Z", 2);
    EXPECT_EQ(Contents(), placed);
}

TEST_F(Properties, AGroupEditsItsActiveMemberAndNothingWithoutOne)
{
    View().AddObject(Make<CPipeObj>());
    Pick(ID_ARROW, 0);
    Drag({400, 100}, {560, 220});
    const ObjectPtr arrow = Page().back();
    View().Select(Page());
    Command(ID_EDIT_GROUP);
    const auto& group = Top<CCompositeObj>();
    EXPECT_FALSE(IsEnabled(ID_EDIT_PROPERTIES)) << "with no active member, no dialog opens";

    const QByteArray placed = Contents();
    const tCase arrowCase{{}, u"自选箭头属性"_s, {u"颜色和线条"_s, u"大小和旋转"_s}};
    Expect(
        arrowCase, [](QDialog& dialog) { Enter(Labelled<NumberBox>(dialog, u"透明度", 1), u"50"_s); }, u"确定");
    DoubleClick(OnOutline(*arrow));
    EXPECT_EQ(group.GetActiveChild(), arrow);
    EXPECT_EQ(dynamic_cast<CArrowObj&>(*arrow).GetLineStyle().m_clrLine.Alpha(), 128);
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), placed);

    // A member that its dialog moves takes the group's frame along, so that the group's handles still hold it: the
    // arrow goes to the left of the tube.
    Expect(arrowCase, EditX, u"确定");
    Keys("Ctrl+R");
    EXPECT_EQ(group.GetRect(), RectF(37, kFrame.y, kFrame.Right() - 37, kFrame.h));
    EXPECT_TRUE(ShowsFreshDrawing());
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), placed);
}

// A right-click chooses what the context menu acts on, as a left click does, but starts no drag. On a selected object
// or on the empty page it keeps the selection.
TEST_F(Properties, TheContextMenuActsOnWhatWasRightClicked)
{
    const ObjectPtr beaker = Make<CContainerObj>();
    const ObjectPtr strip = Make<CAdminicleObj>(AK_STRIP_SOLID);
    strip->Offset({300, 0});
    View().AddObject(beaker);
    View().AddAndSelect(strip);
    const auto expectDialog = [this](QString title) {
        OnDialog([=](QDialog& dialog) { EXPECT_EQ(dialog.windowTitle(), title); });
    };

    RightClick(OnOutline(*beaker));
    EXPECT_THAT(Selection(), ElementsAre(beaker));
    EXPECT_EQ(Page().back(), beaker) << "not brought to the front";
    EXPECT_EQ(View().GetMouseMode(), MOUSE_NONE);
    expectDialog(u"容器属性"_s);
    ChooseFromMenu(ID_EDIT_PROPERTIES);

    View().Select({beaker, strip});
    for (const PointF pt : {OnOutline(*beaker), kFrame.At(1, 1) + PointF(40, 40)}) {
        RightClick(pt);
        EXPECT_THAT(Selection(), ElementsAre(beaker, strip));
        Keys("Esc");
    }

    // In a selected group, the member right-clicked becomes the active one.
    Command(ID_EDIT_GROUP);
    RightClick(OnOutline(*strip));
    EXPECT_EQ(Top<CCompositeObj>().GetActiveChild(), strip);
    expectDialog(u"辅助类设备"_s);
    ChooseFromMenu(ID_EDIT_PROPERTIES);
}

} // namespace
