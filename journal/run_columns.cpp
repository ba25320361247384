/*
 * Moves a run's texts between a records::Run and consecutive columns of a statement, and derives
 * from the same texts the numbers for the queries. textColumns(), bindTexts() and readTexts() walk
 * the run in one order, and position alone ties a value to its column, so a change of order in one
 * needs the same change in the other two. numbersOf() needs no statement: it finds texts by Field
 * and parses them with numberIn().
 */
#include "journal/run_columns.h"

#include "journal/statement.h"

#include <charconv>
#include <cmath>

namespace ionvale::journal {
namespace {

// The name goes in as it stands, so it must not hold a double quote itself.
std::string quoted(std::string_view name) {
    return '"' + std::string(name) + '"';
}

// Finds the result by position: runResultFields[i] names (*run.results)[i]. Gives none if the run
// has no results, the field is not among them or its text is no number.
std::optional<double> resultNumber(const records::Run& run, Field field) {
    if (!run.results)
        return std::nullopt;
    for (std::size_t i = 0; i < records::runResultCount; ++i)
        if (records::runResultFields[i] == field)
            return numberIn((*run.results)[i]);
    return std::nullopt;
}

std::optional<double> inputNumber(const records::Run& run, Field field) {
    for (std::size_t i = 0; i < records::runInputFields.size(); ++i)
        if (records::runInputFields[i] == field)
            return numberIn(run.inputs[i]);
    return std::nullopt;
}

} // namespace

const std::string& textColumns() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::string columns = [] {
        std::string list;
        auto add = [&](std::string_view name) {
            if (!list.empty())
                list += ", ";
            list += quoted(name);
        };
        for (const ColumnFields& column : elementColumns) {
            add(std::string(nameOf(column.element)) + "_row");
            add(nameOf(column.element));
        }
        for (Field field : records::runInputFields)
            add(nameOf(field));
        for (Field field : records::runResultFields)
            add(nameOf(field));
        return list;
    }();
    return columns;
}

// Returns the next free index, so a caller can go on binding from there. From index 1, the three
// elements take 1 to 6 and the inputs start at 7.
int bindTexts(Statement& statement, int index, const records::Run& run) {
    for (const records::ElementChoice& element : run.elements) {
        statement.bind(index++, static_cast<std::int64_t>(element.row));
        statement.bind(index++, element.text);
    }
    for (const std::string& input : run.inputs)
        statement.bind(index++, input);
    for (std::size_t i = 0; i < records::runResultCount; ++i) {
        // Without results each result column still takes its index, as NULL, which keeps "no
        // results" apart from results whose texts are empty.
        if (run.results)
            statement.bind(index++, (*run.results)[i]);
        else
            statement.bindNull(index++);
    }
    return index;
}

void readTexts(const Statement& statement, int column, records::Run& run) {
    for (records::ElementChoice& element : run.elements) {
        element.row = static_cast<int>(statement.integer(column++));
        element.text = statement.text(column++);
    }
    for (std::string& input : run.inputs)
        input = statement.text(column++);
    // The first result column answers for the rest, since bindTexts() writes either texts or NULL
    // to the whole group.
    if (statement.isNull(column)) {
        run.results.reset();
        return;
    }
    std::array<std::string, records::runResultCount> results;
    for (std::string& result : results)
        result = statement.text(column++);
    run.results = std::move(results);
}

std::optional<double> numberIn(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "1,5" gives 1 with stop at the comma,
    // so the text counts only if it was read to its end.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

RunNumbers numbersOf(const records::Run& run) {
    RunNumbers numbers;
    for (std::size_t k = 0; k < run.elements.size(); ++k) {
        const records::ElementChoice& element = run.elements[k];
        // A negative row or an empty text means no element here; its metal[k] stays none.
        if (element.row < 0 || element.text.empty())
            continue;
        numbers.metal[k] = resultNumber(run, elementColumns[k].observedWeight);
        // Elements 2 and 3 count where Calculate gave them a weight; element 1 always.
        if (k > 0 && !numbers.metal[k])
            continue;
        if (!numbers.elements.empty())
            numbers.elements += ", ";
        numbers.elements += element.text;
    }
    numbers.efficiency = resultNumber(run, Field::c);
    numbers.currentDensity = resultNumber(run, Field::cd);
    numbers.thickness = resultNumber(run, Field::t4);
    numbers.weight = inputNumber(run, Field::W);
    numbers.area = inputNumber(run, Field::Area);
    const auto current = inputNumber(run, Field::I);
    const auto seconds = inputNumber(run, Field::t);
    // Ampere-seconds to ampere-hours: 2 A for 1800 s is 3600 / 3600 = 1 Ah.
    if (current && seconds)
        numbers.chargeAh = *current * *seconds / 3600;
    return numbers;
}

} // namespace ionvale::journal
