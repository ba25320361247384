// A batch of runs: a CSV table with one run a row, each computed through the sheet with the writes
// of a person at the window (records/replay.h), written back with every result and a message.
// Rows are read, computed and written a block at a time, on several threads, in their order, so
// that a table of any length takes bounded memory. The columns it reads and writes are listed in
// the README ("Batches of runs").
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace ionvale::records {

struct BatchOptions {
    unsigned jobs = 0;          // threads that compute rows; 0 for one a core
    bool readableNames = false; // the output's header by readable names with units
};

struct RowMessage {
    std::size_t line = 0;
    std::string text; // begins "line N: "
};

struct BatchSummary {
    bool readable = true; // false when the table cannot be read: then `error` says why
    bool written = true;  // false when `write` failed: the rest was not computed
    std::string error;    // why the table cannot be read
    std::size_t rows = 0; // rows read
    std::size_t rowsWithMessages =
        0; // rows with a message, a fault, a rewritten input or malformed
    std::vector<RowMessage> firstMessages; // the first few rows with a message
};

// Takes each block of the output as it is ready, in order; returns false to stop.
using BatchWriter = std::function<bool(std::string_view)>;

BatchSummary runBatch(std::istream& in, const BatchWriter& write, const BatchOptions& options = {});

// The whole batch in memory, for tests and fuzzing.
struct BatchOutcome {
    bool readable = true;
    std::string error;
    std::string output; // the table of results, CSV with the input's separator
    std::size_t rows = 0;
    std::size_t rowsWithMessages = 0;
};

BatchOutcome runBatch(std::string_view csv, const BatchOptions& options = {});

} // namespace ionvale::records
