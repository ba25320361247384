// A program that adds runs to a journal and says "kept ID" on a line of its own after each one is
// committed, for the tests that run several of it at once or kill it while it writes.
//   ionvale_journal_writer FILE COUNT BATH
#include "journal/journal.h"

#include "scratch.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 4)
        return 2;
    auto outcome = ionvale::journal::Journal::open(argv[1]);
    if (outcome.state != ionvale::journal::OpenState::Writable) {
        std::fprintf(stderr, "%s\n", outcome.notice.c_str());
        return 1;
    }
    ionvale::test::HandRun hand;
    hand.bath = argv[3];
    const long count = std::strtol(argv[2], nullptr, 10);
    for (long i = 0; i < count; ++i) {
        hand.note = "run " + std::to_string(i);
        const std::int64_t id = outcome.journal->add(ionvale::test::runOf(hand));
        std::printf("kept %lld\n", static_cast<long long>(id));
        std::fflush(stdout);
    }
    return 0;
}
