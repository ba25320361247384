// What a click on "Calculate" and one keystroke in a weight % field cost, each against a floor: the
// text-to-number and number-to-text conversions that the same work cannot avoid, timed alone in
// the same run. The last two lines give the ratios.
#include "sheet/field_sheet.h"
#include "sheet/numeric_text.h"
#include "tests/common/typical_run.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using ionvale::FieldSheet;

// A deposit of copper, zinc and nickel, every column complete, so that Calculate runs all three
// element passes and resets nothing.
FieldSheet filledSheet() {
    FieldSheet sheet;
    sheet.choose("Element1", 22);
    sheet.choose("Element2", 103);
    sheet.choose("Element3", 57);
    for (const auto& [field, text] : std::vector<std::pair<const char*, const char*>>{
             {"v1", "2"}, {"p1", "60"}, {"v2", "2"}, {"p2", "30"}, {"v3", "2"}})
        sheet.write(field, text);
    for (const auto& [field, text] : ionvale::test::typical::deposit) // the typical use's deposit
        sheet.write(field, text);
    return sheet;
}

// Conversions made by one Calculate of the filled sheet: per element pass 28 leading values and
// one strict value (steps 1 to 10) and 10 number texts; 5 leading values for the checks of the
// stages A to C; 27 leading values and 9 number texts for the totals.
constexpr int calculateReads = 3 * 29 + 5 + 27;
constexpr int calculateTexts = 3 * 10 + 9;
// One keystroke in p1 ('60' to '6' and back): the reactions of p1 and p2 read two fields each and
// write three complements.
constexpr int keystrokeReads = 6;
constexpr int keystrokeTexts = 3;

void BM_Calculate(benchmark::State& state) {
    FieldSheet sheet = filledSheet();
    bool heavier = false;
    for (auto _ : state) {
        // A new deposit weight each time, so that every result changes, as on a real click.
        sheet.write("W", (heavier = !heavier) ? "1.6" : "1.5");
        sheet.calculate();
    }
}
BENCHMARK(BM_Calculate);

void BM_Keystroke(benchmark::State& state) {
    FieldSheet sheet = filledSheet();
    bool shorter = false;
    for (auto _ : state)
        sheet.write("p1", (shorter = !shorter) ? "6" : "60");
}
BENCHMARK(BM_Keystroke);

// The floor: the same number of conversions, on the texts a calculated sheet shows.
void conversionFloor(benchmark::State& state, int reads, int texts) {
    FieldSheet sheet = filledSheet();
    sheet.calculate();
    std::vector<std::string> shown;
    for (const char* field : {"e1", "c1", "w1", "I1",  "w4", "Wh1", "t1", "cd1", "Ee1", "e2",
                              "c2", "w2", "I2", "Wh2", "t2", "cd2", "c",  "wt",  "It",  "Eet"})
        shown.push_back(sheet.text(field));
    std::vector<double> values;
    values.reserve(shown.size());
    for (const std::string& text : shown)
        values.push_back(ionvale::leadingValue(text) * 1.0000001);

    for (auto _ : state) {
        for (int i = 0; i < reads; ++i)
            benchmark::DoNotOptimize(ionvale::leadingValue(shown[i % shown.size()]));
        for (int i = 0; i < texts; ++i)
            benchmark::DoNotOptimize(ionvale::numberText(values[i % values.size()]));
    }
}

void BM_CalculateFloor(benchmark::State& state) {
    conversionFloor(state, calculateReads, calculateTexts);
}
BENCHMARK(BM_CalculateFloor);

void BM_KeystrokeFloor(benchmark::State& state) {
    conversionFloor(state, keystrokeReads, keystrokeTexts);
}
BENCHMARK(BM_KeystrokeFloor);

} // namespace

int main(int argc, char** argv) {
    const ionvale::bench::RunTimes times = ionvale::bench::runBenchmarks(argc, argv);
    std::printf("calculate/floor = %.2f\n", times.ratio("BM_Calculate", "BM_CalculateFloor"));
    std::printf("keystroke/floor = %.2f\n", times.ratio("BM_Keystroke", "BM_KeystrokeFloor"));
}
