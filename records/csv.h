// Comma-separated values as RFC 4180 has them: records of fields split by a separator, fields in
// double quotes where they hold the separator, a quote or a line break, a quote inside doubled.
// Read as UTF-8 with or without a byte order mark; CR LF or LF ends a record. Spreadsheets in
// locales with a decimal comma write ';' as the separator, so the reader takes whichever of ','
// and ';' the header line uses.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace ionvale::records {

struct CsvRecord {
    std::size_t line = 0; // where the record begins, from 1
    std::vector<std::string> fields;
    std::string error; // not empty for a malformed record, whose fields are then incomplete
};

struct CsvTable {
    char separator = ',';
    std::vector<CsvRecord> records; // blank lines are skipped
};

// Records read from a stream a block of lines at a time, so that a table of any length is read in
// bounded memory, each record as readCsv() reads it from the whole text; only a quote that stays
// open for more than a mebibyte is read as not closed there, as it would be at the end.
class CsvStream {
public:
    explicit CsvStream(std::istream& in);

    char separator() const { return separator_; }

    // The next records, about `bytes` of text or up to the end; empty only at the end. A NUL byte
    // stops reading: then `nulLine` is the line that holds it and no more records come.
    std::vector<CsvRecord> next(std::size_t bytes);
    std::size_t nulLine() const { return nulLine_; }

private:
    void readBlock(std::size_t bytes);

    std::istream& in_;
    std::string block_;
    std::string line_;
    char separator_ = ',';
    std::size_t nextLine_ = 1;
    std::size_t nulLine_ = 0;
    bool started_ = false;
    bool ended_ = false;
};

// Never fails as a whole: a quote left open ends its record with an error, and reading goes on at
// the line after the one where that record began, so one bad record costs no others.
CsvTable readCsv(std::string_view text);

// One record, ended by CR LF; a field is quoted only where it must be.
std::string csvRecord(const std::vector<std::string>& fields, char separator);

} // namespace ionvale::records
