// Commands that take the whole page: open, save, select all, group and undo, at 10,000 objects against 1,000.
#include "Bench.h"
#include "Ratios.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSmallPage = 1'000;
constexpr double kMostGrowth = 12;

int PageSize(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

// Each iteration runs the command, between a preparation and a clean-up that are not timed.
void Time(benchmark::State& state, const std::function<void()>& prepare, tCommandId command,
          const std::function<void()>& cleanUp)
{
    BenchEditor& editor = BenchEditor::Get();
    editor.Open(PageFile(PageSize(state)));
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        editor.Finish();
        state.ResumeTiming();

        editor.Command(command);
        editor.Finish();

        state.PauseTiming();
        cleanUp();
        editor.Finish();
        state.ResumeTiming();
    }
}

void SelectAll()
{
    BenchEditor::Get().Command(ID_EDIT_SELECT_ALL);
}

void SelectNone()
{
    BenchEditor::Get().View().Select({});
}

void BM_Open(benchmark::State& state)
{
    BenchEditor& editor = BenchEditor::Get();
    const QString file = PageFile(PageSize(state));
    for (auto _ : state)
        editor.Open(file);
}

void BM_Save(benchmark::State& state)
{
    BenchEditor& editor = BenchEditor::Get();
    editor.Open(PageFile(PageSize(state)));
    const QString copy = ScratchPath(u"saved.lbd"_s);
    for (auto _ : state) {
        editor.Document().Save(copy);
        editor.Finish();
    }
}

void BM_SelectAll(benchmark::State& state)
{
    Time(
        state, [] {}, ID_EDIT_SELECT_ALL, SelectNone);
}

void BM_Group(benchmark::State& state)
{
    Time(state, SelectAll, ID_EDIT_GROUP, [] { BenchEditor::Get().Command(ID_EDIT_UNDO); });
}

void BM_Undo(benchmark::State& state)
{
    Time(
        state, [] { SelectAll(), BenchEditor::Get().Command(ID_EDIT_GROUP); }, ID_EDIT_UNDO, SelectNone);
}

#define PAGE_BENCHMARK(name) BENCHMARK(name)->Arg(kSmallPage)->Arg(kLargePage)->Unit(benchmark::kMillisecond)
PAGE_BENCHMARK(BM_Open);
PAGE_BENCHMARK(BM_Save);
PAGE_BENCHMARK(BM_SelectAll);
PAGE_BENCHMARK(BM_Group);
PAGE_BENCHMARK(BM_Undo);

const Ratio kOpen{"open, 10,000 objects against 1,000", kMostGrowth, TimeRatio("BM_Open/10000", "BM_Open/1000")};
const Ratio kSave{"save, 10,000 objects against 1,000", kMostGrowth, TimeRatio("BM_Save/10000", "BM_Save/1000")};
const Ratio kSelectAll{"select all, 10,000 objects against 1,000", kMostGrowth,
                       TimeRatio("BM_SelectAll/10000", "BM_SelectAll/1000")};
const Ratio kGroup{"group, 10,000 objects against 1,000", kMostGrowth, TimeRatio("BM_Group/10000", "BM_Group/1000")};
const Ratio kUndo{"undo, 10,000 objects against 1,000", kMostGrowth, TimeRatio("BM_Undo/10000", "BM_Undo/1000")};

} // namespace
