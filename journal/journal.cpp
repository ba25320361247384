/*
 * Keeps runs in an SQLite file and answers questions about them. A file with content is first
 * checked through a connection that does not change it; only then does a second, writing
 * connection switch it to WAL and bring its schema up to date. Each change asks requireWritable()
 * first and then works in one transaction, which counts only once commit() is reached. Queries are
 * put together from fixed pieces of SQL, with the user's texts bound as parameters, and the
 * table's count and rows share one filter builder so that they agree.
 */
#include "journal/journal.h"

#include "journal/figures.h"
#include "journal/run_columns.h"
#include "journal/schema.h"
#include "journal/statement.h"
#include "records/run_labels.h"

#include <array>
#include <cctype>
#include <cmath>
#include <ctime>
#include <fstream>
#include <random>
#include <sqlite3.h>
#include <system_error>
#include <utility>

namespace ionvale::journal {
namespace fs = std::filesystem;
namespace {

// How long a change waits for another program's to end before it gives up.
constexpr int busyTimeoutMs = 10000;

// The length is given because the closing zero byte belongs to the signature; a view made from the
// literal alone would stop before it and hold 15 characters.
constexpr std::string_view sqliteMagic{"SQLite format 3\0", 16};

// Messages name the file without its folder.
std::string shown(const fs::path& file) {
    return "\"" + file.filename().string() + "\"";
}

OpenOutcome refused(OpenState state, std::string notice) {
    return {state, std::move(notice), nullptr};
}

// Owns a handle until release() hands it on, so every early return closes it. SQLite usually gives
// a handle even when opening fails, for its error message, and that one needs closing too; closing
// a null handle does nothing.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
    sqlite3* release() { return std::exchange(db, nullptr); }
};

// The cast matters for UTF-8 labels: std::isspace is undefined for a negative char, which bytes
// above 127 are where char is signed.
std::string trimmed(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return std::string(text.substr(begin, end - begin));
}

// Whether the file passes SQLite's integrity check; none where a read-only connection cannot
// make it, as when a program ended without closing a journal in WAL mode and its index of the
// log must be rebuilt first.
std::optional<bool> integrityOf(sqlite3* db) {
    try {
        Statement check(db, "PRAGMA integrity_check(1)");
        // The argument 1 stops the check at the first problem, which is enough here. A sound file
        // gives the single row "ok".
        return check.step() && check.text(0) == "ok";
    } catch (const JournalError&) {
        // The mask cuts an extended code down to its primary one, so that the variants of
        // SQLITE_READONLY, such as the one for a log that needs recovery, are recognised as well.
        if ((sqlite3_errcode(db) & 0xff) == SQLITE_READONLY)
            return std::nullopt;
        return false;
    }
}

int currentYear() {
    return std::stoi(localNow().substr(0, 4));
}

// The SQL that every run query shares: the runs of a filter, joined to their bath.
struct Selection {
    // The WHERE clause with its leading space, or empty when nothing is filtered. Its placeholders
    // stand in the order of `texts`, which callers bind from index 1.
    std::string where;
    std::vector<std::string> texts;
};

// Looks for the text anywhere in a column, with LIKE's own signs taken literally: 5% becomes
// %5\%%. It needs the ESCAPE '\' that selectionOf() writes beside the placeholder.
std::string likePattern(const std::string& text) {
    std::string pattern = "%";
    for (char ch : text) {
        if (ch == '%' || ch == '_' || ch == '\\')
            pattern += '\\';
        pattern += ch;
    }
    return pattern + "%";
}

// Gives a filter's date in the stored form, so that comparing texts in SQL also compares times. As
// an upper bound a bare day of ten characters becomes its last second, 2026-12-03T23:59:59, or the
// runs of that day would be left out; a text with a time keeps its own.
std::string dayOrDate(const std::string& text, bool endOfDay) {
    const auto normal = records::normalDate(text);
    if (!normal)
        throw JournalError("\"" + text + "\" is not a date (2026-12-03)");
    if (text.size() == 10 && endOfDay)
        return normal->substr(0, 10) + "T23:59:59";
    return *normal;
}

// Each term adds its texts in the same step as its placeholders, which keeps the two in line. The
// terms name the aliases b and r, so the clause fits only behind runSource.
Selection selectionOf(const RunFilter& filter) {
    Selection selection;
    std::vector<std::string> terms;
    if (filter.bath) {
        terms.emplace_back("b.name = ?");
        selection.texts.push_back(*filter.bath);
    }
    if (!filter.from.empty()) {
        terms.emplace_back("r.date >= ?");
        selection.texts.push_back(dayOrDate(filter.from, false));
    }
    if (!filter.to.empty()) {
        terms.emplace_back("r.date <= ?");
        selection.texts.push_back(dayOrDate(filter.to, true));
    }
    if (const std::string text = trimmed(filter.text); !text.empty()) {
        std::string any;
        // One search text becomes five placeholders and is therefore pushed five times. The
        // brackets hold the OR terms together; without them a match in a note would get past the
        // bath and date terms joined by AND.
        for (const char* column : {"b.name", "r.sample", "r.operator", "r.note", "r.elements"}) {
            any += any.empty() ? "(" : " OR ";
            any += std::string(column) + " LIKE ? ESCAPE '\\'";
            selection.texts.push_back(likePattern(text));
        }
        terms.push_back(any + ")");
    }
    for (const std::string& term : terms)
        selection.where += (selection.where.empty() ? " WHERE " : " AND ") + term;
    return selection;
}

// Indexed by Column, so the order must follow that enum. The measured columns sort by their stored
// numbers, not by the texts the table shows: as texts, 10.2 would come before 9.5.
constexpr std::array<const char*, columnCount> sortExpressions = {
    "r.date",          "b.name",         "r.sample",   "r.elements",  "r.efficiency_pct",
    "r.density_a_dm2", "r.thickness_um", "r.weight_g", "r.charge_ah", "r.note"};

const std::string runSource = " FROM runs r JOIN baths b ON b.id = r.bath_id";

} // namespace

std::string localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    // The two platforms take the same arguments in opposite order. Both fill the caller's own
    // struct, unlike std::localtime with its shared one.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &local);
    return text.data();
}

// Takes over the handle: the destructor closes it, so the caller must have released it from its
// Connection.
Journal::Journal(sqlite3* db, fs::path file, bool readOnly)
    : db_(db), file_(std::move(file)), readOnly_(readOnly) {}

Journal::~Journal() {
    sqlite3_close(db_);
}

// Turns whatever the checks throw, such as a failed query on the file, into an outcome, so that
// callers need to look only at the state and the notice.
OpenOutcome Journal::open(const fs::path& file) {
    try {
        return openChecked(file);
    } catch (const std::exception& fault) {
        return refused(OpenState::Unreadable, shown(file) + " cannot be read: " + fault.what());
    }
}

OpenOutcome Journal::openChecked(const fs::path& file) {
    std::error_code error;
    // symlink_status looks at the link itself; status would follow it, and the test for a link
    // below could not succeed.
    const fs::file_status status = fs::symlink_status(file, error);
    const bool exists = !error && fs::exists(status);
    if (exists && fs::is_symlink(status))
        return refused(OpenState::Unreadable,
                       shown(file) + " is a link: choose the journal it points to.");
    if (exists && !fs::is_regular_file(status))
        return refused(OpenState::Unreadable, shown(file) + " is not a file.");

    // A missing or empty file skips the checks and goes straight to the writing connection, since
    // SQLite takes an empty file for an empty database.
    if (exists && fs::file_size(file, error) > 0) {
        // Only a file that says it is SQLite is given to SQLite, and first read-only: a file
        // that fails any check is never opened for writing.
        std::array<char, 100> head{}; // SQLite's file header
        std::ifstream in(file, std::ios::binary);
        in.read(head.data(), head.size());
        if (in.gcount() < static_cast<std::streamsize>(sqliteMagic.size()) ||
            std::string_view(head.data(), sqliteMagic.size()) != sqliteMagic)
            return refused(OpenState::Damaged,
                           shown(file) + " is not a journal: it is not an SQLite database. It was "
                                         "left as it is; choose another journal.");
        Connection check;
        if (sqlite3_open_v2(file.string().c_str(), &check.db,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK)
            return refused(OpenState::Unreadable,
                           shown(file) + " cannot be read: " + sqlite3_errmsg(check.db) + ".");
        sqlite3_busy_timeout(check.db, busyTimeoutMs);
        std::optional<bool> sound = integrityOf(check.db);
        // Bytes 18 and 19 of SQLite's header are the write and read versions, both 2 in WAL mode.
        // Only there can a second attempt, which may rebuild the log's index, give the answer that
        // the first could not.
        const bool inWalMode = head[18] == 2 && head[19] == 2;
        if (!sound && inWalMode) {
            // Rebuilding the index writes only the -shm file beside the journal; the connection
            // changes nothing (query_only) and does not copy the log into the file when it closes.
            sqlite3_close(check.release());
            if (sqlite3_open_v2(file.string().c_str(), &check.db,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK)
                return refused(OpenState::Unreadable,
                               shown(file) + " cannot be read: " + sqlite3_errmsg(check.db) + ".");
            sqlite3_db_config(check.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_busy_timeout(check.db, busyTimeoutMs);
            if (sqlite3_exec(check.db, "PRAGMA query_only = ON", nullptr, nullptr, nullptr) !=
                SQLITE_OK)
                return refused(OpenState::Unreadable, shown(file) + " cannot be read.");
            sound = integrityOf(check.db);
        }
        // No answer counts as a failed check: the file was not in WAL mode, or the second attempt
        // could not tell either.
        if (!sound.value_or(false))
            return refused(OpenState::Damaged,
                           shown(file) + " is damaged: it fails SQLite's integrity check. It was "
                                         "left as it is; choose another journal or a backup.");
        // A database with a foreign application id is still accepted while it holds no table,
        // because there is nothing of another program's in it to harm.
        if (applicationId(check.db) != journalApplicationId && !holdsNoTable(check.db))
            return refused(OpenState::Damaged,
                           shown(file) + " is another program's database, not a journal. It was "
                                         "left as it is; choose another journal.");
        // A newer file keeps the connection that checked it, and migrate() is never reached.
        // release() stops `check` from closing the handle that the Journal now owns.
        if (const int version = userVersion(check.db); version > schemaVersion) {
            sqlite3* db = check.release();
            return {OpenState::ReadOnlyNewer,
                    shown(file) + " was written by a newer version of Ionvale (journal version " +
                        std::to_string(version) +
                        "). It is shown read-only: nothing can be added or changed.",
                    std::unique_ptr<Journal>(new Journal(db, file, true))};
        }
    }

    // The checking connection went out of scope with the block above, so it is closed before this
    // one opens.
    Connection writer;
    if (sqlite3_open_v2(file.string().c_str(), &writer.db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK)
        return refused(OpenState::Unreadable,
                       shown(file) + " cannot be opened: " + sqlite3_errmsg(writer.db) + ".");
    sqlite3_busy_timeout(writer.db, busyTimeoutMs);
    try {
        // SQLite keeps this setting per connection, not in the file, so it has to be made at every
        // opening.
        execute(writer.db, "PRAGMA foreign_keys = ON");
        execute(writer.db, "PRAGMA journal_mode = WAL");
        migrate(writer.db);
    } catch (const JournalError& fault) {
        return refused(OpenState::Unreadable, shown(file) + ": " + fault.what() + ".");
    }
    return {OpenState::Writable,
            {},
            std::unique_ptr<Journal>(new Journal(writer.release(), file, false))};
}

// Called before a change opens its transaction. bathId() does not ask again and relies on its
// callers having done so.
void Journal::requireWritable() const {
    if (readOnly_)
        throw JournalError("The journal is read-only: it was written by a newer version");
}

// Finds the bath's row, or makes one for a new name. The id is read back by name because an
// ignored insert leaves sqlite3_last_insert_rowid() at an older row. It runs inside the caller's
// transaction, so a new bath is kept only together with the change that named it.
std::int64_t Journal::bathId(const std::string& bath) {
    Statement insert(db_, "INSERT OR IGNORE INTO baths (name) VALUES (?)");
    insert.bind(1, bath).step();
    Statement select(db_, "SELECT id FROM baths WHERE name = ?");
    select.bind(1, bath);
    if (!select.step())
        throw JournalError("The bath could not be kept");
    return select.integer(0);
}

// The shared way in for add(), which passes no id and lets SQLite choose one, and restore(), which
// passes the old one. Labels are checked and numbers worked out before the transaction begins, so
// a refused run leaves no trace, not even a new bath.
std::int64_t Journal::insert(const records::Run& run, std::optional<std::int64_t> id) {
    requireWritable();
    const std::string bath = trimmed(run.labels.bath);
    if (bath.empty())
        throw JournalError("A run is kept under a bath: name one");
    std::string date = localNow();
    if (!trimmed(run.labels.date).empty()) {
        const auto normal = records::normalDate(trimmed(run.labels.date));
        if (!normal)
            throw JournalError("\"" + run.labels.date +
                               "\" is not a date and time (2026-12-03T14:02:00)");
        date = *normal;
    }
    const RunNumbers numbers = numbersOf(run);

    Transaction transaction(db_);
    const std::int64_t bathRow = bathId(bath);
    std::string sql = "INSERT INTO runs (id, bath_id, date, sample, operator, note, " +
                      textColumns() +
                      ", elements, efficiency_pct, density_a_dm2, thickness_um, weight_g, "
                      "charge_ah, area_cm2, metal1_g, metal2_g, metal3_g) VALUES (?";
    // Together with the first placeholder this makes 6 + textColumnCount + 10: the id, the bath
    // and four labels, then the window's texts, then the elements and nine numbers. A column added
    // to the list above needs its count here and its bind below, in the same place.
    for (int i = 1; i < 6 + textColumnCount + 10; ++i)
        sql += ", ?";
    sql += ")";
    Statement statement(db_, sql);
    if (id)
        statement.bind(1, *id);
    else
        statement.bindNull(1);
    statement.bind(2, bathRow)
        .bind(3, date)
        .bind(4, run.labels.sample)
        .bind(5, run.labels.operatorName)
        .bind(6, run.labels.note);
    // The texts start behind the six leading parameters. bindTexts() returns the next free index,
    // from which the rest is counted.
    int next = bindTexts(statement, 7, run);
    statement.bind(next++, numbers.elements);
    for (const std::optional<double>& number :
         {numbers.efficiency, numbers.currentDensity, numbers.thickness, numbers.weight,
          numbers.chargeAh, numbers.area, numbers.metal[0], numbers.metal[1], numbers.metal[2]})
        statement.bind(next++, number);
    statement.step();
    // SQLite keeps this id per connection, so another program's insert cannot disturb it. The
    // run's insert came after the bath's, so it is the run's id.
    const std::int64_t kept = sqlite3_last_insert_rowid(db_);
    transaction.commit();
    return kept;
}

std::int64_t Journal::add(const records::Run& run) {
    return insert(run, std::nullopt);
}

// Columns 0 to 4 are the labels; the texts follow from 5 in the order textColumns() names them,
// which readTexts() must share.
std::optional<StoredRun> Journal::find(std::int64_t id) const {
    Statement select(db_, "SELECT b.name, r.date, r.sample, r.operator, r.note, " + textColumns() +
                              runSource + " WHERE r.id = ?");
    select.bind(1, id);
    if (!select.step())
        return std::nullopt;
    StoredRun stored;
    stored.id = id;
    records::RunLabels& labels = stored.run.labels;
    labels.bath = select.text(0);
    labels.date = select.text(1);
    labels.sample = select.text(2);
    labels.operatorName = select.text(3);
    labels.note = select.text(4);
    readTexts(select, 5, stored.run);
    return stored;
}

std::optional<StoredRun> Journal::remove(std::int64_t id) {
    requireWritable();
    // Read before the delete, as the returned copy is what restore() needs to bring the run back.
    auto stored = find(id);
    if (!stored)
        return std::nullopt;
    Transaction transaction(db_);
    Statement remove(db_, "DELETE FROM runs WHERE id = ?");
    remove.bind(1, id).step();
    if (sqlite3_changes(db_) == 0)
        return std::nullopt; // another program removed it in between
    transaction.commit();
    return stored;
}

// Goes through the same checks as a new run, and makes the bath's row again if its name is no
// longer there.
void Journal::restore(const StoredRun& run) {
    insert(run.run, run.id);
}

void Journal::setNote(std::int64_t id, const std::string& note) {
    requireWritable();
    Transaction transaction(db_);
    Statement update(db_, "UPDATE runs SET note = ? WHERE id = ?");
    update.bind(1, note).bind(2, id).step();
    // SQLite counts the rows that the WHERE clause matched, even if the note was the same as
    // before, so 0 means that there is no such run.
    if (sqlite3_changes(db_) == 0)
        throw JournalError("The run is no longer in the journal");
    transaction.commit();
}

std::int64_t Journal::count(const RunQuery& query) const {
    const Selection selection = selectionOf(query.filter);
    Statement select(db_, "SELECT count(*)" + runSource + selection.where);
    // SQLite numbers parameters from 1, the vector from 0.
    for (std::size_t i = 0; i < selection.texts.size(); ++i)
        select.bind(static_cast<int>(i + 1), selection.texts[i]);
    return select.step() ? select.integer(0) : 0;
}

std::vector<RunRow> Journal::rows(const RunQuery& query, std::int64_t offset,
                                  std::int64_t limit) const {
    const Selection selection = selectionOf(query.filter);
    const char* direction = query.descending ? " DESC" : " ASC";
    // The id as second sort key settles ties. Without it, runs with equal values could change
    // places between two queries, and paging by LIMIT and OFFSET could show one twice and miss
    // another. The sort expression and direction cannot be bound as parameters, so they come from
    // fixed texts.
    Statement select(db_, std::string("SELECT r.id, r.date, b.name, r.sample, r.elements, r.\"c\", "
                                      "r.\"cd\", r.\"t4\", r.\"W\", r.charge_ah, r.note") +
                              runSource + selection.where + " ORDER BY " +
                              sortExpressions.at(static_cast<std::size_t>(query.sortBy)) +
                              direction + ", r.id" + direction + " LIMIT ? OFFSET ?");
    int index = 1;
    for (const std::string& text : selection.texts)
        select.bind(index++, text);
    // The limit and offset follow the filter's texts: with a bath and a first date bound at 1 and
    // 2, they are 3 and 4.
    select.bind(index, limit);
    select.bind(index + 1, offset);
    std::vector<RunRow> rows;
    while (select.step()) {
        RunRow row;
        row.id = select.integer(0);
        row.date = select.text(1);
        row.bath = select.text(2);
        row.sample = select.text(3);
        row.elements = select.text(4);
        row.efficiency = select.text(5);
        row.currentDensity = select.text(6);
        row.thickness = select.text(7);
        row.weight = select.text(8);
        // The charge is the one figure formatted here from a stored number; the others are read as
        // texts. A run without a charge leaves the field empty.
        if (const auto charge = select.optionalReal(9))
            row.charge = significant(*charge);
        row.note = select.text(10);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> Journal::baths() const {
    Statement select(db_, "SELECT name FROM baths ORDER BY name");
    std::vector<std::string> names;
    while (select.step())
        names.push_back(select.text(0));
    return names;
}

// Works for a bath that has no run yet, since bathId() makes its row. An absent value passes the
// check and is bound as it is.
void Journal::setThreshold(const std::string& bath, std::optional<double> ampHours) {
    requireWritable();
    const std::string name = trimmed(bath);
    if (name.empty())
        throw JournalError("A threshold is set for a bath: name one");
    // Finiteness is tested by itself because NaN <= 0 is false, so NaN would pass the second test
    // alone.
    if (ampHours && (!std::isfinite(*ampHours) || *ampHours <= 0))
        throw JournalError("A threshold is a charge above 0 A·h");
    Transaction transaction(db_);
    const std::int64_t id = bathId(name);
    Statement update(db_, "UPDATE baths SET threshold_ah = ? WHERE id = ?");
    update.bind(1, ampHours).bind(2, id).step();
    transaction.commit();
}

BathSummary Journal::summary(const std::string& bath, const std::string& since) const {
    BathSummary summary;
    summary.bath = bath;
    summary.since = since;
    // An empty text sorts before every date, so without a `since` the same condition lets all the
    // runs through.
    const std::string from = since.empty() ? std::string() : dayOrDate(since, false);
    // The parameters are numbered because the metal query repeats this piece three times: ?1 and
    // ?2 are bound once and serve every copy.
    const std::string runsOfBath =
        " FROM runs WHERE bath_id = (SELECT id FROM baths WHERE name = ?1) AND date >= ?2";

    // total() gives 0 where sum() would give NULL, so a bath without runs reads as zeros. The
    // earliest date serves the threshold's note when no `since` was asked.
    Statement totals(db_,
                     "SELECT count(*), total(charge_ah), total(area_cm2), min(date)" + runsOfBath);
    totals.bind(1, bath).bind(2, from);
    std::string first;
    if (totals.step()) {
        summary.runs = totals.integer(0);
        summary.ampHours = totals.real(1);
        summary.areaCm2 = totals.real(2);
        first = totals.text(3);
    }

    // Lays the three element slots of each run under one another and adds them up by name, so an
    // element counts whichever slot it stood in. UNION ALL keeps equal rows: two runs with 0.5 g
    // of copper each give 1 g, where UNION would merge them into 0.5 g.
    Statement metal(db_, "SELECT element, total(grams) FROM (SELECT \"Element1\" AS element, "
                         "metal1_g AS grams" +
                             runsOfBath + " UNION ALL SELECT \"Element2\", metal2_g" + runsOfBath +
                             " UNION ALL SELECT \"Element3\", metal3_g" + runsOfBath +
                             ") WHERE grams IS NOT NULL GROUP BY element ORDER BY element");
    metal.bind(1, bath).bind(2, from);
    while (metal.step())
        summary.metal.push_back({metal.text(0), metal.real(1)});

    Statement threshold(db_, "SELECT threshold_ah FROM baths WHERE name = ?");
    threshold.bind(1, bath);
    if (threshold.step())
        summary.threshold = threshold.optionalReal(0);
    // Reaching the threshold exactly is enough. The test for runs makes sure that `first` holds a
    // date.
    if (summary.threshold && summary.runs > 0 && summary.ampHours >= *summary.threshold)
        summary.thresholdNote = ampHoursText(summary.ampHours) + " A·h since " +
                                shortDay(since.empty() ? first : from, currentYear()) +
                                ": past the " + ampHoursText(*summary.threshold) +
                                " A·h set for replenishment";
    return summary;
}

// Only runs with an efficiency and a density above 0 become points; a NULL density fails the
// comparison and drops out too. The id orders runs of the same second.
BathCurve Journal::curve(const std::string& bath, const std::string& since) const {
    const std::string from = since.empty() ? std::string() : dayOrDate(since, false);
    Statement select(db_, "SELECT r.id, r.date, r.sample, r.density_a_dm2, r.efficiency_pct" +
                              runSource +
                              " WHERE b.name = ? AND r.date >= ? AND r.efficiency_pct IS NOT "
                              "NULL AND r.density_a_dm2 > 0 ORDER BY r.date, r.id");
    select.bind(1, bath).bind(2, from);
    std::vector<CurvePoint> points;
    while (select.step())
        points.push_back(
            {select.integer(0), select.text(1), select.text(2), select.real(3), select.real(4)});
    return fitCurve(points);
}

void Journal::backup(const fs::path& target) const {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    if (!error && fs::exists(status)) {
        if (!fs::is_regular_file(status))
            throw JournalError(shown(target) + " is not a file: the backup was not written");
        // Compares the files themselves, so another spelling of the journal's path is caught as
        // well. The rename at the end would otherwise put the copy in place of the open journal.
        if (fs::equivalent(target, file_, error))
            throw JournalError("A backup is written to another file than the journal");
    }
    // Written beside the target and renamed over it, so that a failed backup leaves an older one
    // whole.
    fs::path part = target;
    // The part file stays in the target's folder because a rename cannot be counted on across file
    // systems. The random suffix keeps it apart from another backup's.
    part += ".part-" + std::to_string(std::random_device{}());
    {
        // The block closes the copy before the rename, since Windows does not normally let an open
        // database file be moved.
        Connection copy;
        if (sqlite3_open_v2(part.string().c_str(), &copy.db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                            nullptr) != SQLITE_OK) {
            const std::string why = sqlite3_errmsg(copy.db);
            throw JournalError(shown(target) + " cannot be written: " + why);
        }
        sqlite3_backup* backup = sqlite3_backup_init(copy.db, "main", db_, "main");
        // SQLite leaves the error of a failed start in the destination's handle, hence copy.db and
        // not db_.
        if (backup == nullptr)
            failWith(copy.db, "The backup could not begin");
        // -1 copies all pages in one step, so no change can fall between two parts of the copy.
        // Any result but SQLITE_DONE means that the copy is incomplete.
        const int stepped = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (stepped != SQLITE_DONE) {
            const std::string why = sqlite3_errstr(stepped);
            // Closed by hand here, as the part file may not be removable while it is open;
            // release() keeps the destructor from closing it a second time.
            sqlite3_close(copy.release());
            fs::remove(part, error);
            throw JournalError("The backup could not be written: " + why);
        }
    }
    fs::rename(part, target, error);
    if (error) {
        fs::remove(part, error);
        throw JournalError(shown(target) + " could not be replaced by the backup");
    }
}

} // namespace ionvale::journal
