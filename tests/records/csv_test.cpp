#include "records/csv.h"

#include <gtest/gtest.h>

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
    const Fields fields{"plain", "", "a;b", "a,b", "\"q\"", "two\nlines", " blank"};
    for (char separator : {',', ';'}) {
        const std::string text =
            records::csvRecord(Fields{"h1", "h2", "h3", "h4", "h5", "h6", "h7"}, separator) +
            records::csvRecord(fields, separator);
        const auto table = records::readCsv(text);
        EXPECT_EQ(table.separator, separator);
        ASSERT_EQ(table.records.size(), 2u);
        EXPECT_EQ(table.records[1].fields, fields) << text;
    }
    EXPECT_EQ(records::csvRecord({"1.5", "x,y"}, ','), "1.5,\"x,y\"\r\n");
    EXPECT_EQ(records::csvRecord({"1.5", "x,y"}, ';'), "1.5;x,y\r\n");
}

} // namespace
} // namespace ionvale
