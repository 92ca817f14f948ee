// The engine's two conversions against ICU's Chinese calendar: per call on a spread of
// dates, and over the whole range (every day of 1912..2011, every lunar date of the table).
#include "AgreementCheck.h"
#include "calendar/LunarCalendar.h"
#include "IcuChineseCalendar.h"
#include "LunarDates.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <iostream>

namespace {

// Per-call measurements cycle through this many dates (a power of two for the mask).
constexpr std::size_t kSpread = 4096;

// Built on the first call and kept until the program ends, so benchmark functions that run several
// times get the same list without paying for it again.
const std::vector<Platform::TDateTime>& GregorianDays() {
    static const std::vector<Platform::TDateTime> days = AllGregorianDays();
    return days;
}

const std::vector<TLunarYmd>& LunarDates() {
    static const std::vector<TLunarYmd> dates = AllLunarDates();
    return dates;
}

// The stride 7919 shares no factor with the 36,525 days, so the 4096 picks are all different. Pick
// 1 is entry 7919, and pick 5 wraps round to 39,595 - 36,525 = 3070.
const std::vector<Platform::TDateTime>& GregorianSpread() {
    static const std::vector<Platform::TDateTime> days = SpreadOf(GregorianDays(), kSpread);
    return days;
}

const std::vector<TLunarYmd>& LunarSpread() {
    static const std::vector<TLunarYmd> dates = SpreadOf(LunarDates(), kSpread);
    return dates;
}

// The conversion writes its result into the three fields. DoNotOptimize makes the compiler treat
// them as used; without it the whole call could be dropped and the loop would time nothing.
void EngineToLunar(Platform::TDateTime day) {
    TLunarYmd date{0, 0, 0};
    LunarCalendar::GregorianToLunar(day, date.Year, date.Month, date.Day);
    benchmark::DoNotOptimize(date);
}

void EngineToGregorian(const TLunarYmd& date) {
    benchmark::DoNotOptimize(LunarCalendar::LunarToGregorian(date.Year, date.Month, date.Day));
}

// Takes the calendar from the caller, so that creating it is not part of the conversion being
// timed.
void IcuToLunar(TIcuChineseCalendar& icu, Platform::TDateTime day) {
    TLunarYmd date = icu.ToLunar(day);
    benchmark::DoNotOptimize(date);
}

void IcuToGregorian(TIcuChineseCalendar& icu, const TLunarYmd& date) {
    benchmark::DoNotOptimize(icu.ToGregorian(date));
}

// The mask wraps the index without a division, which would weigh on so short a loop: 4095 stays
// 4095 and 4096 becomes 0. This needs kSpread to be a power of two and the spread to hold exactly
// kSpread entries.
void BM_Engine_GregorianToLunar_PerCall(benchmark::State& state) {
    const auto& days = GregorianSpread();
    std::size_t i = 0;
    for ([[maybe_unused]] auto _ : state) EngineToLunar(days[i++ & (kSpread - 1)]);
    state.SetItemsProcessed(state.iterations());
}

void BM_Icu_GregorianToLunar_PerCall(benchmark::State& state) {
    const auto& days = GregorianSpread();
    // Made before the loop, because timing starts with the loop and the cost of createInstance
    // would otherwise be counted.
    TIcuChineseCalendar icu;
    std::size_t i = 0;
    for ([[maybe_unused]] auto _ : state) IcuToLunar(icu, days[i++ & (kSpread - 1)]);
    state.SetItemsProcessed(state.iterations());
}

void BM_Engine_LunarToGregorian_PerCall(benchmark::State& state) {
    const auto& dates = LunarSpread();
    std::size_t i = 0;
    for ([[maybe_unused]] auto _ : state) EngineToGregorian(dates[i++ & (kSpread - 1)]);
    state.SetItemsProcessed(state.iterations());
}

void BM_Icu_LunarToGregorian_PerCall(benchmark::State& state) {
    const auto& dates = LunarSpread();
    TIcuChineseCalendar icu;
    std::size_t i = 0;
    for ([[maybe_unused]] auto _ : state) IcuToGregorian(icu, dates[i++ & (kSpread - 1)]);
    state.SetItemsProcessed(state.iterations());
}

// One iteration converts the full list in calendar order, so neighbouring calls mostly fall in the
// same lunar month, unlike the far-apart picks of the per-call runs.
void BM_Engine_GregorianToLunar_AllDays(benchmark::State& state) {
    const auto& days = GregorianDays();
    for ([[maybe_unused]] auto _ : state)
        for (const Platform::TDateTime day : days) EngineToLunar(day);
    // Counts dates, not passes, so that items per second can be compared with the per-call
    // figures: 10 iterations over 36,525 days are 365,250 items.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(days.size()));
}

void BM_Icu_GregorianToLunar_AllDays(benchmark::State& state) {
    const auto& days = GregorianDays();
    TIcuChineseCalendar icu;
    for ([[maybe_unused]] auto _ : state)
        for (const Platform::TDateTime day : days) IcuToLunar(icu, day);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(days.size()));
}

void BM_Engine_LunarToGregorian_AllDates(benchmark::State& state) {
    const auto& dates = LunarDates();
    for ([[maybe_unused]] auto _ : state)
        for (const TLunarYmd& date : dates) EngineToGregorian(date);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(dates.size()));
}

void BM_Icu_LunarToGregorian_AllDates(benchmark::State& state) {
    const auto& dates = LunarDates();
    TIcuChineseCalendar icu;
    for ([[maybe_unused]] auto _ : state)
        for (const TLunarYmd& date : dates) IcuToGregorian(icu, date);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(dates.size()));
}

// Each engine benchmark is registered just before its ICU counterpart, which puts the two results
// next to each other.
BENCHMARK(BM_Engine_GregorianToLunar_PerCall);
BENCHMARK(BM_Icu_GregorianToLunar_PerCall);
BENCHMARK(BM_Engine_LunarToGregorian_PerCall);
BENCHMARK(BM_Icu_LunarToGregorian_PerCall);
// An iteration here is a whole list, so the time is shown in milliseconds.
BENCHMARK(BM_Engine_GregorianToLunar_AllDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Icu_GregorianToLunar_AllDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine_LunarToGregorian_AllDates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Icu_LunarToGregorian_AllDates)->Unit(benchmark::kMillisecond);

}  // namespace

// An exception that escapes (the engine refusing a date of the tables, say, or memory
// running out) ends the run with its message, not with std::terminate.
int main(int argc, char** argv) {
    try {
        // Runs before the options are read, so its report comes first whatever benchmarks are
        // selected.
        ReportAgreement();
        benchmark::Initialize(&argc, argv);
        // Initialize has removed the options it knows from argv; whatever is left besides the
        // program name is reported and ends the run with status 1.
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench_conversions: " << error.what() << '\n';
        return 1;
    }
}
