// The labels of a run (records/run.h): their names in run files and batch tables, and the one
// form of a date that the journal sorts and filters by.
#pragma once

#include "records/run.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ionvale::records {

struct LabelName {
    std::string_view name; // as run files and batch tables have it, matched in any case
    std::string RunLabels::*member;
};

inline constexpr std::array<LabelName, 5> labelNames = {{
    {"bath", &RunLabels::bath},
    {"sample", &RunLabels::sample},
    {"operator", &RunLabels::operatorName},
    {"note", &RunLabels::note},
    {"date", &RunLabels::date},
}};

// The label of this name, in any case; none for another name.
std::optional<LabelName> labelNamed(std::string_view name);

// A date as the journal keeps it, "2026-12-03T14:02:00", from that form, from one with a blank
// instead of the T, without the seconds, or from a day alone ("2026-12-03", at midnight). None
// for anything else, or for a day that no calendar has (2026-02-30, 24:00).
std::optional<std::string> normalDate(std::string_view text);

} // namespace ionvale::records
