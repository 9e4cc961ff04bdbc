#include "objects/shapes/ReverReactionObj.h"
#include "objects/shapes/UniformObj.h"
#include "palettes/pickers/FillButton.h"
#include "palettes/pickers/LineButtons.h"
#include "support/ObjectChecks.h"
#include "ui/EditorDriver.h"

using namespace testing;

namespace {

using Anchors = std::vector<PointF>;

Anchors AnchorsOf(const CUniformObj& shape)
{
    Anchors anchors;
    std::ranges::transform(shape.GetNodes(), std::back_inserter(anchors), &CUniformNode::m_ptAnchor);
    return anchors;
}

} // namespace

class ShapeScene : public EditorTest
{
protected:
    CUniformObj& Shape() { return Top<CUniformObj>(); }
    PointF HandlePoint(int code) { return Shape().GetHandlePoint(code); }

    // ...and the page survives saving and reopening.
    void ExpectEachStepUndoesAndIsSaved(std::span<const std::function<void()>> edits)
    {
        ExpectEachStepUndoes(edits);
        for (const ObjectPtr& object : Page())
            EXPECT_EQ(Saved(Reopened(object)), Saved(object));
    }
};

TEST_F(ShapeScene, EveryShapeAndGraphIsDraggedOutFromThePressPoint)
{
    for (int kind = USK_LINE; kind <= USK_STAR; ++kind) {
        const PointF press(100 + (kind - USK_LINE) * 110, 200);
        Pick(ID_UNIFORM, kind);
        Drag(press, press + PointF(-80, -60));
        const auto& shape = Top<CUniformObj>();
        EXPECT_EQ(shape.GetShapeKind(), kind);
        EXPECT_EQ(shape.IsClosed(), IsClosedShape(kind));
        EXPECT_THAT(Selection(), ElementsAre(Page().back()));
        if (kind <= USK_RECTANGLE) {
            EXPECT_EQ(shape.GetNodes().front().m_ptAnchor, press) << kind;
        }
        const RectF area(press.x - 81, press.y - 61, 82, 62);
        EXPECT_EQ(area.United(shape.GetRect()), area) << kind;
    }
    for (int kind = 0; kind < RRK_COUNT; ++kind) {
        const RectF graph(100 + kind * 200, 300, 150, 120);
        Pick(ID_REVERREACTION, kind);
        Drag(graph.TopLeft(), graph.At(1, 1));
        EXPECT_EQ(Top<CReverReactionObj>().GetKind(), kind);
        EXPECT_EQ(Top().GetRect(), graph);
    }
    Pick(ID_UNIFORM, USK_ADD_NODE);
    Drag({50, 600}, {90, 650});
    EXPECT_THAT(Page(), SizeIs(USK_STAR - USK_LINE + 1 + RRK_COUNT)) << "a node tool makes nothing";
}

TEST_F(ShapeScene, APenPathIsDrawnReshapedClosedAndJoinedAndEveryStepUndoesExactly)
{
    const std::function<void()> edits[]{
        [&] {
            Pick(ID_UNIFORM, USK_PEN);
            Press({100, 100});
            MoveTo({130, 80});
            Release({130, 80});
            Click({200, 100});
            Click({200, 200});
            DoubleClick({100, 200});
            EXPECT_EQ(AnchorsOf(Shape()), (Anchors{{100, 100}, {200, 100}, {200, 200}, {100, 200}}));
            EXPECT_EQ(Shape().GetNodeType(0), NODE_SMOOTH);
            EXPECT_EQ(Shape().GetNodeType(1), NODE_CORNER);
        },
        [&] {
            Pick(ID_UNIFORM, USK_ADD_NODE);
            Click({200, 150});
            EXPECT_EQ(AnchorsOf(Shape())[2], PointF(200, 150));
            EXPECT_EQ(View().GetToolKind(), kNoKind) << "one pick, one node";
        },
        [&] {
            Pick(ID_UNIFORM, USK_DELETE_NODE);
            Click({200, 150});
            EXPECT_THAT(Shape().GetNodes(), SizeIs(4));
        },
        [&] {
            Pick(ID_UNIFORM, USK_CONVERT_NODE);
            Drag({200, 100}, {230, 100});
            EXPECT_EQ(Shape().GetNodes()[1], (CUniformNode{{170, 100}, {230, 100}, {200, 100}}));
        },
        [&] {
            Drag({170, 100}, {200, 70});
            EXPECT_EQ(Shape().GetNodes()[1].m_ptOut, PointF(200, 130)) << "the other control swings into line";
        },
        [&] {
            Pick(ID_UNIFORM, USK_CONVERT_NODE);
            Click({200, 100});
            EXPECT_EQ(Shape().GetNodeType(1), NODE_CORNER);
        },
        [&] {
            Drag({100, 200}, {101, 102});
            EXPECT_TRUE(Shape().IsClosed());
            EXPECT_EQ(AnchorsOf(Shape()), (Anchors{{100, 100}, {200, 100}, {200, 200}}));
        },
        [&] {
            Pick(ID_UNIFORM, USK_LINE);
            Drag({400, 300}, {500, 300});
        },
        [&] {
            Pick(ID_UNIFORM, USK_LINE);
            Drag({400, 400}, {500, 400});
        },
        [&] {
            Drag({450, 400}, {550, 302});
            EXPECT_THAT(Page(), SizeIs(2)) << "the dragged line went into the other";
            EXPECT_EQ(AnchorsOf(Shape()), (Anchors{{400, 300}, {500, 300}, {600, 302}}));
        },
        [&] {
            Pick(ID_UNIFORM, USK_LINE);
            Drag({700, 300}, {800, 300});
        },
        [&] {
            Drag({750, 300}, {650, 302}, Qt::ControlModifier);
            ASSERT_THAT(Page(), SizeIs(3)) << "a copy went into the path, and the line stayed";
            EXPECT_EQ(AnchorsOf(dynamic_cast<CUniformObj&>(*Page()[1])),
                      (Anchors{{400, 300}, {500, 300}, {600, 302}, {700, 302}}));
            EXPECT_EQ(AnchorsOf(Shape()), (Anchors{{700, 300}, {800, 300}}));
        },
    };
    ExpectEachStepUndoesAndIsSaved(edits);
}

TEST_F(ShapeScene, InFrameModeAShapeIsResizedPastItsOppositeSideTurnedAndShearedExactly)
{
    const std::function<void()> edits[]{
        [&] {
            Pick(ID_UNIFORM, USK_STAR);
            Drag({100, 100}, {250, 200});
            Pick(ID_UNIFORM, USK_FRAME_ADJUST);
        },
        [&] {
            Drag(HandlePoint(HANDLE_BOTTOM_RIGHT), {60, 40});
            const Anchors anchors = AnchorsOf(Shape());
            EXPECT_GT(anchors[2].x, anchors[0].x) << "mirrored past the opposite corner";
            EXPECT_LT(anchors[2].y, anchors[0].y);
        },
        [&] {
            Drag(HandlePoint(HANDLE_TOP) - PointF(0, 30), {300, 80});
        },
        [&] { Drag(Shape().GetRect().At(0, 0.25), Shape().GetRect().At(0, 0.25) + PointF(0, 20)); },
    };
    ExpectEachStepUndoesAndIsSaved(edits);
}

TEST_F(ShapeScene, EveryStylePickerRestylesTheSelectedShapeAsOneStep)
{
    const auto selected = [this]() -> CUniformObj& { return dynamic_cast<CUniformObj&>(*Selection().at(0)); };
    const std::function<void()> edits[]{
        [&] {
            Pick(ID_UNIFORM, USK_RECTANGLE);
            Drag({100, 100}, {200, 180});
        },
        [&] {
            PickItem(Control(ID_BRUSHCOLOR), swatch_item::kRed);
            EXPECT_EQ(selected().GetFillStyle(), (tFillStyle{FILL_SOLID, kRed}));
        },
        [&] {
            PickItem(Control(ID_SOLIDCOLOR), swatch_item::kRed);
            EXPECT_EQ(selected().GetSolidFill().m_clrSolid, kRed);
        },
        [&] { PickCell(Control(ID_LINEWIDTH), 4); },
        [&] { PickCell(Control(ID_LINESTYLE), DASH_DOT); },
        [&] {
            PickItem(Control(ID_LINECOLOR), swatch_item::kRed);
            EXPECT_EQ(selected().GetLineStyle().m_clrLine, kRed);
        },
        [&] {
            PickItem(Control(ID_LIQUIDCOLOR), swatch_item::kBlack);
            EXPECT_EQ(selected().GetLiquidColor(), kBlack);
        },
    };
    ExpectEachStepUndoes(edits);

    for (int step = 0; step < 4; ++step)
        Command(ID_EDIT_UNDO);
    PickCell(Control(ID_LINEWIDTH), 4);
    EXPECT_EQ(selected().GetLineStyle(), (tLineStyle{.m_fWidth = 4})) << "the width undone is picked again";
    Command(ID_EDIT_UNDO);
    PickCell(Control(ID_LINESTYLE), DASH_DOT);
    EXPECT_EQ(selected().GetLineStyle(), (tLineStyle{.m_nDashStyle = DASH_DOT})) << "the undone width stays undone";
}

TEST_F(ShapeScene, TheStyleButtonsStartWithTheDefaultsAndFollowTheSelection)
{
    const auto shows = [this](tCommandId id) { return dynamic_cast<CBrushColorButton&>(*Control(id)).GetFillStyle(); };
    for (const tCommandId id : {ID_LINESTYLE, ID_LINEWIDTH, ID_LINECOLOR})
        EXPECT_EQ(dynamic_cast<LineButton&>(*Control(id)).GetLineStyle(), View().Defaults().m_line) << id;
    EXPECT_EQ(shows(ID_BRUSHCOLOR), View().Defaults().m_fill);
    EXPECT_EQ(shows(ID_SOLIDCOLOR), View().Defaults().m_solidFill);

    for (const PointF corner : {PointF(100, 100), PointF(300, 100)}) {
        Pick(ID_UNIFORM, USK_RECTANGLE);
        Drag(corner, corner + PointF(100, 80));
    }
    const ObjectList shapes = Page(); // A press brings a shape to the front.
    const auto shape = [&](size_t index) -> const CUniformObj& { return dynamic_cast<CUniformObj&>(*shapes[index]); };
    for (size_t i = 0; i < 2; ++i) {
        Click(shape(i).GetRect().At(0, 0.5));
        EXPECT_EQ(shows(ID_BRUSHCOLOR), shape(i).GetFillStyle());
        PickItem(Control(ID_BRUSHCOLOR), swatch_item::kRed);
        EXPECT_EQ(shape(i).GetFillStyle(), (tFillStyle{FILL_SOLID, kRed}));
    }

    // What a shape holds is its own: the button goes on showing what the next shape will hold.
    PickItem(Control(ID_SOLIDCOLOR), swatch_item::kRed);
    EXPECT_EQ(shape(1).GetSolidFill().m_clrSolid, kRed);
    Click(shape(0).GetRect().At(0, 0.5));
    EXPECT_NE(shape(0).GetSolidFill().m_clrSolid, kRed);
    EXPECT_EQ(shows(ID_SOLIDCOLOR), View().Defaults().m_solidFill);
    EXPECT_EQ(View().Defaults().m_solidFill.m_clrSolid, kRed);
}
