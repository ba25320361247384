// A run's place in the table `runs`: its texts in columns named by their fields, and the numbers
// read from them for the queries.
#pragma once

#include "records/run.h"

#include <array>
#include <optional>
#include <string>

namespace ionvale::journal {

class Statement;

// The texts' columns, quoted and separated by commas, in the order bindTexts() binds and
// readTexts() reads them: each element's row and text, the inputs, the results.
const std::string& textColumns();
inline constexpr int textColumnCount =
    6 + static_cast<int>(records::runInputFields.size() + records::runResultCount);

int bindTexts(Statement& statement, int firstIndex, const records::Run& run);
void readTexts(const Statement& statement, int firstColumn, records::Run& run);

// What the queries need of a run, from its texts; none where a text is not a number.
struct RunNumbers {
    std::string elements; // names of the chosen elements, ", " between
    std::optional<double> efficiency;
    std::optional<double> currentDensity;
    std::optional<double> thickness;
    std::optional<double> weight;
    std::optional<double> chargeAh; // current × time / 3600
    std::optional<double> area;
    std::array<std::optional<double>, 3> metal; // observed weight of each element, g
};

RunNumbers numbersOf(const records::Run& run);

// A text the sheet wrote or a person typed as a number ("1.5", "-0.25", "2e-3"); none for
// anything else ("", "?", "1,5", "inf").
std::optional<double> numberIn(const std::string& text);

} // namespace ionvale::journal
