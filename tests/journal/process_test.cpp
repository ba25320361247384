// Programs on one journal: two adding at once, and one killed (SIGKILL) again and again while it
// adds. POSIX processes, so on Linux only.
#include "journal/journal.h"

#include "scratch.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <spawn.h>
#include <sqlite3.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ionvale {
namespace {

struct Writer {
    pid_t pid = -1;
    int output = -1; // the read end of its standard output
};

Writer startWriter(const std::filesystem::path& file, int count, const char* bath) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string path = file.string(), counted = std::to_string(count);
    char* arguments[] = {const_cast<char*>(IONVALE_JOURNAL_WRITER), const_cast<char*>(path.c_str()),
                         const_cast<char*>(counted.c_str()), const_cast<char*>(bath), nullptr};
    Writer writer;
    EXPECT_EQ(
        posix_spawn(&writer.pid, IONVALE_JOURNAL_WRITER, &actions, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    writer.output = pipeEnds[0];
    return writer;
}

// Everything the writer said until its output closed, and how it ended.
std::pair<std::string, int> finish(Writer& writer) {
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = read(writer.output, buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(got));
    close(writer.output);
    int status = 0;
    waitpid(writer.pid, &status, 0);
    return {said, status};
}

std::set<std::int64_t> keptIds(const std::string& said) {
    std::set<std::int64_t> ids;
    std::istringstream lines(said);
    for (std::string word, id; lines >> word >> id;)
        if (word == "kept")
            ids.insert(std::stoll(id));
    return ids;
}

std::string integrity(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    std::string result;
    if (sqlite3_step(statement) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

TEST(JournalProcesses, TwoProgramsAddingAThousandRunsEachEndWithTwoThousand) {
    test::ScratchFolder folder;
    const auto file = folder / "shared.sqlite";
    Writer first = startWriter(file, 1000, "First");
    Writer second = startWriter(file, 1000, "Second");
    const auto [saidFirst, statusFirst] = finish(first);
    const auto [saidSecond, statusSecond] = finish(second);
    EXPECT_TRUE(WIFEXITED(statusFirst) && WEXITSTATUS(statusFirst) == 0);
    EXPECT_TRUE(WIFEXITED(statusSecond) && WEXITSTATUS(statusSecond) == 0);
    EXPECT_EQ(keptIds(saidFirst).size(), 1000u);
    EXPECT_EQ(keptIds(saidSecond).size(), 1000u);
    auto journal = test::writable(file);
    EXPECT_EQ(journal->count({}), 2000);
    journal::RunQuery query;
    query.filter.bath = "Second";
    EXPECT_EQ(journal->count(query), 1000);
    EXPECT_EQ(integrity(file), "ok");
}

// Reads the writer's output until it has said that one run was kept, however slowly it starts
// (a sanitized build takes a while), so that every start adds at least one run before the kill.
std::string untilFirstKept(const Writer& writer) {
    std::string said;
    char buffer[256];
    while (said.find("kept ") == std::string::npos || said.back() != '\n') {
        const ssize_t got = read(writer.output, buffer, sizeof buffer);
        if (got <= 0)
            break;
        said.append(buffer, static_cast<std::size_t>(got));
    }
    return said;
}

TEST(JournalProcesses, AProgramKilledWhileAddingLeavesASoundJournalWithEveryCommittedRun) {
    test::ScratchFolder folder;
    const auto file = folder / "killed.sqlite";
    std::mt19937 random(1000);
    // After its first run the writer goes on adding, and is killed at any point of a later one.
    std::uniform_int_distribution<int> delayUs(0, 8000);
    std::set<std::int64_t> committed;
    int kills = 0;
    while (committed.size() < 1000) {
        Writer writer = startWriter(file, 1000, "Killed");
        std::string said = untilFirstKept(writer);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(writer.pid, SIGKILL);
        const auto [rest, status] = finish(writer);
        said += rest;
        if (WIFSIGNALED(status))
            ++kills;
        const auto ids = keptIds(said);
        ASSERT_FALSE(ids.empty()) << "the writer kept nothing: " << said;
        committed.insert(ids.begin(), ids.end());
    }
    EXPECT_GT(kills, 10);
    EXPECT_EQ(integrity(file), "ok");
    auto journal = test::writable(file);
    for (std::int64_t id : committed)
        ASSERT_TRUE(journal->find(id)) << "run " << id << " was committed and is lost";
    EXPECT_GE(journal->count({}), static_cast<std::int64_t>(committed.size()));
}

} // namespace
} // namespace ionvale
