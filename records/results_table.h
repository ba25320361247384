// The results table: the inputs and every result of a run, one quantity a row, with its unit and
// the texts that the window shows in the columns Element # 1, # 2, # 3 and Total. Copy results
// puts it on the clipboard as tab-separated values and as HTML, so that a spreadsheet gets one
// number a cell.
#pragma once

#include "sheet/field_sheet.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ionvale::records {

// One row: the fields shown in each column, or none where the window shows nothing there.
struct TableRow {
    std::string_view quantity;
    std::string_view unit;
    std::array<std::optional<Field>, 4> cells; // Element # 1, # 2, # 3, Total
};

extern const std::vector<TableRow> resultsTableRows;
inline constexpr std::array<std::string_view, 4> resultsTableColumns = {
    "Element # 1", "Element # 2", "Element # 3", "Total"};

// The header row (Quantity, Unit and the four columns), then one line a row; cells are the
// sheet's texts with tabs and line breaks turned into blanks, so no text can split a cell.
std::string resultsTsv(const FieldSheet& sheet);
// The same table as an HTML fragment, every text escaped.
std::string resultsHtml(const FieldSheet& sheet);

} // namespace ionvale::records
