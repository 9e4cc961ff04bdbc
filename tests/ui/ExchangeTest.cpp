#include "app/SrvrItem.h"
#include "objects/ObjectFactory.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/formula/BondLengthStream.h"
#include "objects/formula/OrganicObj.h"
#include "objects/library/Library.h"
#include "objects/shapes/UniformObj.h"
#include "support/Picture.h"
#include "ui/ArrowScenes.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUrl>

using namespace testing;

namespace {

std::unique_ptr<QMimeData> Offer(const QByteArray& objects, const QString& text = {})
{
    auto data = std::make_unique<QMimeData>();
    data->setData(CF_Stelvarion, objects);
    if (!text.isEmpty())
        data->setText(text);
    return data;
}

// Bytes that no editor writes: nothing, a set cut short, and an object of a class that does not exist.
QByteArray DamagedData(int row)
{
    const ObjectPtr arrow = std::make_shared<CArrowObj>(ARK_RIGHT);
    const QByteArray objects = WriteObjects({arrow, arrow});
    switch (row) {
    case 0:
        return {};
    case 1:
        return objects.chopped(5);
    default:
        return QByteArray(objects).replace("CArrowObj", "CArrowObX");
    }
}
constexpr int kDamagedRows = 3;

std::shared_ptr<CUniformObj> OpenPath(std::vector<PointF> anchors)
{
    auto shape = std::make_shared<CUniformObj>(USK_PEN);
    for (const PointF anchor : anchors)
        shape->AddNode(anchor);
    return shape;
}

std::shared_ptr<CUniformObj> Rectangle(const RectF& frame)
{
    auto shape = std::make_shared<CUniformObj>(USK_RECTANGLE);
    shape->SetRect(frame);
    shape->BuildShapeNodes();
    return shape;
}

} // namespace

class Exchange : public ArrowScene
{
protected:
    void TearDown() override
    {
        QApplication::clipboard()->clear();
        ArrowScene::TearDown();
    }

    static const QMimeData& Clipboard() { return *QApplication::clipboard()->mimeData(); }
    static void SetClipboard(std::unique_ptr<QMimeData> data)
    {
        QApplication::clipboard()->setMimeData(data.release());
        QCoreApplication::processEvents();
    }

    // Another program drags its data over the view, from one point to the next, and drops it at the last.
    bool DropFromOutside(const QMimeData& data, const std::vector<PointF>& path, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* const viewport = View().viewport();
        const auto at = [&](PointF pt) { return View().ToDevice(pt); };
        QDragEnterEvent enter(at(path.front()).toPoint(), Qt::CopyAction | Qt::MoveAction, &data, {}, modifiers);
        QCoreApplication::sendEvent(viewport, &enter);
        if (!enter.isAccepted())
            return false;
        for (const PointF pt : path) {
            QDragMoveEvent move(at(pt).toPoint(), Qt::CopyAction | Qt::MoveAction, &data, {}, modifiers);
            QCoreApplication::sendEvent(viewport, &move);
        }
        QDropEvent drop(at(path.back()), Qt::CopyAction | Qt::MoveAction, &data, {}, modifiers);
        QCoreApplication::sendEvent(viewport, &drop);
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }

    ObjectPtr AddShape(const ObjectPtr& shape)
    {
        shape->Settle();
        View().AddObject(shape);
        return shape;
    }
};

TEST_F(Exchange, CopyOffersTheObjectsAndTheirPictureAndPasteAddsThemBesideTheOriginals)
{
    const ObjectPtr arrow = DrawArrow(kFirst);
    Keys("Ctrl+C");
    ASSERT_TRUE(Clipboard().hasFormat(CF_Stelvarion));
    EXPECT_EQ(Clipboard().data(CF_Stelvarion), Contents());
    const RectF bounds = arrow->GetBounds();
    EXPECT_EQ(qvariant_cast<QImage>(Clipboard().imageData()).size(), QSize(Trunc(bounds.w) + 6, Trunc(bounds.h) + 6));

    // What was copied is a snapshot: each paste starts from it, not from the object or from the last paste.
    Keys("Right");
    Keys("Ctrl+V", 2);
    ASSERT_THAT(Page(), SizeIs(3));
    for (const ObjectPtr& copy : {Page()[1], Page()[2]}) {
        EXPECT_NE(copy, arrow);
        EXPECT_EQ(copy->GetRect(), kFirst.Translated({6, 6}));
    }
    EXPECT_THAT(Selection(), ElementsAre(Page()[2]));
    EXPECT_TRUE(ShowsFreshDrawing());
    Keys("Ctrl+Z");
    EXPECT_THAT(Page(), SizeIs(2));

    // With nothing selected, Copy and Cut leave the clipboard alone.
    Click({900, 500});
    Keys("Ctrl+C");
    Keys("Ctrl+X");
    EXPECT_THAT(Page(), SizeIs(2));
    Keys("Ctrl+V");
    EXPECT_THAT(Page(), SizeIs(3));
}

TEST_F(Exchange, CutTakesTheSelectionToTheClipboardAsOneStep)
{
    DrawArrow(kFirst);
    const QByteArray contents = Contents();
    Keys("Ctrl+X");
    EXPECT_THAT(Page(), IsEmpty());
    EXPECT_EQ(Clipboard().data(CF_Stelvarion), contents);
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), contents);
}

TEST_F(Exchange, BondLengthsOfFormulasTravelBesideTheObjects)
{
    Pick(ID_FORMULA, 116);
    const QByteArray lengths = WriteBondLengths(Page());
    ASSERT_FALSE(lengths.isEmpty());
    // Chosen whole: at the caret that the pick left, Copy would have nothing to take.
    Keys("Ctrl+A"), Keys("Ctrl+C");
    EXPECT_EQ(Clipboard().data(CF_Stelvarion), Contents());
    EXPECT_EQ(Clipboard().data(CF_StelvarionBondLengths), lengths);

    Keys("Ctrl+V");
    ASSERT_TRUE(DropFromOutside(Clipboard(), {{300, 300}, {320, 310}}));
    ASSERT_THAT(Page(), SizeIs(3));
    // The same lengths on the same nodes; only the formula's fingerprint differs, as the copies lie elsewhere.
    constexpr qsizetype kFirstLength = 28;
    for (const ObjectPtr& copy : {Page()[1], Page()[2]}) {
        EXPECT_EQ(WriteBondLengths({copy}).mid(kFirstLength), lengths.mid(kFirstLength));
        EXPECT_EQ(copy->GetBounds().h, Page()[0]->GetBounds().h);
        EXPECT_EQ(copy->GetBounds().w, Page()[0]->GetBounds().w);
    }

    // Objects without any, or lengths that do not fit them, are what the objects alone give.
    Keys("Ctrl+A"), Keys("Del");
    for (const QByteArray& other : {QByteArray(), lengths.chopped(1), WriteBondLengths({MakeLibraryItem(117)})}) {
        auto offer = Offer(WriteObjects({MakeLibraryItem(116)}));
        offer->setData(CF_StelvarionBondLengths, other);
        SetClipboard(std::move(offer));
        Keys("Ctrl+V");
        EXPECT_TRUE(WriteBondLengths({Page().back()}).isEmpty());
    }
    EXPECT_THAT(Page(), SizeIs(3));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Exchange, PasteTakesTheObjectsBeforeAnyText)
{
    const ObjectPtr arrow = std::make_shared<CArrowObj>(ARK_RIGHT);
    arrow->SetRect(kSecond);
    SetClipboard(Offer(WriteObjects({arrow}), u"CH4"_s));
    Keys("Ctrl+V");
    ASSERT_THAT(Page(), SizeIs(1));
    EXPECT_EQ(Top<CArrowObj>().GetRect(), kSecond.Translated({6, 6}));
}

TEST_F(Exchange, APasteRepaintsAllThatItsLettersCover)
{
    // Slanted letters this large reach far out of their cells, and out of the frame and margins of the formula.
    const auto formula = std::make_shared<CElectronFormulaObj>();
    formula->SetFontProp({.m_lf = {.lfHeight = 300, .lfItalic = 1}});
    formula->InsertText(u"j/f"_s);
    formula->SetRect({100, 100, 0, 0});
    SetClipboard(Offer(WriteObjects({formula})));
    ASSERT_TRUE(ShowsFreshDrawing());
    Keys("Ctrl+V");
    EXPECT_TRUE(ShowsFreshDrawing());
}

// Equations, set-ups and models from their combos, and pastes, come where they come whatever the window shows; it
// follows them there.
TEST_F(Exchange, WhatComesAtAFixedPlaceIsScrolledIntoView)
{
    const auto paste = [this](const RectF& where) {
        const auto arrow = std::make_shared<CArrowObj>(ARK_RIGHT);
        arrow->SetRect(where);
        SetClipboard(Offer(WriteObjects({arrow})));
        Keys("Ctrl+V");
    };
    using enum QAbstractSlider::SliderAction;
    const std::tuple<const char*, QAbstractSlider::SliderAction, std::function<void()>> placements[]{
        {"equation", SliderToMaximum, [&] { Pick(ID_FORMULA, 1); }},
        {"set-up", SliderToMaximum, [&] { Pick(ID_COMPOSITELABS, 0); }},
        {"model", SliderToMaximum, [&] { Pick(ID_COMMONMODEL, 0); }},
        {"objects from another editor", SliderToMaximum, [&] { paste(kFirst); }},
        {"objects far down the page", SliderToMinimum,
         [&] {
             paste({850, 900, 60, 40});
         }},
        {"text", SliderToMaximum,
         [&] {
             auto text = std::make_unique<QMimeData>();
             text->setText(u"CH4"_s);
             SetClipboard(std::move(text));
             Keys("Ctrl+V");
         }},
    };
    Keys("Ctrl+2");
    for (const auto& [placement, scrolled, place] : placements) {
        SCOPED_TRACE(placement);
        View().Select({});
        for (QScrollBar* bar : {View().horizontalScrollBar(), View().verticalScrollBar()})
            bar->triggerAction(scrolled);
        const size_t count = Page().size();
        place();
        ASSERT_EQ(Page().size(), count + 1);
        const RectF placed = Page().back()->GetBounds();
        const QRectF window(View().viewport()->rect());
        EXPECT_TRUE(window.contains(View().ToDevice(placed.TopLeft())) &&
                    window.contains(View().ToDevice(placed.At(1, 1))));
    }
    // What shows already stays where it is.
    const QPoint scrolled(View().horizontalScrollBar()->value(), View().verticalScrollBar()->value());
    Keys("Ctrl+V");
    EXPECT_EQ(QPoint(View().horizontalScrollBar()->value(), View().verticalScrollBar()->value()), scrolled);
}

TEST_F(Exchange, DamagedDataGivesTheFormatMessageAndChangesNothing)
{
    DrawArrow(kFirst);
    const QByteArray contents = Contents();
    for (int row = 0; row < kDamagedRows; ++row) {
        // The text beside the objects is not tried instead.
        SetClipboard(Offer(DamagedData(row), u"CH4"_s));
        OnMessage();
        Keys("Ctrl+V");

        OnMessage();
        EXPECT_FALSE(DropFromOutside(*Offer(DamagedData(row)), {{300, 300}, {320, 310}})) << row;
        QCoreApplication::processEvents();

        EXPECT_EQ(Contents(), contents) << row;
        EXPECT_THAT(Selection(), ElementsAre(Page()[0])) << row;
    }
    ASSERT_THAT(messages, SizeIs(2 * kDamagedRows));
    for (const QString& message : messages)
        EXPECT_TRUE(message.startsWith(u"意外的文件格式。"_s)) << message.toStdString();
    Keys("Ctrl+Z");
    EXPECT_THAT(Page(), IsEmpty());
}

TEST_F(Exchange, TheSelectionIsMovedOrCopiedAsOneStep)
{
    DrawArrow(kFirst);
    DrawArrow(kSecond);
    Keys("Ctrl+A");
    const QByteArray before = Contents();

    Drag(Grip(Page()[0]), Grip(Page()[0]) + PointF(30, 0));
    EXPECT_EQ(Page()[0]->GetRect(), kFirst.Translated({30, 0}));
    EXPECT_EQ(Page()[1]->GetRect(), kSecond.Translated({30, 0}));
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), before);

    Drag(Grip(Page()[0]), Grip(Page()[0]) + PointF(30, 0), Qt::ControlModifier);
    ASSERT_THAT(Page(), SizeIs(4));
    EXPECT_EQ(Page()[0]->GetRect(), kFirst);
    EXPECT_EQ(Page()[1]->GetRect(), kSecond);
    EXPECT_EQ(Page()[2]->GetRect(), kFirst.Translated({30, 0}));
    EXPECT_EQ(Page()[3]->GetRect(), kSecond.Translated({30, 0}));
    EXPECT_THAT(Selection(), ElementsAre(Page()[2], Page()[3]));
    EXPECT_TRUE(ShowsFreshDrawing());
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), before);

    // Esc puts the objects back and records nothing.
    Keys("Ctrl+A");
    MoveTo(Grip(Page()[0]));
    Press(Grip(Page()[0]));
    MoveTo(Grip(Page()[0]) + PointF(40, 20));
    Keys("Esc");
    Release(Grip(Page()[0]) + PointF(40, 20));
    EXPECT_EQ(Contents(), before);
    Keys("Ctrl+Z", 2);
    EXPECT_THAT(Page(), IsEmpty());
}

// Without a display every drag is refused at once, and the pointer is wherever the row puts it by then.
TEST_F(Exchange, ADragThatLeavesTheViewTakesTheSelectionOutUnlessItEndsOverTheView)
{
    if (QGuiApplication::platformName() != u"offscreen"_s)
        GTEST_SKIP() << "a real drag waits for the mouse";
    DrawArrow(kFirst);
    DrawArrow(kSecond);
    for (const bool endsOverView : {false, true}) {
        Keys("Ctrl+A");
        const QByteArray before = Contents();
        MoveTo(Grip(Page()[0]));
        Press(Grip(Page()[0]));
        MoveTo(Grip(Page()[0]) + PointF(20, 0));
        const QPoint view = View().viewport()->mapToGlobal(QPoint(400, 300));
        QCursor::setPos(endsOverView ? view : frame.mapToGlobal(QPoint(-50, -50)));
        MoveTo({300, -40});
        EXPECT_TRUE(ShowsFreshDrawing());
        if (endsOverView) {
            EXPECT_EQ(Contents(), before);
            Keys("Ctrl+Z");
            EXPECT_THAT(Page(), SizeIs(1)) << "the second arrow, not the drag, is undone";
        } else {
            EXPECT_THAT(Page(), IsEmpty());
            Keys("Ctrl+Z");
            EXPECT_EQ(Contents(), before);
        }
    }
}

TEST_F(Exchange, AClickRecordsNothingAndADoubleClickStillArrives)
{
    const ObjectPtr arrow = DrawArrow(kFirst);
    Click(Grip(arrow));
    Click(Grip(arrow), Qt::ControlModifier);
    EXPECT_THAT(Page(), SizeIs(1));
    int shown = 0;
    frame.Commands().Bind(ID_EDIT_PROPERTIES, {.run = [&] { ++shown; }});
    DoubleClick(Grip(arrow));
    EXPECT_EQ(shown, 1);
    Keys("Ctrl+Z");
    EXPECT_THAT(Page(), IsEmpty());
}

TEST_F(Exchange, AnOpenFreeShapeDroppedEndToEndOnAnotherJoinsIt)
{
    struct Case
    {
        ObjectPtr target;
        std::vector<PointF> path; // Of the grip on the dragged line, from (150, 400).
        size_t joinedNodes;       // 0 when nothing is to join.
        Qt::KeyboardModifiers modifiers{};
    };
    const Case cases[]{
        {OpenPath({{300, 200}, {400, 200}, {400, 300}}), {{200, 300}, {250, 202}}, 4},
        {OpenPath({{300, 200}, {400, 200}, {400, 300}}), {{200, 300}, {250, 202}}, 4, Qt::ControlModifier},
        {OpenPath({{300, 200}, {400, 200}, {400, 300}}), {{250, 202}, {250, 300}}, 0},
        {Rectangle({300, 200, 100, 100}), {{200, 300}, {250, 201}}, 0},
    };
    for (const auto& [target, path, joinedNodes, modifiers] : cases) {
        AddShape(target);
        const ObjectPtr line = AddShape(OpenPath({{100, 400}, {200, 400}}));
        const QByteArray before = Contents();
        Click({150, 400});
        ASSERT_THAT(Selection(), ElementsAre(line));

        MoveTo({150, 400});
        Press({150, 400});
        for (const PointF pt : path)
            MoveTo(pt);
        Release(path.back(), modifiers);
        EXPECT_TRUE(ShowsFreshDrawing());
        const auto* joined = std::dynamic_pointer_cast<CUniformObj>(target).get();
        if (joinedNodes) {
            // A copy is joined in, and the line stays where it was.
            EXPECT_EQ(Page().size(), modifiers ? 2u : 1u);
            EXPECT_EQ(Page()[0], target);
            EXPECT_EQ(dynamic_cast<const CUniformObj&>(*line).GetNodes().front().m_ptAnchor,
                      modifiers ? PointF(100, 400) : PointF(200, 202));
            EXPECT_EQ(joined->GetNodes().size(), joinedNodes);
        } else {
            EXPECT_THAT(Page(), ElementsAre(target, line));
        }
        Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), before);

        // Whatever the last drag would have joined, a click without movement joins nothing.
        Click({150, 400});
        EXPECT_EQ(Contents(), before);
        Keys("Ctrl+A");
        Keys("Del");
    }
}

TEST_F(Exchange, ADragFromAnotherEditorDropsCopiesThatFollowThePointer)
{
    const ObjectPtr arrow = DrawArrow(kFirst);
    const QByteArray objects = Contents();
    Keys("Del");

    // The copies start where the data has them, and move as far as the pointer does from where the view last saw it.
    MoveTo({100, 100});
    ASSERT_TRUE(DropFromOutside(*Offer(objects), {{400, 300}, {420, 330}, {440, 340}}));
    ASSERT_THAT(Page(), SizeIs(1));
    EXPECT_NE(Page()[0], arrow);
    EXPECT_EQ(Page()[0]->GetRect(), kFirst.Translated({340, 240}));
    EXPECT_THAT(Selection(), ElementsAre(Page()[0]));
    Keys("Ctrl+Z");
    EXPECT_THAT(Page(), IsEmpty());

    // A drag that leaves again leaves nothing behind.
    const auto offered = Offer(objects);
    QDragEnterEvent enter({400, 300}, Qt::MoveAction, offered.get(), {}, {});
    QCoreApplication::sendEvent(View().viewport(), &enter);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(View().viewport(), &leave);
    QCoreApplication::processEvents();
    EXPECT_THAT(Page(), IsEmpty());
    EXPECT_TRUE(ShowsFreshDrawing());
}

TEST_F(Exchange, ADroppedFileIsOpenedByTheMainWindow)
{
    DrawArrow(kFirst);
    const QByteArray contents = Contents();
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"page.lbd"_s);
    frame.Document().Save(path);
    Keys("Del");
    frame.Document().SetModified(false);

    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(path)});
    ASSERT_TRUE(DropFromOutside(file, {{300, 300}}));
    QCoreApplication::processEvents();
    EXPECT_EQ(Contents(), contents);
}

TEST_F(Exchange, WithoutAWordProcessorInsertIntoWordIsGreyAndSilent)
{
    DrawArrow(kFirst);
    EXPECT_FALSE(IsEnabled(ID_INSERT_WORD));
    Keys("Ctrl+W");
    EXPECT_THAT(messages, IsEmpty());
}

TEST(ServerItem, ThePictureHasAMarginOfThreePixels)
{
    auto arrow = std::make_shared<CArrowObj>(ARK_RIGHT);
    arrow->SetRect({40, 70, 100, 50});
    const CStelvarionSrvrItem item(CSelLabObj({arrow}));
    const RectF bounds = arrow->GetBounds();
    const QSize size(Trunc(bounds.w) + 6, Trunc(bounds.h) + 6);

    const auto data = item.OnGetClipboardData();
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    ASSERT_EQ(picture.size(), size);
    const Picture expected(size.width(), size.height(), [&](Canvas& canvas) {
        CSelLabObj({arrow}).DrawAt(canvas, {3, 3});
    });
    EXPECT_EQ(picture.convertToFormat(expected.Image().format()), expected.Image());
    EXPECT_EQ(expected.InkBounds().TopLeft(), Point(3, 3));

    // A container gets the same picture at (4, 4), and the size of the drawing in hundredths of a millimetre.
    const Picture container(size.width() + 10, size.height() + 10, [&](Canvas& canvas) { item.OnDraw(canvas); });
    EXPECT_EQ(container.InkBounds().TopLeft(), Point(7, 7));
    EXPECT_EQ(item.OnGetExtent(),
              QSize(qRound((Trunc(bounds.w) + 1) * 2540 / 96.0), qRound((Trunc(bounds.h) + 1) * 2540 / 96.0)));
    EXPECT_EQ(CStelvarionSrvrItem(CSelLabObj()).OnGetExtent(), QSize(0, 0));
}

// A drag across the heating mark marks it whole, where it shows, and Cut and Copy take it as the triangle, Cut from
// the page too; a drag from a text on past its end to the sign marks the text and the sign with its mark.
TEST_F(Exchange, TheHeatingMarkIsCutAsATriangleAndADragPastATextsEndMarksOnToThePointer)
{
    frame.Document().Open(QStringLiteral(STELVARION_EXAMPLES "/chlorine.lbd"));
    const auto heated = [](const ObjectPtr& object) {
        const auto* formula = dynamic_cast<const COrganicObj*>(object.get());
        return formula && std::ranges::any_of(formula->Layout().m_items, [&](const tLayoutItem& item) {
                   return formula->GetNodes()[item.m_nNode].IsHeatingMark();
               });
    };
    const auto found = std::ranges::find_if(Page(), heated);
    ASSERT_NE(found, Page().end());
    const auto formula = std::dynamic_pointer_cast<COrganicObj>(*found);
    const auto markOf = [&] {
        return std::ranges::find_if(formula->Layout().m_items, [&](const tLayoutItem& item) {
            return formula->GetNodes()[item.m_nNode].IsHeatingMark();
        });
    };
    const PointF origin = formula->GetRect().TopLeft();
    const Rect mark = markOf()->m_frame;
    Click(origin + PointF(mark.Center())); // Brings it to the front.
    const QByteArray before = Contents();
    Drag(origin + PointF(mark.left + 1, mark.Center().y), origin + PointF(mark.right - 1, mark.Center().y));
    EXPECT_TRUE(formula->HasTextSelection());
    EXPECT_FALSE(View().GetCaret());
    ASSERT_TRUE(IsEnabled(ID_EDIT_CUT));
    Keys("Ctrl+X");
    EXPECT_EQ(QApplication::clipboard()->text(), u"△"_s);
    EXPECT_EQ(markOf(), formula->Layout().m_items.end());
    EXPECT_TRUE(ShowsFreshDrawing());
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), before);

    const auto run = std::ranges::find_if(formula->Layout().m_items, [&](const tLayoutItem& item) {
        return formula->GetNodes()[item.m_nNode].m_strText.startsWith(u"4HCl");
    });
    ASSERT_NE(run, formula->Layout().m_items.end());
    const QString text = formula->GetNodes()[run->m_nNode].m_strText;
    Click(origin + PointF(run->m_body.Center()));
    Drag(origin + PointF(run->m_body.left + 1, run->m_body.Center().y),
         origin + PointF(mark.right + 40, mark.bottom + 30));
    Keys("Ctrl+C");
    EXPECT_EQ(QApplication::clipboard()->text(), text + u"=△"_s);
}
