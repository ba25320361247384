#include "records/batch.h"
#include "records/csv.h"
#include "records/run.h"

#include "person.h"

#include <gtest/gtest.h>

namespace ionvale {
namespace {

const char* const header[] = {"Element1", "Element2", "Element3", "v1", "v2",   "v3", "p1",
                              "p2",       "p3",       "W",        "t",  "Area", "I",  "Volt"};

struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    std::string at(std::size_t row, const std::string& column) const {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i] == column)
                return rows.at(row).at(i);
        ADD_FAILURE() << "no column " << column;
        return {};
    }
};

Table outputOf(const records::BatchOutcome& outcome) {
    const auto csv = records::readCsv(outcome.output);
    Table table;
    table.columns = csv.records.at(0).fields;
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        EXPECT_EQ(csv.records[r].error, "");
        table.rows.push_back(csv.records[r].fields);
    }
    return table;
}

// A row a person might keep: elements of the table, numbers that are mostly sound.
std::vector<std::string> randomRow(std::mt19937& random) {
    std::uniform_int_distribution<int> row(0, int(elementCount) - 1), chance(0, 9);
    std::vector<std::string> cells;
    cells.reserve(std::size(header));
    for (int k = 0; k < 3; ++k)
        cells.push_back(k == 0 || chance(random) < 4
                            ? std::string(elementTable[std::size_t(row(random))].name)
                            : "");
    for (int i = 0; i < 11; ++i) {
        std::string number = test::randomNumber(random);
        while (!number.empty() && number.front() == ' ')
            number.erase(0, 1);
        cells.push_back(number);
    }
    return cells;
}

TEST(Batch, EveryRowGivesTheDigitsOfThePersonAtTheSheet) {
    std::mt19937 random(1019);
    std::string csv = records::csvRecord({std::begin(header), std::end(header)}, ',');
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < 1000; ++r) {
        rows.push_back(randomRow(random));
        csv += records::csvRecord(rows.back(), ',');
    }
    const records::BatchOutcome outcome = records::runBatch(csv);
    ASSERT_TRUE(outcome.readable) << outcome.error;
    EXPECT_EQ(outcome.rows, 1000u);
    const Table table = outputOf(outcome);
    ASSERT_EQ(table.rows.size(), 1000u);

    std::size_t computed = 0, withMessages = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        FieldSheet sheet; // the window: Clear, choose by name from the list, type each input
        std::vector<std::string> messages;
        sheet.setMessageHook(
            [&](const std::string& text, const std::string&) { messages.push_back(text); });
        sheet.clear();
        for (int k = 0; k < 3; ++k) {
            const auto& names = sheet.rows(header[k]);
            const auto found = std::find(names.begin(), names.end(), rows[r][std::size_t(k)]);
            if (found != names.end())
                sheet.choose(header[k], int(found - names.begin()));
        }
        for (const char* field :
             {"v1", "v2", "v3", "W", "t", "Area", "I", "Volt", "p1", "p2", "p3"}) {
            const std::size_t i = std::size_t(
                std::find(std::begin(header), std::end(header), std::string_view(field)) -
                std::begin(header));
            if (!rows[r][i].empty()) // an empty cell is a field not typed into
                test::typeOver(sheet, field, rows[r][i]);
        }
        sheet.calculate();
        for (const FieldInfo& info : fieldCatalogue) {
            if (info.kind == FieldKind::Output || info.kind == FieldKind::Input ||
                info.kind == FieldKind::VisiblePicker) {
                ASSERT_EQ(table.at(r, std::string(info.name)), sheet.text(info.field))
                    << "row " << r << " field " << info.name << ": "
                    << records::csvRecord(rows[r], ',');
            }
        }
        const std::string message = table.at(r, "Message");
        if (!messages.empty()) {
            EXPECT_TRUE(message.starts_with(messages.front())) << "row " << r << ": " << message;
        } else {
            if (!sheet.text("Eet").empty()) {
                EXPECT_EQ(message, "") << "row " << r;
                ++computed;
            }
        }
        withMessages += !message.empty();
    }
    EXPECT_EQ(outcome.rowsWithMessages, withMessages);
    EXPECT_GT(computed, 100u); // the random rows reach the results, not only the messages
}

TEST(Batch, MalformedRowsGetTheirLineAndTheOthersStillCompute) {
    const std::string csv = "Element 1;valency 1;Weight % 1;Deposit weight (g);Duration (s);"
                            "Area (cm^2);Current (A);Cell voltage (V)\r\n"
                            "Copper;2;100;1,5;3600;100;2;3\r\n"
                            "Copper;2;100;1.5;3600;100\r\n"
                            "Copper;2;100;1.5.1;3600;100;2;3\r\n"
                            "Kryptonite;2;100;1.5;3600;100;2;3\r\n"
                            "\"Copper;2;100;1.5;3600;100;2;3\r\n"
                            "Copper;2;100;1.5;3600;100;2;3\r\n"
                            "Copper;2;;1.5;3600;100;2;3\r\n";
    const records::BatchOutcome outcome = records::runBatch(csv);
    ASSERT_TRUE(outcome.readable) << outcome.error;
    EXPECT_EQ(outcome.rows, 7u);
    EXPECT_EQ(outcome.rowsWithMessages, 5u);
    const Table table = outputOf(outcome);
    ASSERT_EQ(table.rows.size(), 7u);
    for (std::size_t r : {0u, 5u}) {
        EXPECT_EQ(table.at(r, "c1"), "63.270391") << r;
        EXPECT_EQ(table.at(r, "W"), "1.5") << r; // the decimal comma of a ';' table
        EXPECT_EQ(table.at(r, "Message"), "") << r;
    }
    EXPECT_EQ(table.at(1, "Message"), "line 3: 6 cells where the header has 8");
    EXPECT_EQ(table.at(2, "Message"), "line 4: W \"1.5.1\" is not a number");
    EXPECT_EQ(table.at(3, "Message"),
              "line 5: Element1 \"Kryptonite\" is not an element of the table");
    EXPECT_EQ(table.at(4, "Message"), "line 6: a quote opened on this line is not closed");
    EXPECT_EQ(table.at(6, "Message"), "Enter percentage of element #1 in weight % (p1 marked ?)");
    EXPECT_EQ(table.at(6, "c1"), "");
    EXPECT_EQ(table.at(2, "c1"), "");
}

TEST(Batch, AHeaderItCannotReadStopsTheWholeTable) {
    for (const char* csv : {"", "Element1,Colour\nCopper,red\n", "v1,Valency 1\n2,2\n", "\"v1\n"}) {
        const records::BatchOutcome outcome = records::runBatch(csv);
        EXPECT_FALSE(outcome.readable) << csv;
        EXPECT_FALSE(outcome.error.empty()) << csv;
    }
}

} // namespace
} // namespace ionvale
