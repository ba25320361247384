#include "journal/journal.h"

#include <sqlite3.h>
#include <utility>

namespace ionvale::journal {

std::string localNow() {
    return "1970-01-01T00:00:00";
}

Journal::Journal(sqlite3* db, std::filesystem::path file, bool readOnly)
    : db_(db), file_(std::move(file)), readOnly_(readOnly) {}

Journal::~Journal() {
    sqlite3_close(db_);
}

OpenOutcome Journal::open(const std::filesystem::path&) {
    return {OpenState::Unreadable, "The journal is not built yet.", nullptr};
}

std::int64_t Journal::add(const records::Run&) {
    throw JournalError("not built yet");
}
std::optional<StoredRun> Journal::find(std::int64_t) const {
    return std::nullopt;
}
std::optional<StoredRun> Journal::remove(std::int64_t) {
    return std::nullopt;
}
void Journal::restore(const StoredRun&) {}
void Journal::setNote(std::int64_t, const std::string&) {}
std::int64_t Journal::count(const RunQuery&) const {
    return 0;
}
std::vector<RunRow> Journal::rows(const RunQuery&, std::int64_t, std::int64_t) const {
    return {};
}
std::vector<std::string> Journal::baths() const {
    return {};
}
void Journal::setThreshold(const std::string&, std::optional<double>) {}
BathSummary Journal::summary(const std::string& bath, const std::string& since) const {
    BathSummary summary;
    summary.bath = bath;
    summary.since = since;
    return summary;
}
BathCurve Journal::curve(const std::string&, const std::string&) const {
    return {};
}
void Journal::backup(const std::filesystem::path&) const {}
void Journal::exportCsv(const RunQuery&, std::ostream&) const {}
Journal::ImportOutcome Journal::importRunFile(const std::string&, const std::string&) {
    return {};
}
Journal::ImportOutcome Journal::importBatch(const std::string&, const std::string&) {
    return {};
}

} // namespace ionvale::journal
