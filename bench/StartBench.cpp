// Starting the editor until its window shows, against a bare Qt main window; and the memory that a large page takes.
#include "Bench.h"
#include "Ratios.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <string>
#include <variant>

namespace {

constexpr int kStarts = 10;
constexpr int kPatience = 60'000; // ms

struct tVisible
{
    double seconds = 0;
    double kibibytes = 0;
};

// Starts one of the programs that print when their window first shows, and ends it then; or says why it did not show.
std::variant<tVisible, std::string> StartUntilVisible(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = OriginalEnvironment();
    // The editor enters itself in the desktop's menus and keeps settings; here that stays in the scratch folder.
    for (const QString& variable : {u"XDG_CONFIG_HOME"_s, u"XDG_DATA_HOME"_s})
        environment.insert(variable, ScratchPath(u"home"_s));
    if (!environment.contains(u"DISPLAY"_s) && !environment.contains(u"WAYLAND_DISPLAY"_s))
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    const std::string name = program.toStdString();
    const auto started = std::chrono::steady_clock::now().time_since_epoch();
    process.start(QCoreApplication::applicationDirPath() + u'/' + program, arguments);
    if (!process.waitForFinished(kPatience))
        return name + " did not show its window within a minute";
    if (process.exitStatus() == QProcess::CrashExit)
        return name + " crashed before it showed its window";
    const QList<QByteArray> words = process.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 3 || words[0] != "visible")
        return name + " ended with exit status " + std::to_string(process.exitCode()) + " before it showed its window";
    const double seconds = (words[1].toDouble() - std::chrono::nanoseconds(started).count()) * 1e-9;
    return tVisible{seconds, words[2].toDouble()};
}

void Start(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    if (FailedEarlier())
        return Fail(state, "skipped after a failed start");
    double kibibytes = 0;
    for (auto _ : state) {
        const std::variant<tVisible, std::string> start = StartUntilVisible(program, arguments);
        if (const auto* why = std::get_if<std::string>(&start)) {
            Fail(state, *why);
            break;
        }
        const tVisible& visible = std::get<tVisible>(start);
        state.SetIterationTime(visible.seconds);
        kibibytes += visible.kibibytes;
    }
    state.counters["resident_KiB"] = benchmark::Counter(kibibytes, benchmark::Counter::kAvgIterations);
}

void BM_StartBareWindow(benchmark::State& state)
{
    Start(state, u"bench-start-bare"_s, {});
}

void BM_StartEditor(benchmark::State& state)
{
    Start(state, u"bench-start-editor"_s, {});
}

void BM_StartEditorWithLargePage(benchmark::State& state)
{
    const QString file = PageFile(kLargePage);
    Start(state, u"bench-start-editor"_s, {file});
    state.counters["file_KiB"] = static_cast<double>(QFileInfo(file).size()) / 1024;
}

BENCHMARK(BM_StartBareWindow)->UseManualTime()->Iterations(kStarts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartEditor)->UseManualTime()->Iterations(kStarts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartEditorWithLargePage)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

const Ratio kStartTime{"start to visible window: time, editor against bare window", 1.5,
                       TimeRatio("BM_StartEditor", "BM_StartBareWindow")};
const Ratio kStartMemory{"start to visible window: resident memory, editor against bare window", 2,
                         CounterRatio("BM_StartEditor", "BM_StartBareWindow", "resident_KiB")};
const Ratio kPageMemory{"memory of the large page over the empty editor, against its file's size", 10,
                        [](const Measurements& measured) -> std::optional<double> {
                            const std::string withPage = "BM_StartEditorWithLargePage";
                            const auto full = measured.Counter(withPage, "resident_KiB");
                            const auto file = measured.Counter(withPage, "file_KiB");
                            const auto empty = measured.Counter("BM_StartEditor", "resident_KiB");
                            if (!full || !file || !empty)
                                return {};
                            return (*full - *empty) / *file;
                        }};

} // namespace
