/*
 * Checks records::runBatch, which takes a table of runs as CSV text, or as a stream with a
 * function that receives the output, and gives back CSV with the inputs, the results and a Message
 * column. The output goes through outputOf into a Table, so that tests look up cells by data row
 * and column name. Random rows are judged against a FieldSheet driven by the typing helpers of
 * person.h; the other tests hold fixed texts, among which 63.270391, the c1 of one copper deposit,
 * recurs. Random tables come from fixed seeds, so a failing row can be met again.
 */
#include "records/batch.h"
#include "records/csv.h"
#include "records/run.h"

#include "person.h"

#include <gtest/gtest.h>
#include <sstream>
#include <tuple>

namespace ionvale {
namespace {

// randomRow fills its cells in this order, three elements and then eleven numbers, and the tests
// use header[0] to header[2] as the pickers. A change of order here has to be made there too.
const char* const header[] = {"Element1", "Element2", "Element3", "v1", "v2",   "v3", "p1",
                              "p2",       "p3",       "W",        "t",  "Area", "I",  "Volt"};

// Row 0 is the first record below the header, so in a table without blank lines or line breaks in
// cells row r was line r + 2 of the input.
struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    // The first column of that name wins. A row number beyond the table, or a row shorter than its
    // header, throws std::out_of_range.
    std::string at(std::size_t row, const std::string& column) const {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i] == column)
                return rows.at(row).at(i);
        // ADD_FAILURE marks the test as failed and goes on, since gtest's fatal assertions cannot
        // be used in a function that returns a value. The empty string returned may equal the
        // expected text, but the failure stays recorded.
        ADD_FAILURE() << "no column " << column;
        return {};
    }
};

// Needs output with at least a header record: at(0) throws on an empty one.
Table outputOf(const records::BatchOutcome& outcome) {
    const auto csv = records::readCsv(outcome.output);
    Table table;
    table.columns = csv.records.at(0).fields;
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        // Messages quote cells, as in W "1.5.1", so this also shows that the output escapes its
        // own quotes well enough to be read back.
        EXPECT_EQ(csv.records[r].error, "");
        table.rows.push_back(csv.records[r].fields);
    }
    return table;
}

// A row a person might keep: elements of the table, numbers that are mostly sound.
std::vector<std::string> randomRow(std::mt19937& random) {
    // Both ends of the range are included, hence the - 1 for the last row of the element table.
    // chance gives 0 to 9, so chance < 4 holds four times in ten.
    std::uniform_int_distribution<int> row(0, int(elementCount) - 1), chance(0, 9);
    std::vector<std::string> cells;
    cells.reserve(std::size(header));
    // Element1 is always named; Element2 and Element3 each have a name four times in ten and are
    // empty otherwise.
    for (int k = 0; k < 3; ++k)
        cells.push_back(k == 0 || chance(random) < 4
                            ? std::string(elementTable[std::size_t(row(random))].name)
                            : "");
    for (int i = 0; i < 11; ++i) {
        std::string number = test::randomNumber(random);
        // randomNumber can put a blank in front: " 12" becomes "12" here. It can also return an
        // empty text, on which front() may not be called.
        while (!number.empty() && number.front() == ' ')
            number.erase(0, 1);
        cells.push_back(number);
    }
    return cells;
}

// Each row is entered into a sheet of its own as a person would, and the batch must show the same
// text in every output, input and visible picker, then explain in Message whatever the sheet asked
// for or altered.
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
    // Fatal, because the loop below reads a table row for each of the 1000 input rows.
    ASSERT_EQ(table.rows.size(), 1000u);

    // These count how many rows took each path, so that the test cannot pass with rows that all
    // stopped early.
    std::size_t computed = 0, withMessages = 0, rewritten = 0, results = 0;
    std::size_t line = 2; // the header is line 1; a cell may hold a line break
    for (std::size_t r = 0; r < rows.size(); ++r) {
        FieldSheet sheet; // the window: Clear, choose by name from the list, type each input
        std::vector<std::string> messages;
        // Set before the first action, so that whatever the sheet says from clear to calculate is
        // collected in order.
        sheet.setMessageHook(
            [&](const std::string& text, const std::string&) { messages.push_back(text); });
        sheet.clear();
        for (int k = 0; k < 3; ++k) {
            // The position in the picker's list is the row that choose takes. A name not in the
            // list leaves the picker as clear left it.
            const auto& names = sheet.rows(header[k]);
            const auto found = std::find(names.begin(), names.end(), rows[r][std::size_t(k)]);
            if (found != names.end())
                sheet.choose(header[k], int(found - names.begin()));
        }
        // The weight % fields come last, although header has them before W. The sheet can rewrite
        // one of them while another is typed, so the order of typing decides which texts remain,
        // and the batch has to arrive at the same ones.
        for (const char* field :
             {"v1", "v2", "v3", "W", "t", "Area", "I", "Volt", "p1", "p2", "p3"}) {
            // The string_view makes std::find compare characters; with two const char* it would
            // compare addresses. "W" gives 9.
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
                // Fatal, so that the first differing cell ends the test with its row printed,
                // instead of repeating one fault over many rows.
                ASSERT_EQ(table.at(r, std::string(info.name)), sheet.text(info.field))
                    << "row " << r << " field " << info.name << ": "
                    << records::csvRecord(rows[r], ',');
            }
        }
        const std::string message = table.at(r, "Message");
        const std::string where = "line " + std::to_string(line) + ": ";
        // Every input the row gave that the sheet shows otherwise is named with both texts.
        std::vector<std::string> changes;
        // A cell "50" in p1 that the sheet shows as "100" gives "p1 was 50". An empty cell is no
        // change when the sheet fills it, and "?" is the mark of a value asked for, which has a
        // message of its own.
        for (std::size_t i = 0; i < std::size(header); ++i) {
            const std::string& shown = sheet.text(header[i]);
            if (!rows[r][i].empty() && shown != rows[r][i] && shown != "?")
                changes.push_back(std::string(header[i]) + " was " + rows[r][i]);
        }
        if (!messages.empty()) {
            // Only the first message is compared, and only as the start of the text, since the
            // rewritten inputs may follow it.
            EXPECT_TRUE(message.starts_with(where + messages.front()))
                << "row " << r << ": " << message;
        }
        for (const std::string& change : changes)
            EXPECT_NE(message.find(change), std::string::npos) << "row " << r << ": " << message;
        // An empty Eet means that the calculation did not get as far as this total.
        results += !sheet.text("Eet").empty();
        // With nothing asked and nothing rewritten two ends remain: Eet is filled and Message is
        // empty, or the calculation broke off and Message holds the fault text and nothing else.
        if (messages.empty() && changes.empty()) {
            if (!sheet.text("Eet").empty()) {
                EXPECT_EQ(message, "") << "row " << r;
                ++computed;
            } else {
                EXPECT_EQ(message, where + "the calculation stopped at a fault: a division by "
                                           "zero or a number beyond range");
            }
        }
        // Counts rewritten rows whether or not they reached a result, so it may overlap with
        // results but not with computed.
        rewritten += messages.empty() && !changes.empty();
        withMessages += !message.empty();
        // csvRecord ends a record with CR LF, so a plain row moves line on by one, and a cell with
        // a line break in it by one more.
        const std::string record = records::csvRecord(rows[r], ',');
        line += std::size_t(std::count(record.begin(), record.end(), '\n'));
    }
    EXPECT_EQ(outcome.rowsWithMessages, withMessages);
    // The random rows reach the results, not only the messages: untouched and rewritten.
    EXPECT_GT(results, 100u);
    // These rows are a part of those in results, without the rewritten ones and those with a
    // message, which is why the bound is lower.
    EXPECT_GT(computed, 5u);
    EXPECT_GT(rewritten, 10u);
}

// Seven rows below a ';' header of readable names: two are sound, and the other five each fail in
// their own way without disturbing the rows after them.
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
        EXPECT_EQ(table.at(r, "c1"), "63,270391") << r; // the decimal comma of a ';' table
        EXPECT_EQ(table.at(r, "Message"), "") << r;
    }
    EXPECT_EQ(table.at(1, "Message"), "line 3: 6 cells where the header has 8");
    EXPECT_EQ(table.at(0, "W"), "1,5"); // written back with the comma it came with
    // The message uses the field name W, although this header calls the column "Deposit weight
    // (g)".
    EXPECT_EQ(table.at(2, "Message"), "line 4: W \"1.5.1\" is not a number");
    EXPECT_EQ(table.at(3, "Message"),
              "line 5: Element1 \"Kryptonite\" is not an element of the table");
    EXPECT_EQ(table.at(4, "Message"), "line 6: a quote opened on this line is not closed");
    // Here the row itself is well formed. The message is the sheet's own request, with the field
    // it marked added in brackets.
    EXPECT_EQ(table.at(6, "Message"),
              "line 8: Enter percentage of element #1 in weight % (p1 marked ?)");
    // A row gets no results when the sheet asks for a value, nor, as below, when a cell is
    // refused.
    EXPECT_EQ(table.at(6, "c1"), "");
    EXPECT_EQ(table.at(2, "c1"), "");
}

TEST(Batch, AHeaderItCannotReadStopsTheWholeTable) {
    // Named twice (also in another case), an open quote, text after a quote, a NUL byte.
    for (const std::string& csv :
         {std::string(), std::string("v1,Valency 1\n2,2\n"), std::string("W,w\n1,2\n"),
          std::string("\"v1\n"), std::string("v1,\"t\"x\n1,2\n"), std::string("v1\n2\n\0\n", 7)}) {
        const records::BatchOutcome outcome = records::runBatch(csv);
        EXPECT_FALSE(outcome.readable) << csv;
        EXPECT_FALSE(outcome.error.empty()) << csv;
    }
}

// The copper deposit of Faraday's law: 1.5 g in an hour at 2 A, valency 2, is 63.270391 % of
// the 2.370777 g that the charge could deposit (63.55 g/mol, 96485 C/mol).
const std::string copper = "Copper,2,100,1.5,3600,100,2,3";

struct LayoutCase {
    // Becomes part of the gtest name, so it may hold only letters, digits and underscores and must
    // be unique among the cases.
    const char* name;
    std::string csv;
    std::vector<std::string> columns; // the output's, up to the first result
    // The leading cells of the first output row, as many as the case cares about. The length
    // matters: with more than 16 cells the test expects c1 to be empty.
    std::vector<std::string> firstRow;
};

class BatchLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(BatchLayout, KeepsTheLabsColumnsBesideTheirRows) {
    const LayoutCase& c = GetParam();
    const records::BatchOutcome outcome = records::runBatch(c.csv);
    ASSERT_TRUE(outcome.readable) << outcome.error;
    const Table table = outputOf(outcome);
    // After the inputs and the lab's own columns at least 34 more must follow, c1 first and
    // Message last. The check also keeps the iterators below within the columns.
    ASSERT_GE(table.columns.size(), c.columns.size() + 34);
    EXPECT_EQ(std::vector<std::string>(table.columns.begin(),
                                       table.columns.begin() + std::ptrdiff_t(c.columns.size())),
              c.columns);
    EXPECT_EQ(table.columns[c.columns.size()], "c1");
    EXPECT_EQ(table.columns.back(), "Message");
    ASSERT_FALSE(table.rows.empty());
    EXPECT_EQ(std::vector<std::string>(table.rows[0].begin(),
                                       table.rows[0].begin() + std::ptrdiff_t(c.firstRow.size())),
              c.firstRow);
    // Only the short row lists 17 cells: its 16 columns (14 inputs, Sample and Note) and the empty
    // c1 behind them. The other cases list 16 or fewer and must compute the copper deposit.
    EXPECT_EQ(table.at(0, "c1"), c.firstRow.size() > 16 ? "" : "63.270391");
}

// The output has all 14 inputs in this order, whichever of them the table named and in whatever
// order.
const std::vector<std::string> inputs = {"Element1", "Element2", "Element3", "v1",  "v2",
                                         "v3",       "p1",       "p2",       "p3",  "W",
                                         "t",        "Area",     "I",        "Volt"};
// Positions count in the list as passed, and must ascend, because shift makes up for the names
// already inserted. For {4, "Date"} and {14, ""} the names go in at 4 and at 14 + 1 = 15, the end
// of the grown list.
std::vector<std::string> with(std::vector<std::string> columns,
                              std::initializer_list<std::pair<std::size_t, const char*>> added) {
    std::size_t shift = 0;
    for (const auto& [at, name] : added)
        columns.insert(columns.begin() + std::ptrdiff_t(at + shift++), name);
    return columns;
}

// Inputs that the table lacks appear as the sheet fills them: with one element at 100 % p2 shows 0
// and p3 stays empty. The short row never gets that far, so its p2 is empty too. A foreign column
// keeps its place behind the input it followed, Date behind v1, and one with an empty name is kept
// as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchLayout,
    testing::Values(
        LayoutCase{"field_names_in_any_case_with_blanks",
                   " element1 ,V1,P1,w,T,AREA,i,volt\n" + copper + "\n",
                   inputs,
                   {"Copper", "", "", "2", "", "", "100", "0", "", "1.5", "3600", "100", "2", "3"}},
        LayoutCase{"readable_names_in_any_case",
                   "ELEMENT 1,valency 1,weight % 1,deposit weight (G),Duration (s),area (cm^2),"
                   "CURRENT (A),Cell Voltage (V)\n" +
                       copper + "\n",
                   inputs,
                   {"Copper", "", "", "2"}},
        LayoutCase{"a_sample_id_first_and_an_operator_last",
                   "Sample,Element1,v1,p1,W,t,Area,I,Volt,Operator\n\"S-17, \"\"b\"\"\"," + copper +
                       ",Ann\n",
                   with(inputs, {{0, "Sample"}, {14, "Operator"}}),
                   {"S-17, \"b\"", "Copper", "", "", "2", "", "", "100", "0", "", "1.5", "3600",
                    "100", "2", "3", "Ann"}},
        LayoutCase{"columns_in_between_stay_after_the_input_they_followed",
                   "v1,Date,Element1,p1,W,t,Area,I,Volt,\n2,2026-12-24,Copper,100,1.5,3600,100,2,"
                   "3,x\n",
                   with(inputs, {{4, "Date"}, {14, ""}}),
                   {"Copper", "", "", "2", "2026-12-24", "", "", "100", "0", "", "1.5", "3600",
                    "100", "2", "3", "x"}},
        LayoutCase{
            "a_short_row_keeps_its_cells_and_computes_nothing",
            "Sample,Element1,v1,p1,W,t,Area,I,Volt,Note\nS-2,Copper,2,100\n",
            with(inputs, {{0, "Sample"}, {14, "Note"}}),
            {"S-2", "Copper", "", "", "2", "", "", "100", "", "", "", "", "", "", "", "", ""}}),
    [](const auto& info) { return info.param.name; });

// The rows are well formed, but the sheet alters them, stops at a fault or asks for a value.
// Message has to tell these apart.
TEST(Batch, SaysWhatTheSheetRewroteOfTheRowAndWhereItStopped) {
    const std::string csv = "Element1,Element2,Element3,v1,v2,v3,p1,p2,p3,W,t,Area,I,Volt\r\n"
                            "Copper,,,2,,,50,,,1.5,3600,100,2,3\r\n"
                            "Copper,Nickel,,2,,,60,40,,1.5,3600,100,2,3\r\n"
                            "Copper,Nickel,Zinc,2,2,2,70,20,5,1.5,3600,100,2,3\r\n"
                            "\r\n"
                            "Copper,,,2,,,100,,,1.5,0,100,2,3\r\n"
                            "Copper,,,2,,,100,,,1.5,3600,100,,3\r\n"
                            "Copper,,,2,,,100,,,1.5,3600,100,2,3\r\n";
    const records::BatchOutcome outcome = records::runBatch(csv);
    ASSERT_TRUE(outcome.readable) << outcome.error;
    EXPECT_EQ(outcome.rows, 6u);
    EXPECT_EQ(outcome.rowsWithMessages, 5u);
    const Table table = outputOf(outcome);
    const std::string expected[] = {
        "line 2: p1 was 50, the sheet made it 100",
        std::string("line 3: Element2 was Nickel, the sheet emptied it; ") +
            "p1 was 60, the sheet made it 100; p2 was 40, the sheet made it 0",
        "line 4: p2 was 20, the sheet made it 25",
        "line 6: the calculation stopped at a fault: a division by zero or a number beyond range",
        "line 7: Enter applied current in amperes (I marked ?)",
        ""};
    for (std::size_t r = 0; r < std::size(expected); ++r)
        EXPECT_EQ(table.at(r, "Message"), expected[r]) << r;
    EXPECT_EQ(table.at(0, "c1"), "31.635195"); // computed as the sheet made it: 100 %
    // This row differs from the first only in p1, 100 instead of 50, and its c1 is twice as large
    // but for the rounding of the last digit.
    EXPECT_EQ(table.at(5, "c1"), "63.270391");
}

// The separator decides, not the way a cell was written: the second table has 1.5 between
// semicolons and gets 1,5 back.
TEST(Batch, WritesTheDecimalCommaOnlyWhereTheTableHadIt) {
    for (const auto& [csv, c1, w] :
         {std::tuple{"Element1;v1;p1;W;t;Area;I;Volt\nCopper;2;100;1,5;3600;100;2;3\n", "63,270391",
                     "1,5"},
          std::tuple{"Element1;v1;p1;W;t;Area;I;Volt\nCopper;2;100;1.5;3600;100;2;3\n", "63,270391",
                     "1,5"},
          std::tuple{"Element1,v1,p1,W,t,Area,I,Volt\nCopper,2,100,1.5,3600,100,2,3\n", "63.270391",
                     "1.5"}}) {
        const records::BatchOutcome outcome = records::runBatch(csv);
        const Table table = outputOf(outcome);
        EXPECT_EQ(table.at(0, "c1"), c1) << csv;
        EXPECT_EQ(table.at(0, "W"), w) << csv;
        // A ';' in the output and a decimal comma in c1 must come together or not at all. This
        // works because these rows have no message, which could itself hold a ';'.
        EXPECT_EQ(outcome.output.find(';') != std::string::npos,
                  std::string_view(c1).find(',') != std::string_view::npos);
    }
    // In a ',' table a decimal comma splits the cell: the row is one cell too long.
    const Table split = outputOf(
        records::runBatch("Element1,v1,p1,W,t,Area,I,Volt\nCopper,2,100,1,5,3600,100,2,3\n"));
    EXPECT_EQ(split.at(0, "Message"), "line 2: 9 cells where the header has 8");
}

// Without the option the columns carry field names such as c1, as the other tests use them. One
// row with few values is enough, since only the header is looked at.
TEST(Batch, ReadableNamesCarryTheirUnits) {
    records::BatchOptions options;
    options.readableNames = true;
    const auto outcome = records::runBatch("Element1,v1\nCopper,2\n", options);
    const Table table = outputOf(outcome);
    for (const char* name :
         {"Element 1", "Valency 1", "Deposit weight (g)",
          "Partial current efficiency of element 1 (%)",
          "Energy required per gram of element 3 (Wh/g)", "Net energy required (Wh/g)", "Message"})
        EXPECT_NE(std::find(table.columns.begin(), table.columns.end(), name), table.columns.end())
            << name;
    // and the input columns read back.
    const auto again = records::runBatch(outcome.output);
    // The output fed back has result columns and Message beside the inputs, and these must not
    // make its header unreadable. Whether the numbers agree is not checked here.
    EXPECT_TRUE(again.readable) << again.error;
}

// The sample numbers show the order: two outputs that agree could still both have their rows
// misplaced, so some rows are also compared with their place in the input.
TEST(Batch, ManyThreadsWriteWhatOneWrites) {
    std::mt19937 random(2412);
    std::string csv = "Sample," + records::csvRecord({std::begin(header), std::end(header)}, ',');
    // Enough rows for more blocks than three threads keep ahead of the one written.
    for (int r = 0; r < 8000; ++r)
        csv += "S" + std::to_string(r) + "," + records::csvRecord(randomRow(random), ',');
    records::BatchOptions one, many;
    one.jobs = 1;
    many.jobs = 3;
    const auto serial = records::runBatch(csv, one);
    const auto parallel = records::runBatch(csv, many);
    EXPECT_EQ(serial.rows, 8000u);
    EXPECT_EQ(serial.rowsWithMessages, parallel.rowsWithMessages);
    // EXPECT_EQ would print both texts of 8000 rows when they differ.
    EXPECT_TRUE(serial.output == parallel.output);
    const Table table = outputOf(parallel);
    // Looks at nine rows, 0, 997 and so on up to 7976.
    for (std::size_t r = 0; r < 8000; r += 997)
        EXPECT_EQ(table.at(r, "Sample"), "S" + std::to_string(r));
}

// The writer accepts the first piece and refuses the second. No third call may follow, whether one
// thread works or four, and the run has to end before it has counted all the rows.
TEST(Batch, StopsAtTheFirstWriteThatFails) {
    std::string csv = records::csvRecord({std::begin(header), std::end(header)}, ',');
    std::mt19937 random(7);
    for (int r = 0; r < 3000; ++r)
        csv += records::csvRecord(randomRow(random), ',');
    for (unsigned jobs : {1u, 4u}) {
        // The stream is used up by a run, so each number of jobs gets a new one, and a new count
        // of writes.
        std::istringstream in(csv);
        std::size_t writes = 0;
        records::BatchOptions options;
        options.jobs = jobs;
        const auto summary = records::runBatch(
            in, [&](std::string_view) { return ++writes < 2; }, options);
        EXPECT_FALSE(summary.written);
        EXPECT_EQ(writes, 2u);
        EXPECT_LT(summary.rows, 3000u);
    }
}

} // namespace
} // namespace ionvale
