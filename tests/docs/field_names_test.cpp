// The README's table of field names against the program: every field that a run file or
// ionvale-batch's table names is in it once, with the sheet's unit, and every caption it quotes
// is one that the window's description gives, at the field it describes: in its panel, beside
// it or above it. The table is what ionvale-batch(1) copies, so a
// field added to the sheet, renamed or given another unit fails here until the docs follow.
#include "sheet/fields.h"

#include "expected_window.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace ionvale {
namespace {

struct TableRow {
    int line;
    std::vector<std::string> names;    // the backticked names of the first cell
    std::vector<std::string> captions; // the double-quoted texts of the second
    std::string unit;
};

std::vector<std::string> matchesOf(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str());
    return found;
}

// The rows under the "<!-- field names:" marker, up to the first line that is no table row.
std::vector<TableRow> readmeTable() {
    std::ifstream file(IONVALE_README);
    EXPECT_TRUE(file) << "cannot read " << IONVALE_README;
    const std::regex row(R"(^\| (.*?) \| (.*?) \| (.*?) \| (.*?) \|$)");
    const std::regex backticked("`([^`]*)`");
    const std::regex quoted("\"([^\"]*)\"");
    std::vector<TableRow> rows;
    bool inTable = false;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.starts_with("<!-- field names:")) {
            inTable = true;
            continue;
        }
        if (!inTable)
            continue;
        if (!line.starts_with("|"))
            break;
        if (line.starts_with("| field |") || line.starts_with("|---"))
            continue;
        std::smatch cells;
        if (!std::regex_match(line, cells, row)) {
            ADD_FAILURE() << "README.md:" << number << ": not a row of four cells: " << line;
            continue;
        }
        rows.push_back({number, matchesOf(cells[1].str(), backticked),
                        matchesOf(cells[2].str(), quoted), cells[3].str()});
    }
    EXPECT_FALSE(rows.empty()) << "README.md has no table after <!-- field names:";
    return rows;
}

// The fields a person sees or types, the ones run files and ionvale-batch name: not the hidden
// pickers of atomic weight and density, nor the scratch fields.
bool isNamedOutside(FieldKind kind) {
    return kind == FieldKind::VisiblePicker || kind == FieldKind::Input ||
           kind == FieldKind::Output;
}

TEST(ReadmeFieldNames, NameEveryFieldOfTheRunsOnceWithItsUnit) {
    std::map<std::string, const FieldInfo*> catalogue;
    for (const FieldInfo& info : fieldCatalogue)
        if (isNamedOutside(info.kind))
            catalogue[std::string(info.name)] = &info;

    std::map<std::string, int> listedAt;
    for (const TableRow& row : readmeTable()) {
        SCOPED_TRACE("README.md:" + std::to_string(row.line));
        EXPECT_FALSE(row.names.empty()) << "a row that names no field";
        for (const std::string& name : row.names) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(listedAt.contains(name)) << "also listed at line " << listedAt[name];
            listedAt[name] = row.line;
            const auto field = catalogue.find(name);
            if (field == catalogue.end()) {
                ADD_FAILURE() << "not a field of the sheet that runs name";
                continue;
            }
            // A field without a unit (an element, a valency) shows "-".
            const std::string unit(field->second->unit.empty() ? "-" : field->second->unit);
            EXPECT_EQ(row.unit, unit);
        }
    }
    for (const auto& [name, info] : catalogue)
        EXPECT_TRUE(listedAt.contains(name)) << name << " is missing from the README's table";
}

// Whether the straight way between the centres of two controls crosses a dividing line, that is
// whether they lie in different panels of the window.
bool lineBetween(const expected::Control& a, const expected::Control& b) {
    const double ax = a.left + a.width / 2.0, ay = a.top + a.height / 2.0;
    const double bx = b.left + b.width / 2.0, by = b.top + b.height / 2.0;
    for (const expected::Line& line : expected::window().lines) {
        if (line.x1 == line.x2) { // vertical: where the way passes its x, is it on the line?
            if ((ax - line.x1) * (bx - line.x1) >= 0)
                continue;
            const double y = ay + (by - ay) * (line.x1 - ax) / (bx - ax);
            if (y >= std::min(line.y1, line.y2) && y <= std::max(line.y1, line.y2))
                return true;
        } else {
            if ((ay - line.y1) * (by - line.y1) >= 0)
                continue;
            const double x = ax + (bx - ax) * (line.y1 - ay) / (by - ay);
            if (x >= std::min(line.x1, line.x2) && x <= std::max(line.x1, line.x2))
                return true;
        }
    }
    return false;
}

// A field's caption, as a person reads the window: in the field's panel, either beside it on its
// left on the same row, or above it within a row's height or two, over the field itself or as the
// panel's heading.
bool captions(const expected::Control& label, const expected::Control& field) {
    if (lineBetween(label, field))
        return false;
    if (label.top == field.top)
        return label.left < field.left;
    const int above = field.top - label.top;
    const bool overlaps =
        label.left < field.left + field.width && field.left < label.left + label.width;
    return above > 0 && above <= 1000 && (overlaps || label.kind == "heading");
}

TEST(ReadmeFieldNames, GiveEachFieldTheCaptionThatTheWindowShowsAtIt) {
    const expected::Window& window = expected::window();
    for (const TableRow& row : readmeTable()) {
        SCOPED_TRACE("README.md:" + std::to_string(row.line));
        if (row.captions.empty())
            continue; // the test below fails it
        // A caption for each field where the row quotes as many as it names, else the first.
        const bool paired = row.captions.size() == row.names.size();
        for (std::size_t k = 0; k < row.names.size(); ++k) {
            const std::string& name = row.names[k];
            const std::string& caption = row.captions[paired ? k : 0];
            const auto field =
                std::find_if(window.controls.begin(), window.controls.end(),
                             [&](const auto& control) { return control.name == name; });
            if (field == window.controls.end()) {
                ADD_FAILURE() << name << " is no control of the window";
                continue;
            }
            EXPECT_TRUE(std::any_of(window.controls.begin(), window.controls.end(),
                                    [&](const expected::Control& label) {
                                        return label.caption == caption && captions(label, *field);
                                    }))
                << '"' << caption << "\" is not the caption at " << name;
        }
    }
}

TEST(ReadmeFieldNames, QuoteOnlyCaptionsThatTheWindowShows) {
    std::vector<std::string> captions;
    for (const expected::Control& control : expected::window().controls)
        captions.push_back(control.caption);
    for (const TableRow& row : readmeTable()) {
        SCOPED_TRACE("README.md:" + std::to_string(row.line));
        EXPECT_FALSE(row.captions.empty()) << "a row that quotes no caption of the window";
        for (const std::string& caption : row.captions)
            EXPECT_NE(std::find(captions.begin(), captions.end(), caption), captions.end())
                << '"' << caption << "\" is no caption of the window";
    }
}

} // namespace
} // namespace ionvale
