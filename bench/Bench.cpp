#include "Bench.h"

#include "Ratios.h"
#include "Specimens.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

namespace {

QProcessEnvironment& Environment()
{
    static QProcessEnvironment environment;
    return environment;
}

QTemporaryDir& Scratch()
{
    static QTemporaryDir folder(QDir::tempPath() + u"/stelvarion-bench-XXXXXX"_s);
    return folder;
}

// Why the benchmark that runs now failed first, until its runs are reported.
std::optional<std::string>& PendingFailure()
{
    static std::optional<std::string> why;
    return why;
}

std::unique_ptr<BenchEditor>& TheEditor()
{
    static std::unique_ptr<BenchEditor> editor;
    return editor;
}

QString Saved(const QString& name, const ObjectList& objects)
{
    const QString path = ScratchPath(name);
    if (!QFile::exists(path)) {
        CStelvarionDoc document;
        document.InsertObjects(objects);
        document.Save(path);
    }
    return path;
}

// Keeps what every run measured, for the table of ratios at the end.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    CollectingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // A benchmark's repetitions all run before they are reported, first each of them, then their aggregates. With
        // aggregates only, a repetition that failed is not reported at all: the failure that the benchmark marked
        // tells of it.
        const auto& name = runs.front().run_name;
        const std::string benchmark = name.args.empty() ? name.function_name : name.function_name + '/' + name.args;
        if (std::optional<std::string>& why = PendingFailure()) {
            failures.try_emplace(benchmark, *why);
            why.reset();
        }
        for (const Run& run : runs) {
            if (run.error_occurred)
                failures.try_emplace(benchmark, run.error_message);
        }
        for (const Run& run : runs) {
            // With repetitions, their median stands for all of them; it comes after them.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!(run.run_type == Run::RT_Iteration || median) || failures.contains(benchmark) || run.iterations == 0)
                continue;
            std::map<std::string, double> counters;
            for (const auto& [counter, value] : run.counters)
                counters[counter] = value.value;
            // Named without the suffixes of the run's settings, such as "iterations:10".
            measured.Add(benchmark, run.real_accumulated_time / static_cast<double>(run.iterations), counters);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    Measurements measured;
    std::map<std::string, std::string> failures; // why, by benchmark
};

} // namespace

void Fail(benchmark::State& state, const std::string& why)
{
    state.SkipWithError(why.c_str());
    if (!PendingFailure())
        PendingFailure() = why;
}

bool FailedEarlier()
{
    return PendingFailure().has_value();
}

const QProcessEnvironment& OriginalEnvironment()
{
    return Environment();
}

QString ScratchPath(const QString& name)
{
    return Scratch().filePath(name);
}

QString PageFile(int count)
{
    return Saved(u"page-%1.lbd"_s.arg(count), MakePage(count));
}

QString NeighbourhoodFile(int centre)
{
    return Saved(u"around-%1.lbd"_s.arg(centre), MakeNeighbourhood(centre, 10));
}

BenchEditor& BenchEditor::Get()
{
    if (!TheEditor())
        TheEditor().reset(new BenchEditor);
    return *TheEditor();
}

void BenchEditor::Close()
{
    TheEditor().reset();
}

BenchEditor::BenchEditor()
{
    m_frame.show();
    m_frame.activateWindow();
    Finish();
}

void BenchEditor::Open(const QString& path, PointF centre)
{
    // Whatever a benchmark did to the page is thrown away.
    Document().SetModified(false);
    m_frame.OpenDocument(path);
    CStelvarionView& view = View();
    view.SetZoom(100);
    view.SetPageSize(QSize(kColumns, kLargePage / kColumns) * kCellSize);
    const QSize visible = view.viewport()->size();
    view.horizontalScrollBar()->setValue(Trunc(centre.x) - visible.width() / 2);
    view.verticalScrollBar()->setValue(Trunc(centre.y) - visible.height() / 2);
    Finish();
}

void BenchEditor::Command(tCommandId id)
{
    m_frame.Commands().Run(id);
}

void BenchEditor::Press(PointF pt)
{
    SendMouse(QEvent::MouseButtonPress, pt, Qt::LeftButton, Qt::LeftButton);
}

void BenchEditor::MoveTo(PointF pt, Qt::MouseButtons buttons)
{
    SendMouse(QEvent::MouseMove, pt, Qt::NoButton, buttons);
}

void BenchEditor::Release(PointF pt)
{
    SendMouse(QEvent::MouseButtonRelease, pt, Qt::LeftButton, Qt::NoButton);
}

void BenchEditor::SendMouse(QEvent::Type type, PointF pt, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget* viewport = View().viewport();
    const QPointF local = View().ToDevice(pt);
    QMouseEvent event(type, local, viewport->mapToGlobal(local), button, buttons, {});
    QApplication::sendEvent(viewport, &event);
}

void BenchEditor::Type(QChar character)
{
    QKeyEvent press(QEvent::KeyPress, 0, {}, QString(character));
    QApplication::sendEvent(&View(), &press);
}

void BenchEditor::Finish()
{
    QCoreApplication::processEvents();
}

int main(int argc, char** argv)
{
    // The benchmarks work on a screen of their own, with settings of their own.
    Environment() = QProcessEnvironment::systemEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(Scratch().path()));
    const QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(u"Benchmarks"_s);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter.measured);
    std::fflush(stdout);
    for (const auto& [benchmark, why] : reporter.failures)
        std::fprintf(stderr, "%s failed: %s\n", benchmark.c_str(), why.c_str());
    BenchEditor::Close();
    benchmark::Shutdown();
    return reporter.failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
