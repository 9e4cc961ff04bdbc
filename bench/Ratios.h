// What the benchmarks are for: ratios between measurements taken in one run, each with the most that it may be. A
// benchmark file declares its own, and the run ends with a table of them all.
//
//     const Ratio kDrag{"one drag step, large page against 10 objects", 2, TimeRatio("BM_DragStep/10000",
//     "BM_DragStep/10")};
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

// What one run measured: for each benchmark, by its name and arguments ("BM_DragStep/10"), seconds per iteration and
// the counters.
class Measurements
{
public:
    void Add(const std::string& benchmark, double seconds, const std::map<std::string, double>& counters);

    std::optional<double> Seconds(const std::string& benchmark) const;
    std::optional<double> Counter(const std::string& benchmark, const std::string& counter) const;

private:
    struct tEntry
    {
        double seconds = 0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, tEntry> m_entries;
};

// Nothing when a measurement is missing, as when a filter left its benchmark out.
using RatioOf = std::function<std::optional<double>(const Measurements&)>;

struct Ratio
{
    Ratio(const char* description, double limit, RatioOf compute);

    const char* what;
    double most;
    RatioOf of;
};

RatioOf TimeRatio(std::string numerator, std::string denominator);
RatioOf CounterRatio(std::string numerator, std::string denominator, std::string counter);

// The table, in the order of declaration.
void PrintRatios(const Measurements& measured);
