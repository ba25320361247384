// The journal's schema as a list of steps, each taking a file from one version to the next. A new
// version adds a step; a step once released never changes, since files of its version exist.
#pragma once

#include <array>
#include <cstdint>

struct sqlite3;

namespace ionvale::journal {

// "Ionv": tells a journal from another program's SQLite file, which the journal never writes to.
inline constexpr std::int32_t journalApplicationId = 0x496f6e76;

struct Migration {
    int toVersion;
    const char* sql;
};

// Version 1 kept runs and baths; version 2 gave each bath its replenishment threshold.
extern const std::array<Migration, 2> migrations;

int userVersion(sqlite3* db);
std::int32_t applicationId(sqlite3* db);
// Whether the file holds no table yet (a new or empty file, which becomes a journal).
bool holdsNoTable(sqlite3* db);

// Walks the steps from the file's version to this program's in one transaction; checks the
// version again inside it, so that two programs opening one old file migrate it once.
void migrate(sqlite3* db);

} // namespace ionvale::journal
