#include "records/csv.h"

#include <gtest/gtest.h>
#include <sstream>

namespace ionvale {
namespace {

using Fields = std::vector<std::string>;

TEST(Csv, ReadsQuotedFieldsWithSeparatorsQuotesAndLineBreaks) {
    const auto table = records::readCsv("a,b,c\r\n\"x,1\",\"say \"\"hi\"\"\",\"two\nlines\"\r\n"
                                        "\n"
                                        ",,\nlast,row,\"\"");
    EXPECT_EQ(table.separator, ',');
    ASSERT_EQ(table.records.size(), 4u);
    EXPECT_EQ(table.records[1].fields, (Fields{"x,1", "say \"hi\"", "two\nlines"}));
    EXPECT_EQ(table.records[1].line, 2u);
    EXPECT_EQ(table.records[2].fields, (Fields{"", "", ""}));
    EXPECT_EQ(table.records[2].line, 5u); // after the field of two lines and the blank line
    EXPECT_EQ(table.records[3].fields, (Fields{"last", "row", ""}));
    for (const auto& record : table.records)
        EXPECT_EQ(record.error, "") << record.line;
}

TEST(Csv, TakesTheSeparatorOfTheHeaderAndSkipsAByteOrderMark) {
    const auto table = records::readCsv("\xEF\xBB\xBF"
                                        "Element1;\"W, g\";t\n;1,5;2\n");
    EXPECT_EQ(table.separator, ';');
    ASSERT_EQ(table.records.size(), 2u);
    EXPECT_EQ(table.records[0].fields, (Fields{"Element1", "W, g", "t"}));
    EXPECT_EQ(table.records[1].fields, (Fields{"", "1,5", "2"}));
}

TEST(Csv, AMalformedRecordCostsOnlyItself) {
    const auto table = records::readCsv("a,b\n7,\"8\"x\n9,1\"0\n11,12\n\"3,4\n5,6\n");
    ASSERT_EQ(table.records.size(), 6u);
    EXPECT_NE(table.records[1].error.find("closing quote"), std::string::npos);
    EXPECT_NE(table.records[2].error.find("not quoted"), std::string::npos);
    EXPECT_EQ(table.records[3].fields, (Fields{"11", "12"}));
    EXPECT_EQ(table.records[3].error, "");
    // The quote opened on line 5 is never closed: the record ends there, and line 6 is read.
    EXPECT_EQ(table.records[4].line, 5u);
    EXPECT_NE(table.records[4].error.find("not closed"), std::string::npos);
    EXPECT_EQ(table.records[5].fields, (Fields{"5", "6"}));
    EXPECT_EQ(table.records[5].line, 6u);
    EXPECT_EQ(table.records[5].error, "");
}

TEST(Csv, WritesWhatItReadsBack) {
    const Fields fields{"plain", "", "a;b", "a,b", "\"q\"", "two\nlines", " blank", "cr\rin"};
    for (char separator : {',', ';'}) {
        const std::string text =
            records::csvRecord(Fields{"h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8"}, separator) +
            records::csvRecord(fields, separator);
        const auto table = records::readCsv(text);
        EXPECT_EQ(table.separator, separator);
        ASSERT_EQ(table.records.size(), 2u);
        EXPECT_EQ(table.records[1].fields, fields) << text;
    }
    EXPECT_EQ(records::csvRecord({"1.5", "x,y"}, ','), "1.5,\"x,y\"\r\n");
    EXPECT_EQ(records::csvRecord({"1.5", "x,y"}, ';'), "1.5;x,y\r\n");
}

// Line ends as spreadsheets on three systems write them: CR LF, LF, a lone CR; inside quotes a
// CR stays part of the field.
TEST(Csv, EndsARecordAtEveryKindOfLineEndButNotInsideQuotes) {
    const auto table = records::readCsv("a,b\r1,\"x\ry\"\r\n2,3\n4,5\r\r\n6,7");
    ASSERT_EQ(table.records.size(), 5u);
    EXPECT_EQ(table.records[1].fields, (Fields{"1", "x\ry"}));
    EXPECT_EQ(table.records[2].fields, (Fields{"2", "3"}));
    EXPECT_EQ(table.records[3].fields, (Fields{"4", "5"}));
    EXPECT_EQ(table.records[4].fields, (Fields{"6", "7"}));
    EXPECT_EQ(table.records[4].line, 6u);
}

// A stream read a few bytes at a time gives the records that the whole text gives, with the
// same lines and errors, whatever the size of a block.
TEST(Csv, AStreamReadInBlocksGivesTheRecordsOfTheWholeText) {
    const std::string text = "\xEF\xBB\xBF"
                             "a;b\r\n\"x;1\";\"two\nlines\"\r\n7;\"8\"x\n9;1\"0\n\n11;12\n"
                             "\"3;4\n5;6\r\"q\"\"\";\r\n";
    const auto whole = records::readCsv(text);
    for (std::size_t bytes : {1u, 5u, 13u, 64u}) {
        std::istringstream in(text);
        records::CsvStream stream(in);
        std::vector<records::CsvRecord> records;
        for (auto block = stream.next(bytes); !block.empty(); block = stream.next(bytes))
            records.insert(records.end(), block.begin(), block.end());
        EXPECT_EQ(stream.separator(), ';');
        ASSERT_EQ(records.size(), whole.records.size()) << bytes;
        for (std::size_t r = 0; r < records.size(); ++r) {
            EXPECT_EQ(records[r].fields, whole.records[r].fields) << bytes << " " << r;
            EXPECT_EQ(records[r].line, whole.records[r].line) << bytes << " " << r;
            EXPECT_EQ(records[r].error, whole.records[r].error) << bytes << " " << r;
        }
    }
    // The quote that line 8 opens closes on line 9, at the lone CR, where text follows it.
    ASSERT_EQ(whole.records.size(), 6u);
    EXPECT_EQ(whole.records[4].fields, (Fields{"11", "12"}));
    EXPECT_EQ(whole.records[5].line, 8u);
    EXPECT_EQ(whole.records[5].error, "text follows the closing quote of a field");
}

TEST(Csv, AStreamStopsAtANulByteAndNamesItsLine) {
    std::istringstream in(std::string("a,b\n1,2\n3,\0\n5,6\n", 16));
    records::CsvStream stream(in);
    EXPECT_TRUE(stream.next(1 << 16).empty());
    EXPECT_EQ(stream.nulLine(), 3u);
}

} // namespace
} // namespace ionvale
