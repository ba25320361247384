#include "records/csv.h"

#include <algorithm>
#include <sstream>

namespace ionvale::records {

namespace {

// The separator that the first line uses more often, outside quotes; ',' when neither.
char separatorOf(std::string_view text) {
    std::size_t commas = 0, semicolons = 0;
    bool quoted = false;
    for (char character : text) {
        if (character == '"')
            quoted = !quoted;
        else if (!quoted && (character == '\n' || character == '\r'))
            break;
        else if (!quoted && character == ',')
            ++commas;
        else if (!quoted && character == ';')
            ++semicolons;
    }
    return semicolons > commas ? ';' : ',';
}

struct Reader {
    std::string_view text;
    char separator;
    std::size_t at = 0;
    std::size_t line = 1;
    bool final = true;       // false while more text may follow the end of `text`
    bool incomplete = false; // a quote open at the end of a text that is not final

    bool atEnd() const { return at >= text.size(); }

    // The end of a line at `at` (LF, CR LF or a lone CR), consumed; false if none stands there.
    bool takeLineEnd() {
        if (text[at] == '\n') {
            ++at;
        } else if (text[at] == '\r') {
            ++at;
            if (!atEnd() && text[at] == '\n')
                ++at;
        } else {
            return false;
        }
        ++line;
        return true;
    }

    void skipToNextLine() {
        while (!atEnd() && !takeLineEnd())
            ++at;
    }

    // One record from `at`, which stands at the start of a line.
    CsvRecord record() {
        CsvRecord record;
        record.line = line;
        const std::size_t start = at;
        std::string field;
        for (;;) {
            if (!atEnd() && text[at] == '"') {
                if (!quotedField(field)) {
                    if (!final) { // the rest of the field comes with more text
                        incomplete = true;
                        at = start;
                        line = record.line;
                        return record;
                    }
                    record.error = "a quote opened on this line is not closed";
                    at = start; // resume at the next line: one bad record costs no others
                    line = record.line;
                    skipToNextLine();
                    return record;
                }
                if (!atEnd() && text[at] != separator && text[at] != '\n' && text[at] != '\r') {
                    record.error = "text follows the closing quote of a field";
                    skipToNextLine();
                    return record;
                }
            } else {
                while (!atEnd() && text[at] != separator && text[at] != '\n' && text[at] != '\r') {
                    if (text[at] == '"' && record.error.empty())
                        record.error = "a quote stands inside a field that is not quoted";
                    field += text[at++];
                }
            }
            record.fields.push_back(std::move(field));
            field.clear();
            if (atEnd())
                return record;
            if (text[at] == separator) {
                ++at;
                continue;
            }
            takeLineEnd();
            return record;
        }
    }

    // From the opening quote to just past the closing one; false if the text ends first.
    bool quotedField(std::string& field) {
        ++at;
        while (!atEnd()) {
            const char character = text[at];
            if (character == '"') {
                if (at + 1 < text.size() && text[at + 1] == '"') {
                    field += '"';
                    at += 2;
                    continue;
                }
                ++at;
                return true;
            }
            if (character == '\n')
                ++line;
            field += character;
            ++at;
        }
        return false;
    }
};

bool isBlankLine(std::string_view text, std::size_t at) {
    return at < text.size() && (text[at] == '\n' || text[at] == '\r');
}

// The records of whole lines of text, the first of which is line `line`; where the text is not
// final, up to a record whose quote is still open at its end. Returns how much it consumed.
std::size_t readRecords(std::string_view text, char separator, bool final, std::size_t& line,
                        std::vector<CsvRecord>& records) {
    Reader reader{text, separator, 0, line, final};
    while (!reader.atEnd()) {
        if (isBlankLine(text, reader.at)) {
            reader.takeLineEnd();
            continue;
        }
        CsvRecord record = reader.record();
        if (reader.incomplete)
            break;
        records.push_back(std::move(record));
    }
    line = reader.line;
    return reader.at;
}

} // namespace

CsvStream::CsvStream(std::istream& in) : in_(in) {}

// Appends whole lines to the block, about `bytes` of them, or up to the end.
void CsvStream::readBlock(std::size_t bytes) {
    const std::size_t goal = block_.size() + bytes;
    while (block_.size() < goal) {
        if (!std::getline(in_, line_)) {
            ended_ = true;
            return;
        }
        if (line_.find('\0') != std::string::npos && nulLine_ == 0)
            nulLine_ = nextLine_ +
                       static_cast<std::size_t>(std::count(block_.begin(), block_.end(), '\n'));
        block_ += line_;
        if (in_.eof()) {
            ended_ = true;
            return;
        }
        block_ += '\n';
    }
}

std::vector<CsvRecord> CsvStream::next(std::size_t bytes) {
    // A quote open for longer than this is read as not closed, so that a stray quote cannot make
    // the rest of a table one record held in memory.
    constexpr std::size_t longestOpenQuote = std::size_t{1} << 20;
    std::vector<CsvRecord> records;
    while (records.empty() && nulLine_ == 0 && !(ended_ && block_.empty())) {
        readBlock(bytes);
        if (nulLine_ != 0)
            return {};
        if (!started_) {
            started_ = true;
            if (block_.starts_with("\xEF\xBB\xBF"))
                block_.erase(0, 3);
            separator_ = separatorOf(block_);
        }
        const bool final = ended_ || block_.size() > bytes + longestOpenQuote;
        block_.erase(0, readRecords(block_, separator_, final, nextLine_, records));
    }
    return records;
}

CsvTable readCsv(std::string_view text) {
    std::istringstream in{std::string(text)};
    CsvStream stream(in);
    CsvTable table;
    for (auto block = stream.next(text.size() + 1); !block.empty(); block = stream.next(1 << 16))
        table.records.insert(table.records.end(), std::make_move_iterator(block.begin()),
                             std::make_move_iterator(block.end()));
    table.separator = stream.separator();
    return table;
}

std::string csvRecord(const std::vector<std::string>& fields, char separator) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += separator;
        const std::string& field = fields[i];
        if (field.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string::npos &&
            (field.empty() || (field.front() != ' ' && field.back() != ' '))) {
            out += field;
            continue;
        }
        out += '"';
        for (char character : field) {
            if (character == '"')
                out += '"';
            out += character;
        }
        out += '"';
    }
    out += "\r\n";
    return out;
}

} // namespace ionvale::records
