#include "Ratios.h"

#include <cstdio>
#include <vector>

namespace {

std::vector<const Ratio*>& AllRatios()
{
    static std::vector<const Ratio*> ratios;
    return ratios;
}

} // namespace

void Measurements::Add(const std::string& benchmark, double seconds, const std::map<std::string, double>& counters)
{
    m_entries[benchmark] = {seconds, counters};
}

std::optional<double> Measurements::Seconds(const std::string& benchmark) const
{
    const auto found = m_entries.find(benchmark);
    return found == m_entries.end() ? std::nullopt : std::optional(found->second.seconds);
}

std::optional<double> Measurements::Counter(const std::string& benchmark, const std::string& counter) const
{
    const auto found = m_entries.find(benchmark);
    if (found == m_entries.end())
        return {};
    const auto value = found->second.counters.find(counter);
    return value == found->second.counters.end() ? std::nullopt : std::optional(value->second);
}

Ratio::Ratio(const char* description, double limit, RatioOf compute)
    : what(description), most(limit), of(std::move(compute))
{
    AllRatios().push_back(this);
}

RatioOf TimeRatio(std::string numerator, std::string denominator)
{
    return [=](const Measurements& measured) -> std::optional<double> {
        const auto above = measured.Seconds(numerator);
        const auto below = measured.Seconds(denominator);
        return above && below && *below > 0 ? std::optional(*above / *below) : std::nullopt;
    };
}

RatioOf CounterRatio(std::string numerator, std::string denominator, std::string counter)
{
    return [=](const Measurements& measured) -> std::optional<double> {
        const auto above = measured.Counter(numerator, counter);
        const auto below = measured.Counter(denominator, counter);
        return above && below && *below > 0 ? std::optional(*above / *below) : std::nullopt;
    };
}

void PrintRatios(const Measurements& measured)
{
    std::printf("\n%-72s %10s %8s\n", "ratio", "measured", "target");
    for (const Ratio* ratio : AllRatios()) {
        const std::optional<double> value = ratio->of(measured);
        if (value)
            std::printf("%-72s %10.4g %8.4g  %s\n", ratio->what, *value, ratio->most,
                        *value <= ratio->most ? "met" : "MISSED");
        else
            std::printf("%-72s %10s %8.4g\n", ratio->what, "not run", ratio->most);
    }
}
