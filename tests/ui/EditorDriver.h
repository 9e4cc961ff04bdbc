// Works the whole window as a user would, with mouse and keyboard. Points are in the page's logical units.
//
//     Pick(ID_ARROW, 3);
//     Drag({100, 100}, {200, 160});
//     Keys("Ctrl+Z");
//     EXPECT_THAT(Page(), IsEmpty());
#pragma once

#include "app/MainFrame.h"
#include "palettes/PaletteDriver.h"
#include "support/Printers.h"

#include <QMessageBox>

#include <deque>

class CElectronFormulaObj;
class COrganicObj;

void PrintTo(const tCaret& caret, std::ostream* out);

// What the objects show, with nothing that editing adds: no handles, no caret, no edit boxes, no marked characters.
// Drawn at 100 % over the area, on white as a sheet would print them, or on other paper.
QImage DrawnObjects(const ObjectList& objects, const Rect& area, Qt::GlobalColor paper = Qt::white);
// Where the objects can leave ink.
Rect InkArea(const ObjectList& objects);
// The smallest rectangle that holds every pixel in which the two drawings differ, in page units of the area that they
// were drawn over; nothing where they are alike.
std::optional<Rect> DrawnDifference(const QImage& one, const QImage& other, const Rect& area);
// The middle of the heating mark over or under a formula's sign.
PointF OnHeatingMark(const COrganicObj& formula);
// Where the text of an electron-dot formula's atom with that symbol lies on the page.
Rect AtomText(const CElectronFormulaObj& formula, const QString& symbol);
// A point within that text, a quarter of its width from the left.
PointF InAtom(const CElectronFormulaObj& formula, const QString& symbol);

class EditorDriver : public QObject
{
public:
    EditorDriver();

    CStelvarionView& View() { return frame.View(); }
    const ObjectList& Page() { return frame.Document().Objects(); }
    const ObjectList& Selection() { return View().Selection().Objects(); }
    // The topmost object, which must be a T.
    template <class T = CLabBaseObj>
    T& Top()
    {
        return dynamic_cast<T&>(*Page().at(Page().size() - 1));
    }
    // The page as a file would hold it.
    QByteArray Contents();
    // Whether the window shows just what drawing the page afresh gives. No gesture may be in progress.
    bool ShowsFreshDrawing();

    // Toolbars and menus.
    QWidget* Control(tCommandId id) { return FindControl(frame, id); }
    // A cell of a palette, or a row of a combo.
    void Pick(tCommandId control, int cell);
    // Does nothing when the command is grey.
    void Command(tCommandId id);
    // The row of 常用化学方程式 that holds the item of that name.
    int LibraryRow(const QString& name);
    // A formula typed into a small frame, which grows to fit it closely.
    void TypeInNewFormula(QStringView text);
    // Saves the page into a new file, starts an empty page and opens the file again.
    void SaveAndReopen();
    bool IsEnabled(tCommandId id);
    bool IsChecked(tCommandId id);

    // The left button.
    void Press(PointF pt, Qt::KeyboardModifiers modifiers = {});
    void MoveTo(PointF pt);
    void Release(PointF pt, Qt::KeyboardModifiers modifiers = {});
    void Click(PointF pt, Qt::KeyboardModifiers modifiers = {});
    void DoubleClick(PointF pt);
    // The modifiers are held at the release.
    void Drag(PointF from, PointF to, Qt::KeyboardModifiers modifiers = {});
    // Opens the context menu there.
    void RightClick(PointF pt);
    // Clicks the command in the menu that is open.
    void ChooseFromMenu(tCommandId id);
    Qt::CursorShape CursorShape() { return View().viewport()->cursor().shape(); }

    // A key with its modifiers: "Ctrl+Z", "Del", "Left", "Backspace", "Return", "Esc".
    void Keys(const char* key, int times = 1);
    // Key by key; what is not ASCII comes from the input method.
    void Type(QStringView text);
    // Types the text and tells whether it was drawn where the caret was drawn: its ink lies within a quarter of the
    // line's height of the caret, as at the start of a run or in the middle of a centred text.
    bool TypeAtTheCaret(QStringView text);

    // Each of these deals with one of the next dialogs to open, in order. A dialog that nobody expects fails the test.
    // The function is to close the dialog; if it does not, the dialog is cancelled.
    void OnDialog(std::function<void(QDialog&)> answer) { m_answers.push_back(std::move(answer)); }
    void OnMessage(QMessageBox::StandardButton button = QMessageBox::Ok);
    void OnFileDialog(const QString& path);
    bool AllDialogsCame() const { return m_answers.empty(); }
    // Deals with the dialogs that nobody expects, instead of failing the test.
    void OnAnyOtherDialog(std::function<void(QDialog&)> answer) { m_otherAnswer = std::move(answer); }

    CMainFrame frame;
    QStringList messages; // The texts of the message boxes so far.

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint InWindow(PointF pt);
    QWindow* ActiveWindow();
    void Answer(QDialog& dialog);

    std::deque<std::function<void(QDialog&)>> m_answers;
    std::function<void(QDialog&)> m_otherAnswer;
};

// The fixture of a scenario. In the end every expected dialog must have come, and no stale pixel may be left.
class EditorTest : public testing::Test, protected EditorDriver
{
protected:
    void TearDown() override;

    // Each edit changes the page as one step, which undo and redo replay exactly, leaving no stale pixel.
    void ExpectEachStepUndoes(std::span<const std::function<void()>> edits);

    // The same for a scenario written out step by step: it begins with an empty history, and ends each undo step. A
    // step that only switches a mode, such as the typing level, leaves the file as it was.
    void BeginSteps();
    void EndStep(bool changesFile = true);
    void ExpectStepsUndoAndRedo();

private:
    std::vector<QByteArray> m_steps; // the page before the first step and after each
};
