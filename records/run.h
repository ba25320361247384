// A run: what a person has entered and what the window shows, as texts. It is what a run file
// holds and what a row of a batch computes.
#pragma once

#include "sheet/field_sheet.h"

#include <array>
#include <optional>
#include <string>

namespace ionvale::records {

inline constexpr std::array<Field, 11> runInputFields = {
    Field::v1, Field::v2, Field::v3,   Field::p1, Field::p2,  Field::p3,
    Field::W,  Field::t,  Field::Area, Field::I,  Field::Volt};

// Every field the program writes and the window shows, in catalogue order.
inline constexpr std::size_t runResultCount = 33;
extern const std::array<Field, runResultCount> runResultFields;

struct ElementChoice {
    int row = -1;     // the chosen row of the element table, -1 for none
    std::string text; // the picker's text as shown, which a person may have typed over
};

// What the plater says of a run besides the sheet: the bath it was plated in, the part or sample,
// who plated it, a note, and when (ISO 8601 local time, "2026-12-03T14:02:00"). Each may stay
// empty. Run files, batch tables and the journal carry them under these names.
struct RunLabels {
    std::string bath;
    std::string sample;
    std::string operatorName; // "operator" in files and tables
    std::string note;
    std::string date;

    bool operator==(const RunLabels&) const = default;
};

struct Run {
    std::array<ElementChoice, 3> elements;
    std::array<std::string, runInputFields.size()> inputs; // in runInputFields order
    std::optional<std::array<std::string, runResultCount>> results;
    RunLabels labels;
};

// The run the sheet shows; results only where any result shows.
Run captureRun(const FieldSheet& sheet);

// Whether the run's results come from Calculate: a result other than the applied current
// density, which the current and the area show as they are typed.
bool holdsCalculatedResults(const Run& run);

} // namespace ionvale::records
