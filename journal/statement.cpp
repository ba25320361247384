/*
 * Checks the outcome of preparing, binding, stepping and executing, and hands a failure to
 * failWith(), which adds the reason to the caller's words and throws. A Statement is bound,
 * stepped, and its columns read while step() has returned true; reset() readies it for new values.
 * A Transaction's open_ flag tells its destructor whether a rollback is still due.
 */
#include "journal/statement.h"

#include "journal/journal.h"

#include <sqlite3.h>

namespace ionvale::journal {

void failWith(sqlite3* db, std::string_view doing) {
    // Read first, since a later call on the same connection can replace the error.
    const int code = sqlite3_extended_errcode(db);
    std::string message(doing);
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // which is SQLITE_BUSY.
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED)
        message += ": another program kept the journal busy; try again";
    else if ((code & 0xff) == SQLITE_READONLY)
        message += ": the journal is read-only";
    else if ((code & 0xff) == SQLITE_FULL)
        message += ": the disk is full";
    else
        message += std::string(": ") + sqlite3_errmsg(db);
    throw JournalError(message);
}

// sqlite3_exec runs each statement in the text up to the first that fails, so one migration step
// can hold several.
void execute(sqlite3* db, const std::string& sql) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        failWith(db, "The journal could not be changed");
}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) !=
        SQLITE_OK)
        failWith(db, "The journal could not be read");
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
    if (sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8) != SQLITE_OK)
        failWith(db_, "The journal could not take a text");
    return *this;
}

Statement& Statement::bind(int index, double value) {
    if (sqlite3_bind_double(statement_, index, value) != SQLITE_OK)
        failWith(db_, "The journal could not take a number");
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK)
        failWith(db_, "The journal could not take a number");
    return *this;
}

Statement& Statement::bind(int index, std::optional<double> value) {
    return value ? bind(index, *value) : bindNull(index);
}

Statement& Statement::bindNull(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK)
        failWith(db_, "The journal could not take a value");
    return *this;
}

bool Statement::step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    failWith(db_, "The journal could not be read or changed");
}

// A reset alone keeps the old bindings; clearing them makes a parameter that is not bound again
// NULL instead of the previous round's value.
void Statement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::string Statement::text(int column) const {
    const auto* bytes = sqlite3_column_text(statement_, column);
    if (bytes == nullptr)
        return {};
    // The length is asked after sqlite3_column_text(), which may convert the value and so change
    // its size in bytes.
    return {reinterpret_cast<const char*>(bytes),
            static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

double Statement::real(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::optional<double> Statement::optionalReal(int column) const {
    // SQLite reads NULL as 0.0, so NULL has to be told apart first.
    if (isNull(column))
        return std::nullopt;
    return real(column);
}

Transaction::Transaction(sqlite3* db) : db_(db) {
    execute(db, "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // Not through execute(), whose exception would leave a destructor and end the program.
    if (open_)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    execute(db_, "COMMIT");
    // Reached only after COMMIT succeeded; if it throws, the destructor still rolls back.
    open_ = false;
}

} // namespace ionvale::journal
