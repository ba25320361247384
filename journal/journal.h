// The journal: every run a plater chose to keep, in one SQLite file, with the texts the window
// showed (read back digit for digit) and the numbers that the queries, the bath's summary and its
// curve need. One Journal is one connection; several, in one process or in several, may work on
// one file at once (WAL, a busy timeout, every change one transaction).
#pragma once

#include "journal/curve.h"
#include "records/run.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace ionvale::journal {

// The schema this program writes. A file of an older version is migrated when it is opened; one of
// a newer version opens read-only.
inline constexpr int schemaVersion = 2;

// A change that could not be made (the file is read-only, locked past the busy timeout, full,
// or the run is not there). Nothing of the change is kept.
class JournalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class OpenState : std::uint8_t {
    Writable,
    ReadOnlyNewer, // written by a newer version: shown, never changed
    Damaged,       // not SQLite, or fails its integrity check: not opened, never written to
    Unreadable,    // cannot be opened or created at all (no such folder, no permission, a device)
};

struct OpenOutcome {
    OpenState state = OpenState::Unreadable;
    std::string notice;                     // what to tell the plater; empty for a writable journal
    std::unique_ptr<class Journal> journal; // none for Damaged and Unreadable
};

// A kept run, as the journal holds it.
struct StoredRun {
    std::int64_t id = 0;
    records::Run run; // the window's texts and the labels (bath, sample, operator, note, date)
};

// One row of the journal's table, as the window shows it: texts, the sheet's digits where the
// sheet gave them.
struct RunRow {
    std::int64_t id = 0;
    std::string date; // as stored, "2026-12-03T14:02:00"
    std::string bath;
    std::string sample;
    std::string elements;       // the element names, "Copper" or "Copper, Nickel"
    std::string efficiency;     // total current efficiency, %, the window's text
    std::string currentDensity; // applied current density, A/dm², the window's text
    std::string thickness;      // deposit thickness, micron, the window's text
    std::string weight;         // deposit weight, g, as typed
    std::string charge;         // A·h, from the current and the time (six significant digits)
    std::string note;
};

// The table's columns, in the order the window shows them; a query sorts by one.
enum class Column : std::uint8_t {
    Date,
    Bath,
    Sample,
    Elements,
    Efficiency,
    CurrentDensity,
    Thickness,
    Weight,
    Charge,
    Note,
};
inline constexpr std::size_t columnCount = 10;

struct RunFilter {
    std::optional<std::string> bath; // exactly this bath; none for every bath
    std::string from;                // runs on or after this date ("2026-12-03"), empty for any
    std::string to;                  // runs on or before this date (the whole day), empty for any
    std::string text; // in the bath, sample, operator, note or element names, any case
};

struct RunQuery {
    RunFilter filter;
    Column sortBy = Column::Date;
    bool descending = false;
};

// Metal deposited of one element in a bath, g.
struct ElementMetal {
    std::string element;
    double grams = 0;
};

// What a bath tells since a date.
struct BathSummary {
    std::string bath;
    std::string since; // as asked, "2026-12-03", empty for all of its runs
    std::int64_t runs = 0;
    double ampHours = 0;             // total charge
    double areaCm2 = 0;              // area plated
    std::vector<ElementMetal> metal; // per element, by name
    std::optional<double> threshold; // A·h set for replenishment
    // Shown when the threshold is passed: "1,042 A·h since 3 Dec: past the 1,000 A·h set for
    // replenishment"; empty otherwise.
    std::string thresholdNote;
};

// Now, local time, as the journal stores dates: "2026-12-25T17:49:07".
std::string localNow();

// The default journal's file name, in the folder the window chooses (the user's data folder).
inline constexpr const char* defaultJournalName = "journal.sqlite";

class Journal {
public:
    // Opens or creates the file (its folder must exist). Never writes to a file that is not a sound
    // journal of this or an older version; a newer one opens read-only.
    static OpenOutcome open(const std::filesystem::path& file);

    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    bool readOnly() const { return readOnly_; }
    const std::filesystem::path& file() const { return file_; }

    // Keeps a run under its labels (the bath must not be empty; an empty date is now, local time).
    // Returns its id. Throws JournalError.
    std::int64_t add(const records::Run& run);
    std::optional<StoredRun> find(std::int64_t id) const;

    // Removes a run and gives it back, so that restore() can undo the removal with the same id.
    std::optional<StoredRun> remove(std::int64_t id);
    void restore(const StoredRun& run);
    void setNote(std::int64_t id, const std::string& note);

    // The table: the count of rows a query gives, and `limit` of them from `offset`.
    std::int64_t count(const RunQuery& query) const;
    std::vector<RunRow> rows(const RunQuery& query, std::int64_t offset, std::int64_t limit) const;

    // Every bath with a run, by name.
    std::vector<std::string> baths() const;
    void setThreshold(const std::string& bath, std::optional<double> ampHours);
    BathSummary summary(const std::string& bath, const std::string& since = {}) const;

    // The bath's runs as points (efficiency against applied current density, in date order) and
    // the curve fitted through them.
    BathCurve curve(const std::string& bath, const std::string& since = {}) const;

    // A consistent copy through SQLite's backup API, written beside `target` and renamed over it.
    void backup(const std::filesystem::path& target) const;

    // The rows of a query as a batch table that ionvale-batch reads back: the readable headers
    // with units and the labels as extra columns.
    void exportCsv(const RunQuery& query, std::ostream& out) const;

    struct ImportOutcome {
        std::size_t added = 0;
        std::vector<std::string> messages; // one per row or file not added, with its reason
    };
    // Runs from run files' texts or a batch table, kept in `bath` (where a run names none).
    ImportOutcome importRunFile(const std::string& text, const std::string& bath);
    ImportOutcome importBatch(const std::string& csv, const std::string& bath);

    // The connection, for the tests and the benchmark.
    sqlite3* connection() const { return db_; }

private:
    Journal(sqlite3* db, std::filesystem::path file, bool readOnly);
    static OpenOutcome openChecked(const std::filesystem::path& file);
    void requireWritable() const;
    std::int64_t bathId(const std::string& bath);
    std::int64_t insert(const records::Run& run, std::optional<std::int64_t> id);

    sqlite3* db_;
    std::filesystem::path file_;
    bool readOnly_;
};

} // namespace ionvale::journal
