// What leaves the planner for a job sheet: the deposit at round steps of time up to the plan, and
// any table of cells as tab-separated text and as HTML, which spreadsheets and word processors
// paste as cells (figures with '.' as the point, each unit in a cell of its own).
#pragma once

#include "plan/plan.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ionvale::plan {

struct ScheduleRow {
    double seconds;
    double grams;
    std::optional<double> microns; // none where the deposit has no thickness
};

// The deposit after each of these times that is short of the plan's, then at the plan's own
// time: it grows in proportion to time, from 0.
std::vector<ScheduleRow> scheduleOf(const Plan& plan, std::span<const double> seconds);

using Table = std::vector<std::vector<std::string>>;

std::string tableTsv(const Table& table);
std::string tableHtml(const Table& table);

} // namespace ionvale::plan
