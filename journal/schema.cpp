/*
 * Holds the SQL that builds the journal's tables and brings a file up to the current version.
 * migrate() reads the file's version, runs the steps above it, then stamps the application id and
 * the new version before it commits, so tables and version change together or not at all.
 */
#include "journal/schema.h"

#include "journal/journal.h"
#include "journal/statement.h"

#include <string>

namespace ionvale::journal {

// The runs keep every text of the run file (records/run.h) in a column named by its field, and
// beside them the numbers that the queries sort, filter and add up, read from those texts once
// when the run is kept.
constexpr std::array<Migration, 2> steps = {{
    {1, R"(
CREATE TABLE baths (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE
);
CREATE TABLE runs (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    bath_id INTEGER NOT NULL REFERENCES baths (id),
    date TEXT NOT NULL,
    sample TEXT NOT NULL,
    operator TEXT NOT NULL,
    note TEXT NOT NULL,
    "Element1_row" INTEGER NOT NULL, "Element1" TEXT NOT NULL,
    "Element2_row" INTEGER NOT NULL, "Element2" TEXT NOT NULL,
    "Element3_row" INTEGER NOT NULL, "Element3" TEXT NOT NULL, "v1" TEXT NOT NULL,
    "v2" TEXT NOT NULL, "v3" TEXT NOT NULL, "p1" TEXT NOT NULL, "p2" TEXT NOT NULL,
    "p3" TEXT NOT NULL, "W" TEXT NOT NULL, "t" TEXT NOT NULL, "Area" TEXT NOT NULL,
    "I" TEXT NOT NULL, "Volt" TEXT NOT NULL, "c1" TEXT, "c2" TEXT, "c3" TEXT,
    "I1" TEXT, "I2" TEXT, "I3" TEXT, "w1" TEXT, "w2" TEXT, "w3" TEXT, "w4" TEXT,
    "w5" TEXT, "w6" TEXT, "Wh1" TEXT, "Wh2" TEXT, "Wh3" TEXT, "t1" TEXT, "t2" TEXT,
    "t3" TEXT, "cd1" TEXT, "cd2" TEXT, "cd3" TEXT, "Ee1" TEXT, "Ee2" TEXT,
    "Ee3" TEXT, "c" TEXT, "It" TEXT, "wt" TEXT, "w7" TEXT, "Wh" TEXT, "t4" TEXT,
    "cd" TEXT, "cd4" TEXT, "Eet" TEXT,
    elements TEXT NOT NULL,
    efficiency_pct REAL,
    density_a_dm2 REAL,
    thickness_um REAL,
    weight_g REAL,
    charge_ah REAL,
    area_cm2 REAL,
    metal1_g REAL,
    metal2_g REAL,
    metal3_g REAL
);
CREATE INDEX runs_by_date ON runs (date, id);
CREATE INDEX runs_by_bath ON runs (bath_id, date, id);
)"},
    {2, R"(
ALTER TABLE baths ADD COLUMN threshold_ah REAL;
)"},
}};

// Without this match migrate() could stamp a version whose step it never ran.
static_assert(steps.back().toVersion == schemaVersion);
const std::array<Migration, 2> migrations = steps;

// SQLite reports 0 for a file that never set its version, so a new file starts at the first step.
int userVersion(sqlite3* db) {
    Statement statement(db, "PRAGMA user_version");
    return statement.step() ? static_cast<int>(statement.integer(0)) : 0;
}

std::int32_t applicationId(sqlite3* db) {
    Statement statement(db, "PRAGMA application_id");
    return statement.step() ? static_cast<std::int32_t>(statement.integer(0)) : 0;
}

// sqlite_schema also lists indexes, views and triggers, so 0 means that nothing has been created
// in the file.
bool holdsNoTable(sqlite3* db) {
    Statement statement(db, "SELECT count(*) FROM sqlite_schema");
    return statement.step() && statement.integer(0) == 0;
}

void migrate(sqlite3* db) {
    Transaction transaction(db);
    const int from = userVersion(db);
    // Leaves without a commit, so the transaction's destructor ends it with a rollback; nothing
    // was written. A file of a newer version is left alone too.
    if (from >= schemaVersion)
        return;
    // Steps must stand in rising order: a file at 1 gets step 2 alone, a file at 0 gets both.
    for (const Migration& step : migrations)
        if (step.toVersion > from)
            execute(db, step.sql);
    execute(db, "PRAGMA application_id = " + std::to_string(journalApplicationId));
    execute(db, "PRAGMA user_version = " + std::to_string(schemaVersion));
    transaction.commit();
}

} // namespace ionvale::journal
