// A batch of runs: a CSV table with one run a row, each computed through the sheet with the writes
// of a person at the window (records/replay.h), written back with every result and a message.
// The columns it reads and writes are listed in the README ("Batches of runs").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ionvale::records {

struct BatchOutcome {
    bool readable = true; // false when the header cannot be read: then only `error` is set
    std::string error;
    std::string output;               // the table of results, CSV with the input's separator
    std::size_t rows = 0;             // rows read
    std::size_t rowsWithMessages = 0; // rows that a message or a fault stopped, or malformed
};

BatchOutcome runBatch(std::string_view csv);

} // namespace ionvale::records
