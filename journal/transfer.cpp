/*
 * Gives the journal's CSV export an empty body and its two imports bodies that return a default
 * outcome.
 */
#include "journal/journal.h"

namespace ionvale::journal {

void Journal::exportCsv(const RunQuery&, std::ostream&) const {}

Journal::ImportOutcome Journal::importRunFile(const std::string&, const std::string&) {
    return {};
}

Journal::ImportOutcome Journal::importBatch(const std::string&, const std::string&) {
    return {};
}

} // namespace ionvale::journal
