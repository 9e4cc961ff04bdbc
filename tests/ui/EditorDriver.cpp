#include "ui/EditorDriver.h"

#include "objects/ObjectFactory.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/formula/OrganicObj.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <ranges>

namespace {

// A drawing larger than this is of a page that has run far off; its far parts are left out.
constexpr int kLargestDrawnSide = 4000;

Rect Capped(const Rect& area)
{
    return {area.left, area.top, std::min(area.right, area.left + kLargestDrawnSide),
            std::min(area.bottom, area.top + kLargestDrawnSide)};
}

} // namespace

QImage DrawnObjects(const ObjectList& objects, const Rect& area, Qt::GlobalColor paper)
{
    const Rect drawn = Capped(area);
    QImage image(std::max(drawn.Width(), 1), std::max(drawn.Height(), 1), QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    painter.translate(-drawn.left, -drawn.top);
    Canvas canvas(painter);
    for (const ObjectPtr& object : objects) {
        // A copy, whose marked characters can be let go without touching the page.
        const ObjectPtr copy = object->Clone();
        if (auto* text = dynamic_cast<TextEditable*>(copy.get()))
            text->CollapseTextSelection();
        copy->Draw(canvas);
    }
    return image;
}

Rect InkArea(const ObjectList& objects)
{
    Rect area;
    for (const ObjectPtr& object : objects)
        area = area.United(object->GetInvalidRect());
    return area;
}

std::optional<Rect> DrawnDifference(const QImage& one, const QImage& other, const Rect& area)
{
    if (one.size() != other.size())
        return area;
    std::optional<Rect> differing;
    for (int y = 0; y < one.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < one.width(); ++x) {
            if (a[x] != b[x]) {
                const Rect pixel{area.left + x, area.top + y, area.left + x + 1, area.top + y + 1};
                differing = differing ? differing->United(pixel) : pixel;
            }
        }
    }
    return differing;
}

void PrintTo(const tCaret& caret, std::ostream* out)
{
    *out << "caret at " << caret.m_ptTop.x << ", " << caret.m_ptTop.y << " of height " << caret.m_nHeight;
}

PointF OnHeatingMark(const COrganicObj& formula)
{
    for (const tLayoutItem& item : formula.Layout().m_items) {
        if (formula.GetNodes()[item.m_nNode].IsHeatingMark())
            return PointF(item.m_frame.Translated(formula.GetRect().TopLeft().Truncated()).At(0.5, 0.5));
    }
    ADD_FAILURE() << "no heating mark";
    return {};
}

Rect AtomText(const CElectronFormulaObj& formula, const QString& symbol)
{
    const std::vector<tElectronNode>& nodes = formula.GetContent().m_nodes;
    const auto atom = ENodeId(std::ranges::find(nodes, symbol, &tElectronNode::m_strText) - nodes.begin());
    return formula.Layout().Find(atom)->TextRect().Translated(formula.GetRect().TopLeft().Truncated());
}

PointF InAtom(const CElectronFormulaObj& formula, const QString& symbol)
{
    const Rect text = AtomText(formula, symbol);
    return PointF(Point{text.left + text.Width() / 4, (text.top + text.bottom) / 2});
}

EditorDriver::EditorDriver()
{
    QCoreApplication::setOrganizationName(u"Tests"_s);
    qApp->installEventFilter(this);
    frame.resize(1200, 900);
    frame.show();
    ActiveWindow();
}

QByteArray EditorDriver::Contents()
{
    return WriteObjects(Page());
}

bool EditorDriver::ShowsFreshDrawing()
{
    // The caret blinks only while the page has the keyboard; where it stands and what the keys do stay as they are.
    const bool focused = View().hasFocus();
    View().clearFocus();
    const QImage shown = View().viewport()->grab().toImage();
    if (focused)
        View().setFocus();
    QImage fresh = shown;
    fresh.fill(Qt::white);
    {
        QPainter painter(&fresh);
        painter.translate(View().ToDevice({}));
        painter.scale(View().GetZoom() / 100.0, View().GetZoom() / 100.0);
        Canvas canvas(painter);
        View().OnDraw(canvas);
    }
    return shown == fresh;
}

void EditorDriver::Pick(tCommandId control, int cell)
{
    if (qobject_cast<QComboBox*>(Control(control)))
        PickRow(Control(control), cell);
    else
        PickCell(Control(control), cell);
    QCoreApplication::processEvents();
}

void EditorDriver::Command(tCommandId id)
{
    if (IsEnabled(id))
        frame.Commands().Action(id)->trigger();
    QCoreApplication::processEvents();
}

int EditorDriver::LibraryRow(const QString& name)
{
    return qobject_cast<QComboBox*>(Control(ID_FORMULA))->findText(name);
}

void EditorDriver::TypeInNewFormula(QStringView text)
{
    Command(ID_ORGANIC_AREA), Drag({200, 200}, {240, 230}), Type(text);
}

void EditorDriver::SaveAndReopen()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"page.lbd"_s);
    OnFileDialog(path);
    Command(ID_FILE_SAVE);
    Command(ID_FILE_NEW);
    EXPECT_THAT(Page(), testing::IsEmpty());
    OnFileDialog(path);
    Command(ID_FILE_OPEN);
}

bool EditorDriver::IsEnabled(tCommandId id)
{
    return frame.Commands().Action(id)->isEnabled();
}

bool EditorDriver::IsChecked(tCommandId id)
{
    return frame.Commands().Action(id)->isChecked();
}

QPoint EditorDriver::InWindow(PointF pt)
{
    return View().viewport()->mapTo(&frame, View().ToDevice(pt).toPoint());
}

// Without a window manager nobody hands the keyboard back when a dialog has closed.
QWindow* EditorDriver::ActiveWindow()
{
    if (!frame.isActiveWindow()) {
        frame.activateWindow();
        // Usually no wait is needed, and every wait lasts at least 10 ms.
        QCoreApplication::processEvents();
        EXPECT_TRUE(frame.isActiveWindow() || QTest::qWaitForWindowActive(&frame));
    }
    return frame.windowHandle();
}

void EditorDriver::Press(PointF pt, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(ActiveWindow(), Qt::LeftButton, modifiers, InWindow(pt));
}

void EditorDriver::MoveTo(PointF pt)
{
    QTest::mouseMove(ActiveWindow(), InWindow(pt));
}

void EditorDriver::Release(PointF pt, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseRelease(ActiveWindow(), Qt::LeftButton, modifiers, InWindow(pt));
}

void EditorDriver::Click(PointF pt, Qt::KeyboardModifiers modifiers)
{
    MoveTo(pt);
    Press(pt, modifiers);
    Release(pt, modifiers);
}

void EditorDriver::DoubleClick(PointF pt)
{
    MoveTo(pt);
    QTest::mouseDClick(ActiveWindow(), Qt::LeftButton, {}, InWindow(pt));
}

void EditorDriver::Drag(PointF from, PointF to, Qt::KeyboardModifiers modifiers)
{
    MoveTo(from);
    Press(from);
    MoveTo(Midpoint(from, to));
    MoveTo(to);
    Release(to, modifiers);
}

void EditorDriver::RightClick(PointF pt)
{
    MoveTo(pt);
    QTest::mousePress(ActiveWindow(), Qt::RightButton, {}, InWindow(pt));
    // The menu is open by now, and has the mouse.
    QTest::mouseRelease(frame.windowHandle(), Qt::RightButton, {}, InWindow(pt));
}

void EditorDriver::ChooseFromMenu(tCommandId id)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu) << "no menu is open";
    QAction* action = frame.Commands().Action(id);
    ASSERT_TRUE(menu->actions().contains(action));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QCoreApplication::processEvents();
}

void EditorDriver::Keys(const char* key, int times)
{
    const QKeyCombination combination = QKeySequence(QString::fromLatin1(key))[0];
    for (int i = 0; i < times; ++i)
        QTest::keyClick(ActiveWindow(), combination.key(), combination.keyboardModifiers());
}

void EditorDriver::Type(QStringView text)
{
    for (const QChar character : text) {
        QWindow* window = ActiveWindow();
        if (character.unicode() < 0x80) {
            QTest::keyClick(window, character.toLatin1());
        } else {
            QInputMethodEvent event;
            event.setCommitString(character);
            QCoreApplication::sendEvent(window->focusObject(), &event);
        }
    }
}

bool EditorDriver::TypeAtTheCaret(QStringView text)
{
    const std::optional<tCaret> caret = View().GetCaret();
    if (!caret)
        return false;
    // The object typed into is drawn alone, since another may cover it, far enough about the caret to hold a letter
    // of the largest font, and on white and on black paper, since its letters may be either.
    const ObjectList typedInto = Selection().size() == 1 ? Selection() : Page();
    const int reach = std::max(200, 2 * caret->m_nHeight);
    const Point at = caret->m_ptTop;
    const Rect area{at.x - reach, at.y - reach, at.x + reach, at.y + reach};
    constexpr Qt::GlobalColor kPapers[]{Qt::white, Qt::black};
    std::vector<QImage> before;
    for (const Qt::GlobalColor paper : kPapers)
        before.push_back(DrawnObjects(typedInto, area, paper));
    Type(text);
    const int half = std::max(caret->m_nHeight / 4, 2);
    const Rect around{at.x - half, at.y, at.x + half + 1, at.y + caret->m_nHeight};
    const QRect inImage = around.Translated(Point{} - area.TopLeft()).ToQRect();
    return std::ranges::any_of(std::views::iota(size_t{0}, std::size(kPapers)), [&](size_t paper) {
        const QImage after = DrawnObjects(typedInto, area, kPapers[paper]);
        return DrawnDifference(before[paper].copy(inImage), after.copy(inImage), around).has_value();
    });
}

void EditorDriver::OnMessage(QMessageBox::StandardButton button)
{
    OnDialog([button](QDialog& dialog) {
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_TRUE(box && box->button(button));
        box->button(button)->click();
    });
}

void EditorDriver::OnFileDialog(const QString& path)
{
    OnDialog([path](QDialog& dialog) {
        ASSERT_TRUE(qobject_cast<QFileDialog*>(&dialog));
        dialog.findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(QFileInfo(path).absoluteFilePath());
        dialog.accept();
    });
}

bool EditorDriver::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog && event->type() == QEvent::Show && !event->spontaneous())
        QTimer::singleShot(0, dialog, [this, dialog] { Answer(*dialog); });
    return false;
}

void EditorDriver::Answer(QDialog& dialog)
{
    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (box)
        messages << box->text();

    if (m_answers.empty() && m_otherAnswer) {
        m_otherAnswer(dialog);
    } else if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << (box ? box->text() : dialog.windowTitle()).toStdString();
    } else {
        const auto answer = std::move(m_answers.front());
        m_answers.pop_front();
        answer(dialog);
    }
    if (dialog.isVisible())
        dialog.reject();
}

void EditorTest::TearDown()
{
    QCoreApplication::processEvents();
    EXPECT_TRUE(AllDialogsCame());
    View().EndGesture();
    EXPECT_TRUE(ShowsFreshDrawing());
}

void EditorTest::ExpectEachStepUndoes(std::span<const std::function<void()>> edits)
{
    BeginSteps();
    for (const auto& edit : edits) {
        edit();
        EndStep();
    }
    ExpectStepsUndoAndRedo();
}

void EditorTest::BeginSteps()
{
    m_steps = {Contents()};
}

void EditorTest::EndStep(bool changesFile)
{
    const size_t step = m_steps.size();
    if (changesFile) {
        EXPECT_NE(Contents(), m_steps.back()) << "edit " << step;
    }
    EXPECT_TRUE(ShowsFreshDrawing()) << "edit " << step;
    m_steps.push_back(Contents());
}

void EditorTest::ExpectStepsUndoAndRedo()
{
    for (size_t i = m_steps.size() - 1; i-- > 0;) {
        Command(ID_EDIT_UNDO);
        ASSERT_EQ(Contents(), m_steps[i]) << "undo to " << i;
        EXPECT_TRUE(ShowsFreshDrawing()) << "undo to " << i;
    }
    EXPECT_FALSE(IsEnabled(ID_EDIT_UNDO));
    for (size_t i = 1; i < m_steps.size(); ++i) {
        Command(ID_EDIT_REDO);
        ASSERT_EQ(Contents(), m_steps[i]) << "redo to " << i;
    }
    EXPECT_FALSE(IsEnabled(ID_EDIT_REDO));
}
