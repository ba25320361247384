/*
 * Renders the current texts of a sheet's fields as one table in two forms, tab-separated text and
 * HTML. Both walk the same row list, so a row added there appears in both, in the same order. A
 * row gives a label, a unit and four cells, and an absent cell comes out empty rather than left
 * out, which keeps the columns aligned. The sheet is only read: nothing is calculated here, so the
 * output shows whatever the fields hold at the call.
 */
#include "records/results_table.h"

namespace ionvale::records {

namespace {

using enum Field;

// Two lines in one text never make two rows, nor a tab two cells.
std::string flattened(std::string_view text) {
    // Replaced one for one, so the length stays the same and a CR LF becomes two spaces.
    std::string out(text);
    for (char& character : out)
        if (character == '\t' || character == '\n' || character == '\r')
            character = ' ';
    return out;
}

std::string escapedHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // A single pass over the input, so the ampersand of a replacement is not escaped again: "a<b"
    // gives "a&lt;b". Bytes of multibyte UTF-8 characters never equal these ASCII ones and pass
    // through unchanged.
    for (char character : text) {
        switch (character) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += character;
        }
    }
    return out;
}

std::string cellText(const FieldSheet& sheet, const std::optional<Field>& field) {
    return field ? std::string(sheet.text(*field)) : std::string();
}

} // namespace

// clang-format off
const std::vector<TableRow> resultsTableRows = {
    {"Element", "", {Element1, Element2, Element3, std::nullopt}},
    {"Valency", "", {v1, v2, v3, std::nullopt}},
    {"Weight %", "%", {p1, p2, p3, std::nullopt}},
    {"Deposit weight", "g", {std::nullopt, std::nullopt, std::nullopt, W}},
    {"Duration", "s", {std::nullopt, std::nullopt, std::nullopt, t}},
    {"Area", "cm^2", {std::nullopt, std::nullopt, std::nullopt, Area}},
    {"Current", "A", {std::nullopt, std::nullopt, std::nullopt, I}},
    {"Cell voltage", "V", {std::nullopt, std::nullopt, std::nullopt, Volt}},
    {"Applied current density", "A/dm^2", {std::nullopt, std::nullopt, std::nullopt, cd}},
    {"Current efficiency", "%", {c1, c2, c3, c}},
    {"Current for deposition", "A", {I1, I2, I3, It}},
    {"Theoretical weight", "g", {w1, w2, w3, wt}},
    {"Observed weight", "g", {w4, w5, w6, w7}},
    {"Energy", "Wh", {Wh1, Wh2, Wh3, Wh}},
    {"Deposit thickness from weight", "micron", {t1, t2, t3, t4}},
    {"Current density", "A/dm^2", {cd1, cd2, cd3, cd4}},
    {"Energy required", "Wh/g", {Ee1, Ee2, Ee3, Eet}},
};
// clang-format on

std::string resultsTsv(const FieldSheet& sheet) {
    std::string out = "Quantity\tUnit";
    for (std::string_view column : resultsTableColumns)
        (out += '\t') += column;
    out += '\n';
    for (const TableRow& row : resultsTableRows) {
        (out += row.quantity) += '\t';
        out += row.unit;
        // The tab goes before the cell, so empty cells still hold their place and no tab trails
        // the row: "Deposit weight" gives its unit "g", four tabs, then the text of W.
        for (const auto& cell : row.cells)
            (out += '\t') += flattened(cellText(sheet, cell));
        out += '\n';
    }
    return out;
}

std::string resultsHtml(const FieldSheet& sheet) {
    // The charset said, so that a spreadsheet pasting it reads "µ" or an element's name as UTF-8.
    std::string out = "<meta charset=\"utf-8\">\n<table>\n<tr><th>Quantity</th><th>Unit</th>";
    for (std::string_view column : resultsTableColumns)
        out += "<th>" + escapedHtml(column) + "</th>";
    out += "</tr>\n";
    for (const TableRow& row : resultsTableRows) {
        out +=
            "<tr><td>" + escapedHtml(row.quantity) + "</td><td>" + escapedHtml(row.unit) + "</td>";
        // Escaped but not flattened, since tags bound the cells here and a tab or line break in a
        // text cannot split one.
        for (const auto& cell : row.cells)
            out += "<td>" + escapedHtml(cellText(sheet, cell)) + "</td>";
        out += "</tr>\n";
    }
    out += "</table>\n";
    return out;
}

} // namespace ionvale::records
