// Prepared statements and transactions over SQLite's C interface, each freed or rolled back on
// every path, and every failure turned into a JournalError that says what SQLite said.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace ionvale::journal {

[[noreturn]] void failWith(sqlite3* db, std::string_view doing);

// Runs statements that give no rows (schema, pragmas, BEGIN and COMMIT).
void execute(sqlite3* db, const std::string& sql);

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as in SQLite.
    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, double value);
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, std::optional<double> value);
    Statement& bindNull(int index);

    // True while a row is there.
    bool step();
    void reset();

    // Columns count from 0.
    bool isNull(int column) const;
    std::string text(int column) const; // "" for NULL
    double real(int column) const;
    std::int64_t integer(int column) const;
    std::optional<double> optionalReal(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// BEGIN IMMEDIATE, so that the write lock is taken (or waited for, up to the busy timeout) before
// anything is read; rolled back unless committed.
class Transaction {
public:
    explicit Transaction(sqlite3* db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    sqlite3* db_;
    bool open_ = true;
};

} // namespace ionvale::journal
