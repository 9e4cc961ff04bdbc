#include "objects/shapes/UniformObj.h"

#include "support/ObjectChecks.h"

using testing::ElementsAre;

namespace {

using Shape = std::shared_ptr<CUniformObj>;
using Anchors = std::vector<PointF>;

Shape MakeShape(int kind, const RectF& frame = {100, 100, 200, 100})
{
    auto shape = std::make_shared<CUniformObj>(kind);
    shape->SetRect(frame);
    shape->BuildShapeNodes();
    shape->Settle();
    return shape;
}

Shape MakePath(const Anchors& anchors)
{
    auto shape = std::make_shared<CUniformObj>(USK_PEN);
    for (const PointF anchor : anchors)
        shape->AddNode(anchor);
    shape->Settle();
    return shape;
}

Anchors AnchorsOf(const Shape& shape)
{
    Anchors anchors;
    std::ranges::transform(shape->GetNodes(), std::back_inserter(anchors), &CUniformNode::m_ptAnchor);
    return anchors;
}

void Edit(const Shape& shape, const std::function<void(tUniformProp&)>& edit)
{
    tUniformProp properties = shape->GetProperties();
    edit(properties);
    shape->SetProperties(properties);
}

// As the view does it: the shape is settled after every step.
void DragThrough(const Shape& shape, int handle, const Anchors& steps, int node = 0)
{
    shape->BeginReshape();
    for (const PointF step : steps) {
        IsNodeHandle(handle) ? shape->DragNodeHandle(false, step, handle, node) : shape->DragHandle(handle, step);
        shape->SettleWhileSizing();
    }
    if (handle == HANDLE_NODE_ANCHOR)
        shape->ClosePathAtNode(node);
    shape->EndReshape();
}

} // namespace

TEST(FreeShape, EveryKindIsSoundWithContentsAndHeads)
{
    for (int kind = USK_LINE; kind <= USK_STAR; ++kind) {
        const Shape shape = MakeShape(kind);
        Edit(shape, [](tUniformProp& p) {
            p.m_line.m_fWidth = 9;
            p.m_fLiquidLevel = 0.6f;
            p.m_fSolidLevel = 0.3f;
        });
        ExpectSoundObject(shape);
    }
}

TEST(FreeShape, ReadyMadeShapesFitTheirFrame)
{
    const RectF square(0, 0, 100, 100);
    EXPECT_THAT(ShapeNodes(USK_POLYGON, square, 5)[1].m_ptAnchor, IsNear(PointF(2.45, 34.55)));
    EXPECT_THAT(ShapeNodes(USK_STAR, {0, 0, 100, 40}, 5)[5].m_ptAnchor, IsNear(PointF(50, 30)));
    EXPECT_THAT(ShapeNodes(USK_ELLIPSE, {0, 0, 100, 60}, 0)[1].m_ptIn, IsNear(PointF(22.386, 0)));
    EXPECT_EQ(ShapeNodes(USK_STAR, square, 1000).size(), 2000u);
    EXPECT_EQ(ShapeNodes(USK_STAR, square, INT_MAX).size(), 2u * kMaxEdgeCount);
    EXPECT_TRUE(ShapeNodes(USK_POLYGON, square, INT_MIN).empty());
}

TEST(FreeShape, StoresEachAnchorBetweenItsControls)
{
    const Shape shape = MakePath({{2, 2}});
    shape->SetOutControl(0, {3, 3}, true);
    CArchive node;
    std::array<PointF, 3> stored{{{1, 1}, {2, 2}, {3, 3}}};
    node.Fields(stored);
    EXPECT_TRUE(Saved(shape).endsWith(node.Bytes()));
}

TEST(FreeShape, IsPickedByItsOutlineItsHeadsAndItsHandles)
{
    const Shape box = MakeShape(USK_RECTANGLE);
    EXPECT_FALSE(box->HitTest({200, 150}));
    EXPECT_TRUE(box->HitTest({102, 150})) << "the closing segment";
    EXPECT_EQ(box->HitHandle({301, 201}), (tHandleHit{HANDLE_NODE_ANCHOR, CURSOR_ADJUST, 2}));
    box->SetHandleMode(UNIFORM_FRAME_HANDLES);
    EXPECT_EQ(box->HitHandle({301, 201}).value().m_nHandle, HANDLE_BOTTOM_RIGHT);
    EXPECT_EQ(box->HitHandle({100, 120}), (tHandleHit{HANDLE_SHEAR_LEFT, CURSOR_SHEAR_VERTICAL}));

    const Shape arrow = MakePath({{100, 100}, {200, 100}, {200, 100}});
    Edit(arrow, [](tUniformProp& p) {
        p.m_line.m_fWidth = 10;
        p.m_bEndArrow = true;
    });
    EXPECT_TRUE(arrow->HitTest({162, 112})) << "a repeated end node still gives the head a direction";
}

TEST(FreeShape, EveryEditIsOneExactUndoStep)
{
    const std::function<void(const Shape&)> edits[] = {
        [](const Shape& s) {
            DragThrough(s, HANDLE_RIGHT, {{150, 150}, {20, 150}});
        },
        [](const Shape& s) {
            DragThrough(s, HANDLE_ROTATE, {{260, 90}});
        },
        [](const Shape& s) {
            DragThrough(s, HANDLE_SHEAR_TOP, {{10, 0}, {5, 3}});
        },
        [](const Shape& s) {
            DragThrough(s, HANDLE_NODE_IN, {{50, 50}}, 1);
        },
        [](const Shape& s) {
            s->InsertNodeOnSegment({129, 115});
        },
        [](const Shape& s) { s->DeleteNode(CUniformObj::kLastNode); },
        [](const Shape& s) { s->MakeCornerNode(1); },
        [](const Shape& s) { s->RetractInControl(1); },
        [](const Shape& s) { s->RetractOutControl(1); },
        [](const Shape& s) { s->SetLineStyle({.m_fWidth = 7}); },
        [](const Shape& s) { s->SetLiquidColor(kRed); },
        [](const Shape& s) { s->SetSolidFill({FILL_TEXTURE}); },
        [](const Shape& s) {
            Edit(s, [](tUniformProp& p) { p = {.m_sizeRotate = {{5, 5, 0, 0}, {}, 1}, .m_nEdgeCount = 7}; });
        },
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(&edit - edits);
        const Shape shape = MakeShape(USK_ELLIPSE);
        ExpectOneUndoStep(shape, [&] { edit(shape); });
    }
}

TEST(FreeShape, HandleDragsDependOnlyOnWhereTheMouseIs)
{
    const Shape mirrored = MakeShape(USK_LINE);
    DragThrough(mirrored, HANDLE_RIGHT, {{150, 0}, {90, 0}, {50, 0}, {0, 0}});
    EXPECT_THAT(AnchorsOf(mirrored), ElementsAre(IsNear(PointF(99.25, 100)), IsNear(PointF(0.25, 200))));

    const Shape turned = MakeShape(USK_LINE);
    DragThrough(turned, HANDLE_ROTATE, {{250, 50}, {300, 100}, {300, 150}, {200, 150}});
    EXPECT_THAT(AnchorsOf(turned), ElementsAre(IsNear(PointF(250, 50)), IsNear(PointF(150, 250))));
}

TEST(FreeShape, ShearSlidesOneEdgeAndSparesAFlatFrame)
{
    const Shape shape = MakePath({{0, 0}, {50, 0}, {100, 0}});
    shape->SetLineStyle({.m_fWidth = 0});
    DragThrough(shape, HANDLE_SHEAR_TOP, {{10, 10}});
    DragThrough(shape, HANDLE_SHEAR_LEFT, {{3, 4}, {3, 6}});
    EXPECT_EQ(AnchorsOf(shape), (Anchors{{0, 10}, {50, 5}, {100, 0}}));
}

TEST(FreeShape, PropertiesTurnAfterFitting)
{
    const Shape box = MakeShape(USK_RECTANGLE, {100, 100, 200, 50});
    Edit(box, [](tUniformProp& p) { p.m_sizeRotate.m_dRotateAngle = kPi / 2; });
    EXPECT_THAT(box->GetRect(), IsNear(RectF(174.5, 24.5, 51, 201)));
}

TEST(FreeShape, ControlsStayInLineAndTheFrameHoldsTheClosingSegment)
{
    const Shape ellipse = MakeShape(USK_ELLIPSE, {0, 0, 100, 100});
    DragThrough(ellipse, HANDLE_NODE_IN, {{-300, 50}});
    EXPECT_THAT(ellipse->GetNodes()[0].m_ptOut, IsNear(PointF(27.614, 50)));
    EXPECT_LT(ellipse->GetRect().x, -100);
}

TEST(FreeShape, AnEndDroppedOnTheOtherClosesAnOpenPath)
{
    const Anchors anchors{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (const auto& [node, drop, closed, left] :
         {std::tuple{0, PointF(0, 97), true, Anchors{{100, 0}, {100, 100}, {0, 100}}},
          {3, {3, 0}, true, {{0, 0}, {100, 0}, {100, 100}}},
          {3, {3, 1}, false, {{0, 0}, {100, 0}, {100, 100}, {3, 1}}}}) {
        const Shape shape = MakePath(anchors);
        ExpectOneUndoStep(shape, [&] { DragThrough(shape, HANDLE_NODE_ANCHOR, {drop}, node); });
        EXPECT_EQ(shape->IsClosed(), closed);
        EXPECT_EQ(AnchorsOf(shape), left);
    }
    for (const Shape& shape : {MakePath({{0, 0}}), MakeShape(USK_RECTANGLE, {0, 0, 1, 1})}) {
        const Anchors before = AnchorsOf(shape);
        shape->ClosePathAtNode(0);
        EXPECT_EQ(AnchorsOf(shape), before);
    }
}

TEST(FreeShape, PathsJoinAtWhicheverEndsMeet)
{
    const PointF first(0, 0), last(100, 0), nearFirst(0, 3), nearLast(102, 2), p(30, 50), q(60, 50);
    const struct
    {
        Anchors source, joined;
        bool closed = false;
    } cases[] = {
        {{nearFirst, p, q}, {q, p, first, last}},
        {{p, q, nearFirst}, {p, q, first, last}},
        {{nearLast, p, q}, {first, last, p, q}},
        {{p, q, nearLast}, {first, last, q, p}},
        {{nearFirst, p, q, nearLast}, {first, last, q, p}, true},
        {{nearLast, p, q, nearFirst}, {first, last, p, q}, true},
        {{{0, 3.1}, p}, {first, last}},
    };
    for (const auto& [source, joined, closed] : cases) {
        const Shape target = MakePath({first, last});
        MakePath(source)->MergeInto(*target);
        EXPECT_EQ(AnchorsOf(target), joined);
        EXPECT_EQ(target->IsClosed(), closed);
    }
    EXPECT_FALSE(MakePath({{100, 100}, p})->FindJoiningEnd(*MakeShape(USK_RECTANGLE)));
}

TEST(FreeShape, AJoinedPathKeepsItsCurve)
{
    const Shape source = MakePath({{0, 0}, {50, 50}, {0, 100}});
    source->SetOutControl(0, {20, 0}, false);
    source->SetOutControl(1, {50, 70}, true);
    const Shape target = MakePath({{0, 0}, {-50, 0}});
    source->MergeInto(*target);
    EXPECT_EQ(target->GetNodes()[1], (CUniformNode{{50, 70}, {50, 30}, {50, 50}}));
    EXPECT_EQ(target->GetNodes()[2].m_ptIn, PointF(20, 0));
}
