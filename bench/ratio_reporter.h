// Runs the benchmarks that the command line selects with Google Benchmark's console report, and
// keeps each one's time per iteration, so that a benchmark can print its work against its floor
// measured in the same run.
#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace ionvale::bench {

class RunTimes {
public:
    void keep(const std::string& name, double time) { times_[name] = time; }

    // The time of `work` over that of `floor`, 0 where either did not run. With
    // --benchmark_repetitions the medians stand for the runs.
    double ratio(const std::string& work, const std::string& floor) const {
        const double floorTime = timeOf(floor);
        return floorTime > 0 ? timeOf(work) / floorTime : 0.0;
    }

private:
    double timeOf(const std::string& name) const {
        for (const std::string& key : {name + "_median", name}) {
            const auto found = times_.find(key);
            if (found != times_.end())
                return found->second;
        }
        return 0.0;
    }

    std::map<std::string, double> times_;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            times.keep(run.benchmark_name(), run.GetAdjustedRealTime());
    }

    RunTimes times;
};

inline RunTimes runBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.times;
}

} // namespace ionvale::bench
