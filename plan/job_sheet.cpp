/*
 * Scales a plan's totals down to earlier times, and writes tables as text in two forms. tableTsv()
 * and tableHtml() walk the cells alike but protect them differently: one replaces the characters
 * that would split a cell, the other escapes those that HTML would read as markup.
 */
#include "plan/job_sheet.h"

namespace ionvale::plan {

std::vector<ScheduleRow> scheduleOf(const Plan& plan, std::span<const double> seconds) {
    std::vector<ScheduleRow> rows;
    const auto at = [&plan](double time) {
        // At 900 s of a 3600 s plan the share is 0.25, so 8 g become 2 g. The loop's test keeps
        // the divisor above 0.
        const double share = time / plan.seconds;
        return ScheduleRow{time, plan.grams * share,
                           plan.microns ? std::optional(*plan.microns * share) : std::nullopt};
    };
    // Rows keep the order of `seconds`, repeats included; a time equal to the plan's is dropped,
    // since the last row stands for it.
    for (double time : seconds)
        if (time > 0 && time < plan.seconds)
            rows.push_back(at(time));
    rows.push_back({plan.seconds, plan.grams, plan.microns});
    return rows;
}

namespace {

// One pass over the input, so the '&' of an entity just written is not escaped again.
std::string escapedHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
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
            out += c;
        }
    }
    return out;
}

// A cell holds no tab or line break, which would split it.
std::string tsvCell(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return text;
}

} // namespace

std::string tableTsv(const Table& table) {
    std::string out;
    for (const std::vector<std::string>& row : table) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            // Tabs stand between cells only; a row without cells is an empty line.
            if (k > 0)
                out += '\t';
            out += tsvCell(row[k]);
        }
        out += "\n";
    }
    return out;
}

std::string tableHtml(const Table& table) {
    std::string out = "<table>\n";
    for (const std::vector<std::string>& row : table) {
        out += "<tr>";
        for (const std::string& cell : row)
            out += "<td>" + escapedHtml(cell) + "</td>";
        out += "</tr>\n";
    }
    return out + "</table>\n";
}

} // namespace ionvale::plan
