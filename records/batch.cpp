#include "records/batch.h"

#include "records/csv.h"
#include "records/replay.h"
#include "sheet/element_table.h"
#include "sheet/fault.h"
#include "sheet/numeric_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <future>
#include <optional>
#include <sstream>
#include <thread>

namespace ionvale::records {

namespace {

using enum Field;

// The inputs a table may name, in the order the output writes them, with the readable names a
// header may use instead (in any case; the README lists them). The elements come first, then the
// run's inputs in their order (records/run.h), which a row's cells are indexed by.
struct BatchColumn {
    Field field;
    std::string_view readable;
};
// clang-format off
constexpr BatchColumn batchColumns[] = {
    {Element1, "Element 1"}, {Element2, "Element 2"}, {Element3, "Element 3"},
    {v1, "Valency 1"}, {v2, "Valency 2"}, {v3, "Valency 3"},
    {p1, "Weight % 1"}, {p2, "Weight % 2"}, {p3, "Weight % 3"},
    {W, "Deposit weight (g)"}, {t, "Duration (s)"}, {Area, "Area (cm^2)"},
    {I, "Current (A)"}, {Volt, "Cell voltage (V)"},
};
// clang-format on
constexpr std::size_t batchColumnCount = std::size(batchColumns);
constexpr std::size_t firstRunInput = elementColumns.size();

static_assert(batchColumnCount == firstRunInput + runInputFields.size());
static_assert(
    [] {
        for (std::size_t k = 0; k < firstRunInput; ++k)
            if (batchColumns[k].field != elementColumns[k].element)
                return false;
        for (std::size_t i = 0; i < runInputFields.size(); ++i)
            if (batchColumns[firstRunInput + i].field != runInputFields[i])
                return false;
        return true;
    }(),
    "batchColumns: the elements, then the run's inputs in their order");

// How many rows' messages the summary keeps for standard error.
constexpr std::size_t firstMessagesKept = 10;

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

// The index in batchColumns of the input a header names, or none for a column carried through.
std::optional<std::size_t> columnNamed(std::string_view header) {
    header = trimmed(header);
    for (std::size_t i = 0; i < batchColumnCount; ++i)
        if (sameIgnoringCase(header, nameOf(batchColumns[i].field)) ||
            sameIgnoringCase(header, batchColumns[i].readable))
            return i;
    return std::nullopt;
}

std::optional<int> elementRow(std::string_view name) {
    for (std::size_t row = 0; row < elementTable.size(); ++row)
        if (elementTable[row].name == name)
            return static_cast<int>(row);
    return std::nullopt;
}

// "Current efficiency 1 (%)": the catalogue's role with a capital and the unit.
std::string readableResultName(Field field) {
    const FieldInfo& info = infoOf(field);
    std::string name(info.role);
    if (!name.empty())
        name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    if (!info.unit.empty())
        name += " (" + std::string(info.unit) + ")";
    return name;
}

// What stands in each column of the output.
struct OutputColumn {
    enum class Kind { Input, Carried, Result, Message } kind;
    std::size_t index; // in batchColumns, the table's columns, runResultFields
};

// The table's header read: which input each column names, and the output's columns. A carried
// column stays after the input that it followed in the table (before all, when it came first).
struct Layout {
    char separator = ',';
    std::vector<std::optional<std::size_t>> columns; // per column of the table
    std::vector<OutputColumn> output;
    std::string error;
};

Layout layoutOf(const CsvRecord& header, char separator) {
    Layout layout;
    layout.separator = separator;
    if (!header.error.empty()) {
        layout.error = "line 1: " + header.error;
        return layout;
    }
    std::array<std::vector<std::size_t>, batchColumnCount + 1> carriedAfter; // [0]: before all
    std::size_t after = 0;
    for (std::size_t c = 0; c < header.fields.size(); ++c) {
        const std::optional<std::size_t> input = columnNamed(header.fields[c]);
        if (input && std::find(layout.columns.begin(), layout.columns.end(), input) !=
                         layout.columns.end()) {
            layout.error =
                "line 1: " + std::string(nameOf(batchColumns[*input].field)) + " is named twice";
            return layout;
        }
        layout.columns.push_back(input);
        if (input)
            after = *input + 1;
        else
            carriedAfter[after].push_back(c);
    }
    using Kind = OutputColumn::Kind;
    for (std::size_t i = 0; i <= batchColumnCount; ++i) {
        for (std::size_t c : carriedAfter[i])
            layout.output.push_back({Kind::Carried, c});
        if (i < batchColumnCount)
            layout.output.push_back({Kind::Input, i});
    }
    for (std::size_t r = 0; r < runResultCount; ++r)
        layout.output.push_back({Kind::Result, r});
    layout.output.push_back({Kind::Message, 0});
    return layout;
}

std::string outputHeader(const Layout& layout, const CsvRecord& header, bool readable) {
    std::vector<std::string> names;
    for (const OutputColumn& column : layout.output) {
        switch (column.kind) {
        case OutputColumn::Kind::Input:
            names.emplace_back(readable ? batchColumns[column.index].readable
                                        : nameOf(batchColumns[column.index].field));
            break;
        case OutputColumn::Kind::Carried:
            names.push_back(header.fields[column.index]);
            break;
        case OutputColumn::Kind::Result:
            names.push_back(readable ? readableResultName(runResultFields[column.index])
                                     : std::string(nameOf(runResultFields[column.index])));
            break;
        case OutputColumn::Kind::Message:
            names.emplace_back("Message");
            break;
        }
    }
    return csvRecord(names, layout.separator);
}

// A number as a person types it: '.' for the point. A table with ';' between fields comes from a
// locale with a decimal comma, whose one comma is read as the point.
std::string numberInput(std::string_view cell, char separator) {
    std::string text(trimmed(cell));
    if (separator == ';' && std::count(text.begin(), text.end(), ',') == 1 &&
        text.find('.') == std::string::npos)
        std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// And back: the sheet's numbers in a ';' table with the decimal comma that the table came with.
std::string numberOutput(std::string text, char separator) {
    if (separator == ';')
        std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

struct BlockOutcome {
    std::string output;
    std::size_t rows = 0;
    std::size_t rowsWithMessages = 0;
    std::vector<RowMessage> firstMessages;
};

// Computes rows on a sheet of its own, so that each thread has one.
class RowComputer {
public:
    explicit RowComputer(const Layout& layout) : layout_(layout) {
        // The field marked "?" is named as the message shows, before later steps write it again.
        sheet_.setMessageHook([this](const std::string& text, const std::string&) {
            std::string marked;
            for (const BatchColumn& column : batchColumns)
                if (sheet_.text(column.field) == "?")
                    marked += (marked.empty() ? "" : ", ") + std::string(nameOf(column.field));
            if (!shown_.empty())
                shown_ += "; ";
            shown_ += marked.empty() ? text : text + " (" + marked + " marked ?)";
        });
    }
    RowComputer(const RowComputer&) = delete;
    RowComputer& operator=(const RowComputer&) = delete;

    void compute(const CsvRecord& record, BlockOutcome& block) {
        cells_.assign(batchColumnCount, {});
        for (std::size_t c = 0; c < layout_.columns.size() && c < record.fields.size(); ++c)
            if (layout_.columns[c])
                cells_[*layout_.columns[c]] = record.fields[c];
        std::string message = readRow(record);
        const bool computed = message.empty();
        if (computed)
            message = computeRow();
        if (!message.empty())
            message.insert(0, "line " + std::to_string(record.line) + ": ");
        fields_.clear();
        for (const OutputColumn& column : layout_.output) {
            switch (column.kind) {
            case OutputColumn::Kind::Input:
                fields_.push_back(computed
                                      ? numberOutput(sheet_.text(batchColumns[column.index].field),
                                                     layout_.separator)
                                      : cells_[column.index]);
                break;
            case OutputColumn::Kind::Carried:
                fields_.push_back(column.index < record.fields.size() ? record.fields[column.index]
                                                                      : std::string());
                break;
            case OutputColumn::Kind::Result:
                fields_.push_back(computed
                                      ? numberOutput(sheet_.text(runResultFields[column.index]),
                                                     layout_.separator)
                                      : std::string());
                break;
            case OutputColumn::Kind::Message:
                fields_.push_back(message);
                break;
            }
        }
        ++block.rows;
        if (!message.empty()) {
            ++block.rowsWithMessages;
            if (block.firstMessages.size() < firstMessagesKept)
                block.firstMessages.push_back({record.line, message});
        }
        block.output += csvRecord(fields_, layout_.separator);
    }

private:
    // The run of the row's cells; a message when it cannot be computed.
    std::string readRow(const CsvRecord& record) {
        if (!record.error.empty())
            return record.error;
        if (record.fields.size() != layout_.columns.size())
            return std::to_string(record.fields.size()) + " cells where the header has " +
                   std::to_string(layout_.columns.size());
        run_ = Run{};
        for (std::size_t k = 0; k < firstRunInput; ++k) {
            const std::string name(trimmed(cells_[k]));
            run_.elements[k].text = name;
            if (name.empty())
                continue;
            const std::optional<int> tableRow = elementRow(name);
            if (!tableRow)
                return std::string(nameOf(batchColumns[k].field)) + " \"" + name +
                       "\" is not an element of the table";
            run_.elements[k].row = *tableRow;
        }
        for (std::size_t i = 0; i < runInputFields.size(); ++i) {
            const std::string& cell = cells_[firstRunInput + i];
            std::string text = numberInput(cell, layout_.separator);
            if (!text.empty()) {
                try {
                    (void)strictValue(text);
                } catch (const Fault&) {
                    return std::string(nameOf(runInputFields[i])) + " \"" + cell +
                           "\" is not a number";
                }
            }
            run_.inputs[i] = std::move(text);
        }
        return {};
    }

    // Computes the row on the sheet; the message for the row, or empty.
    std::string computeRow() {
        shown_.clear();
        typeEnteredInputs(sheet_, run_);
        const std::optional<Fault::Kind> fault = sheet_.calculate();
        std::string message = shown_;
        if (message.empty() && fault)
            message = "the calculation stopped at a fault: a division by zero or a number beyond "
                      "range";
        // What the window rewrote of what the row gave, so that the lab sees what was computed.
        for (std::size_t i = 0; i < batchColumnCount; ++i) {
            const Field field = batchColumns[i].field;
            const std::string& given =
                i < firstRunInput ? run_.elements[i].text : run_.inputs[i - firstRunInput];
            const std::string& now = sheet_.text(field);
            if (given.empty() || now == given || now == "?") // "?" is named by the message
                continue;
            if (!message.empty())
                message += "; ";
            message +=
                std::string(nameOf(field)) + " was " + numberOutput(given, layout_.separator) +
                (now.empty() ? ", the sheet emptied it"
                             : ", the sheet made it " + numberOutput(now, layout_.separator));
        }
        return message;
    }

    const Layout& layout_;
    FieldSheet sheet_;
    std::string shown_;
    Run run_;
    std::vector<std::string> cells_;
    std::vector<std::string> fields_;
};

BlockOutcome computeBlock(const Layout& layout, const std::vector<CsvRecord>& records) {
    BlockOutcome block;
    RowComputer computer(layout);
    for (const CsvRecord& record : records)
        computer.compute(record, block);
    return block;
}

// About this much text a block: some thousand rows, a few milliseconds of work on one core.
constexpr std::size_t blockBytes = std::size_t{1} << 16;

} // namespace

BatchSummary runBatch(std::istream& in, const BatchWriter& write, const BatchOptions& options) {
    BatchSummary summary;
    CsvStream csv(in);
    std::vector<CsvRecord> records = csv.next(blockBytes);
    const auto notText = [&] {
        summary.readable = false;
        summary.error =
            "it is not a text table (line " + std::to_string(csv.nulLine()) + " holds a NUL byte)";
        return summary;
    };
    if (records.empty()) {
        if (csv.nulLine() != 0)
            return notText();
        summary.readable = false;
        summary.error = "the table is empty: it has no header row";
        return summary;
    }
    const CsvRecord header = std::move(records.front());
    records.erase(records.begin());
    const Layout layout = layoutOf(header, csv.separator());
    if (!layout.error.empty()) {
        summary.readable = false;
        summary.error = layout.error;
        return summary;
    }
    if (!write(outputHeader(layout, header, options.readableNames))) {
        summary.written = false;
        return summary;
    }

    const auto take = [&](BlockOutcome block) {
        summary.rows += block.rows;
        summary.rowsWithMessages += block.rowsWithMessages;
        for (RowMessage& message : block.firstMessages)
            if (summary.firstMessages.size() < firstMessagesKept)
                summary.firstMessages.push_back(std::move(message));
        if (!write(block.output))
            summary.written = false;
    };
    const unsigned jobs =
        options.jobs != 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
    // Blocks computed ahead of the one written: enough to keep every thread busy, few enough to
    // bound the memory.
    std::deque<std::future<BlockOutcome>> pending;
    while (summary.written) {
        if (records.empty())
            records = csv.next(blockBytes);
        if (records.empty())
            break;
        if (jobs == 1) {
            take(computeBlock(layout, records));
        } else {
            pending.push_back(std::async(std::launch::async, computeBlock, std::cref(layout),
                                         std::move(records)));
            if (pending.size() >= 2 * std::size_t{jobs}) {
                take(pending.front().get());
                pending.pop_front();
            }
        }
        records.clear();
    }
    for (; !pending.empty(); pending.pop_front()) {
        BlockOutcome block = pending.front().get();
        if (summary.written)
            take(std::move(block));
    }
    if (csv.nulLine() != 0 && summary.written)
        return notText();
    return summary;
}

BatchOutcome runBatch(std::string_view csv, const BatchOptions& options) {
    std::istringstream in{std::string(csv)};
    BatchOutcome outcome;
    const BatchSummary summary = runBatch(
        in,
        [&](std::string_view text) {
            outcome.output += text;
            return true;
        },
        options);
    outcome.readable = summary.readable;
    outcome.error = summary.error;
    outcome.rows = summary.rows;
    outcome.rowsWithMessages = summary.rowsWithMessages;
    if (!outcome.readable)
        outcome.output.clear();
    return outcome;
}

} // namespace ionvale::records
