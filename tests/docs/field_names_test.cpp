// The README's table of field names against the program: every field that a run file or
// ionvale-batch's table names is in it once, with the sheet's unit, and every caption it quotes
// is one that the window's description gives. The table is what ionvale-batch(1) copies, so a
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
