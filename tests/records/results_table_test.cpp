/*
 * Checks how the results of a FieldSheet are written as tab-separated text and as HTML. cells
 * takes the tab-separated text apart, and typicalCopper supplies a calculated sheet whose numbers
 * can be worked out by hand. A second sheet, with awkward text in a picker and no calculation,
 * shows how each format keeps typed characters from breaking its structure.
 */
#include "records/results_table.h"
#include "tests/common/typical_run.h"

#include "person.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace ionvale {
namespace {

// Knows no quoting: every tab ends a cell and every line feed a row. "a\t\tb\t" gives four cells,
// "a", "", "b" and "".
std::vector<std::vector<std::string>> cells(const std::string& tsv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(tsv);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> row;
        std::size_t from = 0;
        for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
            row.push_back(line.substr(from, tab - from));
        // The rest after the last tab is kept even when empty, so a row without a total still
        // counts six cells.
        row.push_back(line.substr(from));
        rows.push_back(row);
    }
    return rows;
}

// The typical deposit: Copper, valency 2, 100 %, 1.5 g in 3600 s on 100 cm^2 at 2 A and 3 V.
// By Faraday's law with 96500 C/mol: 2 A for 3600 s deposit 63.55 * 7200 / (2 * 96500) =
// 2.370777 g, so 1.5 g is 63.270391 %; the energy is 3 V * 2 A * 1 h = 6 Wh.
FieldSheet typicalCopper() {
    // type appends to what a field holds, so the listed values come out right only in fields that
    // are still empty.
    FieldSheet sheet;
    sheet.choose("Element1", test::typical::copperRow);
    for (const auto& [field, text] : test::typical::element1)
        test::type(sheet, field, text);
    for (const auto& [field, text] : test::typical::deposit)
        test::type(sheet, field, text);
    sheet.calculate();
    return sheet;
}

TEST(ResultsTable, TabSeparatedRowsCarryQuantityUnitAndTheFourColumns) {
    const auto rows = cells(records::resultsTsv(typicalCopper()));
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Quantity", "Unit", "Element # 1", "Element # 2",
                                                 "Element # 3", "Total"}));
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), 6u) << row[0];
    // A missing quantity gives six empty cells, so the indexes used below stay in range.
    const auto rowOf = [&](const std::string& quantity) {
        for (const auto& row : rows)
            if (row[0] == quantity)
                return row;
        ADD_FAILURE() << "no row " << quantity;
        return std::vector<std::string>(6);
    };
    EXPECT_EQ(rowOf("Element")[2], "Copper");
    EXPECT_EQ(rowOf("Valency")[2], "2");
    EXPECT_EQ(
        rowOf("Current efficiency"),
        (std::vector<std::string>{"Current efficiency", "%", "63.270391", "", "", "63.270391"}));
    EXPECT_EQ(rowOf("Theoretical weight")[2], "2.370777");
    EXPECT_EQ(rowOf("Theoretical weight")[5], "2.370777");
    EXPECT_EQ(rowOf("Energy")[1], "Wh");
    EXPECT_EQ(rowOf("Energy")[5], "6");
    // The weight belongs to the deposit as a whole and stands only under Total.
    EXPECT_EQ(rowOf("Deposit weight")[5], "1.5");
    EXPECT_EQ(rowOf("Deposit weight")[2], "");
    // 100 cm^2 are 1 dm^2, so 2 A give 2 A/dm^2.
    EXPECT_EQ(rowOf("Applied current density"),
              (std::vector<std::string>{"Applied current density", "A/dm^2", "", "", "", "2"}));
}

TEST(ResultsTable, NoTypedTextSplitsACellAndHtmlEscapesEveryText) {
    FieldSheet sheet;
    sheet.write("Element1", "Cu\t<b>&\"x\"\nNi");
    const auto rows = cells(records::resultsTsv(sheet));
    ASSERT_EQ(rows.size(), 18u);
    // The tab and the line feed became blanks; kept, they would split this cell and add a 19th
    // row.
    EXPECT_EQ(rows[1][2], "Cu <b>&\"x\" Ni");
    const std::string html = records::resultsHtml(sheet);
    // HTML keeps both as they are and escapes the markup characters instead.
    EXPECT_NE(html.find("<td>Cu\t&lt;b&gt;&amp;&quot;x&quot;\nNi</td>"), std::string::npos) << html;
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_NE(html.find("<th>Element # 1</th>"), std::string::npos);
    EXPECT_TRUE(html.starts_with("<meta charset=\"utf-8\">")) << html;
}

} // namespace
} // namespace ionvale
