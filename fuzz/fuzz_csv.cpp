// Fuzz bytes as a table of runs: reading and computing it must never crash, hang or leak, and
// every record read keeps to the text it came from.
#include "records/batch.h"
#include "records/csv.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace ionvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const records::CsvTable table = records::readCsv(text);
    std::size_t lastLine = 0;
    for (const records::CsvRecord& record : table.records) {
        if (record.line <= lastLine)
            std::abort(); // records come in the order of their lines, each read once
        lastLine = record.line;
    }
    (void)records::runBatch(text);
    return 0;
}
