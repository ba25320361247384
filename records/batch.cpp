#include "records/batch.h"

#include "records/csv.h"
#include "records/replay.h"
#include "sheet/element_table.h"
#include "sheet/numeric_text.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace ionvale::records {

namespace {

using enum Field;

// The readable names that a header may use besides the field names, compared without regard to
// case; the README lists them.
struct ColumnName {
    Field field;
    std::string_view readable;
};
// clang-format off
constexpr ColumnName readableNames[] = {
    {Element1, "Element 1"}, {Element2, "Element 2"}, {Element3, "Element 3"},
    {v1, "Valency 1"}, {v2, "Valency 2"}, {v3, "Valency 3"},
    {p1, "Weight % 1"}, {p2, "Weight % 2"}, {p3, "Weight % 3"},
    {W, "Deposit weight (g)"}, {t, "Duration (s)"}, {Area, "Area (cm^2)"},
    {I, "Current (A)"}, {Volt, "Cell voltage (V)"},
};
// clang-format on

constexpr std::array<Field, 14> batchInputFields = {
    Element1, Element2, Element3, v1, v2, v3, p1, p2, p3, W, t, Area, I, Volt};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<Field> columnField(std::string_view header) {
    header = trimmed(header);
    for (Field field : batchInputFields)
        if (header == nameOf(field))
            return field;
    for (const ColumnName& name : readableNames)
        if (sameIgnoringCase(header, name.readable))
            return name.field;
    return std::nullopt;
}

std::optional<int> elementRow(std::string_view name) {
    for (std::size_t row = 0; row < elementTable.size(); ++row)
        if (elementTable[row].name == name)
            return static_cast<int>(row);
    return std::nullopt;
}

struct Row {
    Run run;
    std::array<std::string, batchInputFields.size()> cells; // as written back
    std::string problem;
};

// A number as a person types it: '.' for the point. A table with ';' between fields comes from a
// locale with a decimal comma, whose one comma is read as the point.
std::string numberInput(std::string_view cell, char separator) {
    std::string text(trimmed(cell));
    if (separator == ';' && std::count(text.begin(), text.end(), ',') == 1 &&
        text.find('.') == std::string::npos)
        std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

Row readRow(const CsvRecord& record, const std::vector<Field>& columns, char separator) {
    Row row;
    const auto lineText = "line " + std::to_string(record.line) + ": ";
    for (std::size_t i = 0; i < columns.size() && i < record.fields.size(); ++i) {
        const auto at = std::find(batchInputFields.begin(), batchInputFields.end(), columns[i]);
        row.cells[static_cast<std::size_t>(at - batchInputFields.begin())] = record.fields[i];
    }
    if (!record.error.empty()) {
        row.problem = lineText + record.error;
        return row;
    }
    if (record.fields.size() != columns.size()) {
        row.problem = lineText + std::to_string(record.fields.size()) +
                      " cells where the header has " + std::to_string(columns.size());
        return row;
    }
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string name(trimmed(row.cells[k]));
        row.run.elements[k].text = name;
        if (name.empty())
            continue;
        const std::optional<int> tableRow = elementRow(name);
        if (!tableRow) {
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation): once, then return
            row.problem = lineText + std::string(nameOf(batchInputFields[k])) + " \"" + name +
                          "\" is not an element of the table";
            return row;
        }
        row.run.elements[k].row = *tableRow;
    }
    for (std::size_t i = 0; i < runInputFields.size(); ++i) {
        const Field field = runInputFields[i];
        const std::string text = numberInput(row.cells[i + 3], separator);
        if (!text.empty()) {
            try {
                (void)strictValue(text);
            } catch (const Fault&) {
                row.problem = lineText + std::string(nameOf(field)) + " \"" + row.cells[i + 3] +
                              "\" is not a number";
                return row;
            }
        }
        row.run.inputs[i] = text;
    }
    return row;
}

// Computes the row on the sheet; the message for the row, or empty.
std::string computeRow(FieldSheet& sheet, const Run& run, std::string& shown) {
    shown.clear();
    typeEnteredInputs(sheet, run);
    sheet.calculate();
    if (!shown.empty())
        return shown;
    // The totals are written last; an empty one means a fault ended Calculate.
    if (sheet.text(Eet).empty())
        return "the calculation stopped at a fault: a division by zero or a number beyond range";
    return {};
}

} // namespace

BatchOutcome runBatch(std::string_view csv) {
    BatchOutcome outcome;
    const CsvTable table = readCsv(csv);
    if (table.records.empty() || !table.records.front().error.empty()) {
        outcome.readable = false;
        outcome.error = table.records.empty() ? "the table is empty: it has no header row"
                                              : "line 1: " + table.records.front().error;
        return outcome;
    }
    std::vector<Field> columns;
    for (const std::string& header : table.records.front().fields) {
        const std::optional<Field> field = columnField(header);
        if (!field) {
            outcome.readable = false;
            outcome.error = "line 1: \"" + header + "\" names no input of a run";
            return outcome;
        }
        if (std::find(columns.begin(), columns.end(), *field) != columns.end()) {
            outcome.readable = false;
            outcome.error = "line 1: " + std::string(nameOf(*field)) + " is named twice";
            return outcome;
        }
        columns.push_back(*field);
    }

    std::vector<std::string> fields;
    fields.reserve(batchInputFields.size() + runResultFields.size() + 1);
    for (Field field : batchInputFields)
        fields.emplace_back(nameOf(field));
    for (Field field : runResultFields)
        fields.emplace_back(nameOf(field));
    fields.emplace_back("Message");
    outcome.output = csvRecord(fields, table.separator);

    FieldSheet sheet;
    std::string shown;
    // The field marked "?" is named as the message shows, before later steps write it again.
    sheet.setMessageHook([&](const std::string& text, const std::string&) {
        std::string marked;
        for (Field field : batchInputFields)
            if (sheet.text(field) == "?")
                marked += (marked.empty() ? "" : ", ") + std::string(nameOf(field));
        if (!shown.empty())
            shown += "; ";
        shown += marked.empty() ? text : text + " (" + marked + " marked ?)";
    });
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        const Row row = readRow(table.records[r], columns, table.separator);
        ++outcome.rows;
        std::string message = row.problem;
        if (message.empty())
            message = computeRow(sheet, row.run, shown);
        fields.clear();
        if (row.problem.empty()) {
            for (Field field : batchInputFields)
                fields.push_back(sheet.text(field));
            for (Field field : runResultFields)
                fields.push_back(sheet.text(field));
        } else {
            fields.assign(row.cells.begin(), row.cells.end());
            fields.resize(fields.size() + runResultCount);
        }
        if (!message.empty())
            ++outcome.rowsWithMessages;
        fields.push_back(std::move(message));
        outcome.output += csvRecord(fields, table.separator);
    }
    return outcome;
}

} // namespace ionvale::records
