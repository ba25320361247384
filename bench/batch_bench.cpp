// What ionvale-batch costs for a table of 10^5 runs, against the floor of the same runs on the
// sheet alone: each run's inputs written and Calculate clicked, nothing read or written as CSV.
// The last line gives the ratio.
#include "records/batch.h"
#include "records/csv.h"
#include "sheet/element_table.h"
#include "sheet/field_sheet.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using ionvale::FieldSheet;

constexpr int runCount = 100000;
const char* const columns[] = {"Element1", "Element2", "Element3", "v1", "v2",   "v3", "p1",
                               "p2",       "p3",       "W",        "t",  "Area", "I",  "Volt"};

// Alloys of one to three elements with off-round data, as a lab's table holds them.
const std::vector<std::vector<std::string>>& runs() {
    static const auto table = [] {
        std::mt19937 random(100000);
        std::uniform_int_distribution<int> row(0, 110), count(1, 3), digits(1, 9999);
        const auto number = [&](int scale) {
            return std::to_string(digits(random) / scale) + "." + std::to_string(digits(random));
        };
        std::vector<std::vector<std::string>> rows;
        for (int r = 0; r < runCount; ++r) {
            const int elements = count(random);
            std::vector<std::string> cells(14);
            for (int k = 0; k < elements; ++k) {
                cells[std::size_t(k)] = ionvale::elementTable[std::size_t(row(random))].name;
                cells[3 + std::size_t(k)] = std::to_string(1 + digits(random) % 3);
            }
            cells[6] = elements == 1 ? "100" : std::to_string(30 + digits(random) % 40);
            if (elements == 3)
                cells[7] = std::to_string(5 + digits(random) % 20);
            for (std::size_t i = 9; i < 14; ++i)
                cells[i] = number(100);
            rows.push_back(cells);
        }
        return rows;
    }();
    return table;
}

std::string csvOfRuns() {
    std::string csv = ionvale::records::csvRecord({std::begin(columns), std::end(columns)}, ',');
    for (const auto& row : runs())
        csv += ionvale::records::csvRecord(row, ',');
    return csv;
}

std::vector<int> elementRows(const std::vector<std::string>& row) {
    std::vector<int> rows(3, -1);
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t i = 0; i < ionvale::elementTable.size(); ++i)
            if (ionvale::elementTable[i].name == row[k])
                rows[k] = int(i);
    return rows;
}

void BM_SheetCalculate(benchmark::State& state) {
    // The element rows are found before the clock runs: the floor holds only the sheet's work.
    std::vector<std::vector<int>> chosen;
    for (const auto& row : runs())
        chosen.push_back(elementRows(row));
    for (auto _ : state) {
        FieldSheet sheet;
        for (std::size_t r = 0; r < runs().size(); ++r) {
            sheet.clear();
            for (std::size_t k = 0; k < 3; ++k)
                if (chosen[r][k] >= 0)
                    sheet.choose(columns[k], chosen[r][k]);
            for (std::size_t i = 3; i < 14; ++i)
                if (!runs()[r][i].empty())
                    sheet.write(columns[i], runs()[r][i]);
            sheet.calculate();
        }
        benchmark::DoNotOptimize(sheet.text("Eet"));
    }
}
BENCHMARK(BM_SheetCalculate)->Unit(benchmark::kMillisecond);

void BM_Batch(benchmark::State& state) {
    const std::string csv = csvOfRuns();
    for (auto _ : state) {
        const ionvale::records::BatchOutcome outcome = ionvale::records::runBatch(csv);
        benchmark::DoNotOptimize(outcome.output.data());
    }
}
BENCHMARK(BM_Batch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const ionvale::bench::RunTimes times = ionvale::bench::runBenchmarks(argc, argv);
    const double ratio = times.ratio("BM_Batch", "BM_SheetCalculate");
    if (ratio > 0)
        std::printf("ionvale-batch / sheet Calculate over %d runs: %.2f (at most 1.5)\n", runCount,
                    ratio);
}
