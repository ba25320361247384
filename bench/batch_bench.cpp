// What ionvale-batch costs for a table of 10^5 runs on one thread, against the floor of the same
// runs on the sheet alone: each run's inputs written and Calculate clicked, nothing read or written
// as CSV. Then 10^6 runs streamed on one thread and on every core. The last lines give the ratio
// and the times.
#include "records/batch.h"
#include "records/csv.h"
#include "sheet/element_table.h"
#include "sheet/field_sheet.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <sstream>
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

// The table streamed as ionvale-batch streams it, `copies` times over, its output counted.
std::size_t streamBatch(const std::string& rows, int copies, unsigned jobs) {
    std::string csv = ionvale::records::csvRecord({std::begin(columns), std::end(columns)}, ',');
    for (int i = 0; i < copies; ++i)
        csv += rows;
    std::istringstream in(std::move(csv));
    std::size_t written = 0;
    ionvale::records::BatchOptions options;
    options.jobs = jobs;
    (void)ionvale::records::runBatch(
        in,
        [&](std::string_view text) {
            written += text.size();
            return true;
        },
        options);
    return written;
}

const std::string& rowsOfRuns() {
    static const std::string rows = [] {
        std::string text;
        for (const auto& row : runs())
            text += ionvale::records::csvRecord(row, ',');
        return text;
    }();
    return rows;
}

void BM_Batch(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(streamBatch(rowsOfRuns(), 1, 1));
}
BENCHMARK(BM_Batch)->Unit(benchmark::kMillisecond);

void BM_BatchMillionRows(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(streamBatch(rowsOfRuns(), 10, unsigned(state.range(0))));
}
// One thread, then one a core (0).
BENCHMARK(BM_BatchMillionRows)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const ionvale::bench::RunTimes times = ionvale::bench::runBenchmarks(argc, argv);
    const double ratio = times.ratio("BM_Batch", "BM_SheetCalculate");
    if (ratio > 0)
        std::printf(
            "ionvale-batch / sheet Calculate over %d runs, one thread: %.2f (at most 1.2)\n",
            runCount, ratio);
    const double cores =
        times.ratio("BM_BatchMillionRows/1/iterations:1", "BM_BatchMillionRows/0/iterations:1");
    if (cores > 0)
        std::printf("10^6 runs, one thread over every core: %.2f\n", cores);
}
