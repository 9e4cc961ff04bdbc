// What the benchmarks share: the scratch folder, the page files, and the editor's window in which they work.
#pragma once

#include "app/MainFrame.h"

#include <QEvent>
#include <QProcessEnvironment>

#include <string>

namespace benchmark {
class State;
}

// The environment in which the benchmark was started, for the programs that it starts.
const QProcessEnvironment& OriginalEnvironment();
// A file in a folder that lasts as long as the run.
QString ScratchPath(const QString& name);
// A saved page of the first `count` specimens, written when first asked for.
QString PageFile(int count);
// The same for the ten specimens that lie nearest to a cell of the large page.
QString NeighbourhoodFile(int centre);

// Ends the benchmark's run with an error; call it and leave the benchmark's loop at once. Its measurements then count
// for nothing, even where other repetitions of it succeeded, its ratios are not run, and the program's exit status says
// that something failed.
void Fail(benchmark::State& state, const std::string& why);
// Whether the benchmark that runs now has failed in an earlier repetition. A repetition that succeeded after it would
// give a median as if all had been measured, so it skips instead.
bool FailedEarlier();

// The cell in the middle of the large page, around which the pointer works.
constexpr int kMiddleCell = 50 * 100 + 50;
constexpr int kLargePage = 10'000;

// The editor's main window, shown on the benchmark's own screen. All benchmarks share it.
class BenchEditor
{
public:
    static BenchEditor& Get();
    // Closes the window, before the application goes.
    static void Close();

    CMainFrame& Frame() { return m_frame; }
    CStelvarionView& View() { return m_frame.View(); }
    CStelvarionDoc& Document() { return m_frame.Document(); }

    // Opens the file, at 100 % with the page's point in the middle of the view, and draws it.
    void Open(const QString& path, PointF centre = {});
    void Command(tCommandId id);
    // The left button, at a point of the page.
    void Press(PointF pt);
    void MoveTo(PointF pt, Qt::MouseButtons buttons);
    void Release(PointF pt);
    void Type(QChar character);
    // Handles what is pending, the painting of the window included.
    void Finish();

private:
    BenchEditor();
    void SendMouse(QEvent::Type type, PointF pt, Qt::MouseButton button, Qt::MouseButtons buttons);

    CMainFrame m_frame;
};
