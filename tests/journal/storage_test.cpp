// What the journal keeps and how it guards its file: runs read back digit for digit, the states
// a file opens in, migrations of older files, two connections at once, the backup.
#include "journal/journal.h"
#include "records/replay.h"
#include "records/run_labels.h"

#include "person.h"
#include "scratch.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace ionvale {
namespace {

using journal::Journal;
using journal::OpenState;
using test::HandRun;
using test::runOf;
using test::ScratchFolder;

// Compares text for text and parses nothing, so "1.50" and "1.5" count as different. The id is no
// part of the run and is checked by the caller.
void expectSameRun(const records::Run& kept, const records::Run& original) {
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(kept.elements[k].row, original.elements[k].row) << "element " << k + 1;
        EXPECT_EQ(kept.elements[k].text, original.elements[k].text) << "element " << k + 1;
    }
    for (std::size_t i = 0; i < records::runInputFields.size(); ++i)
        EXPECT_EQ(kept.inputs[i], original.inputs[i]) << nameOf(records::runInputFields[i]);
    // A run without results must come back without them, not with empty texts. ASSERT leaves this
    // helper alone, not the calling test, and keeps the loop below from dereferencing an empty
    // optional.
    ASSERT_EQ(kept.results.has_value(), original.results.has_value());
    if (original.results) {
        for (std::size_t i = 0; i < records::runResultCount; ++i)
            EXPECT_EQ((*kept.results)[i], (*original.results)[i])
                << nameOf(records::runResultFields[i]);
    }
    EXPECT_EQ(kept.labels, original.labels);
}

// Runs of random sessions at the sheet, with texts a number type would not keep: trailing zeros,
// a sign, an exponent, a "?", 400 digits, and labels in several scripts.
TEST(JournalStorage, RunsOfRandomSessionsReadBackDigitForDigitAfterReopening) {
    ScratchFolder folder;
    // The seed is fixed so that the generator gives the same sequence in each run and a failure
    // can be repeated.
    std::mt19937 random(25);
    std::vector<std::pair<std::int64_t, records::Run>> kept;
    {
        // The block destroys this journal before the file is opened again, so the texts compared
        // below come from the file and not from anything the first object still held.
        auto journal = test::writable(folder / "journal.sqlite");
        for (int session = 0; session < 60; ++session) {
            FieldSheet sheet;
            test::randomSession(sheet, random);
            records::Run run = records::captureRun(sheet);
            // The date is written in full, seconds included, because add brings shorter forms to
            // that one and the labels would then differ. Session 59 gives day 1 + 59 % 9 = 6 and
            // minute 19, so 2026-12-06T08:19:05.
            run.labels = {"Nickel – Watts \"B\"", "Teil 7/ü", "Zoë", "line 1\nline 2, \"quoted\"",
                          "2026-12-0" + std::to_string(1 + session % 9) + "T08:1" +
                              std::to_string(session % 10) + ":05"};
            kept.emplace_back(journal->add(run), run);
        }
        // Starts from a plain run and replaces the inputs that runOf fills with weight, seconds,
        // area and current, and the one after them. Read as numbers, "1.500000" and "-0" would
        // lose their zeros or sign, and "?" would have no value.
        records::Run odd = runOf(HandRun{});
        odd.inputs[6] = "1.500000";
        odd.inputs[7] = "-0";
        odd.inputs[8] = "1E-3";
        odd.inputs[9] = "?";
        odd.inputs[10] = std::string(400, '9');
        (*odd.results)[0] = "0.000000";
        kept.emplace_back(journal->add(odd), odd);
        // A run may have no results at all, which is a different state from results whose texts
        // are empty.
        records::Run bare = runOf(HandRun{});
        bare.results.reset();
        kept.emplace_back(journal->add(bare), bare);
    }
    auto journal = test::writable(folder / "journal.sqlite");
    for (const auto& [id, run] : kept) {
        const auto found = journal->find(id);
        ASSERT_TRUE(found) << id;
        EXPECT_EQ(found->id, id);
        expectSameRun(found->run, run);
    }
}

TEST(JournalStorage, ADateIsKeptInOneFormAndABadOneOrNoBathIsRefused) {
    ScratchFolder folder;
    auto journal = test::writable(folder / "journal.sqlite");
    HandRun hand;
    hand.date = "2026-02-28 07:05";
    // A space between day and time is accepted, and missing seconds become 00.
    EXPECT_EQ(journal->find(journal->add(runOf(hand)))->run.labels.date, "2026-02-28T07:05:00");
    hand.date = "";
    // An empty date is filled in by add. The value depends on the clock, so the test asks just for
    // a valid form.
    const std::string now = journal->find(journal->add(runOf(hand)))->run.labels.date;
    EXPECT_TRUE(records::normalDate(now)) << now;
    // In turn: a 29 February in a year that is no leap year, a month 13, another order of day and
    // year, and an hour 24.
    for (const char* bad :
         {"2026-02-29T10:00:00", "2026-13-01", "03.12.2026", "2026-12-03T24:00"}) {
        hand.date = bad;
        EXPECT_THROW(journal->add(runOf(hand)), journal::JournalError) << bad;
    }
    hand.date = "2026-12-03";
    // A name made of blanks counts as no bath.
    hand.bath = "  ";
    EXPECT_THROW(journal->add(runOf(hand)), journal::JournalError);
    // Two adds were accepted above. A refused run must leave no row behind.
    EXPECT_EQ(journal->count({}), 2);
}

// The schema of version 1 as it was released: a file of it must open and migrate.
const char* const versionOneSchema = R"(
CREATE TABLE baths (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);
CREATE TABLE runs (
    id INTEGER PRIMARY KEY AUTOINCREMENT, bath_id INTEGER NOT NULL REFERENCES baths (id),
    date TEXT NOT NULL, sample TEXT NOT NULL, operator TEXT NOT NULL, note TEXT NOT NULL,
    "Element1_row" INTEGER NOT NULL, "Element1" TEXT NOT NULL,
    "Element2_row" INTEGER NOT NULL, "Element2" TEXT NOT NULL,
    "Element3_row" INTEGER NOT NULL, "Element3" TEXT NOT NULL,
    "v1" TEXT NOT NULL, "v2" TEXT NOT NULL, "v3" TEXT NOT NULL, "p1" TEXT NOT NULL,
    "p2" TEXT NOT NULL, "p3" TEXT NOT NULL, "W" TEXT NOT NULL, "t" TEXT NOT NULL,
    "Area" TEXT NOT NULL, "I" TEXT NOT NULL, "Volt" TEXT NOT NULL,
    "c1" TEXT, "c2" TEXT, "c3" TEXT, "I1" TEXT, "I2" TEXT, "I3" TEXT, "w1" TEXT, "w2" TEXT,
    "w3" TEXT, "w4" TEXT, "w5" TEXT, "w6" TEXT, "Wh1" TEXT, "Wh2" TEXT, "Wh3" TEXT, "t1" TEXT,
    "t2" TEXT, "t3" TEXT, "cd1" TEXT, "cd2" TEXT, "cd3" TEXT, "Ee1" TEXT, "Ee2" TEXT,
    "Ee3" TEXT, "c" TEXT, "It" TEXT, "wt" TEXT, "w7" TEXT, "Wh" TEXT, "t4" TEXT, "cd" TEXT,
    "cd4" TEXT, "Eet" TEXT,
    elements TEXT NOT NULL, efficiency_pct REAL, density_a_dm2 REAL, thickness_um REAL,
    weight_g REAL, charge_ah REAL, area_cm2 REAL, metal1_g REAL, metal2_g REAL, metal3_g REAL);
CREATE INDEX runs_by_date ON runs (date, id);
CREATE INDEX runs_by_bath ON runs (bath_id, date, id);
INSERT INTO baths (id, name) VALUES (7, 'Acid copper');
INSERT INTO runs VALUES (41, 7, '2026-11-30T09:15:00', 'S-12', 'Ann', 'first',
    12, 'Copper', -1, '', -1, '', '2', '', '', '100', '0', '', '1.50', '3600', '100', '2', '3',
    '63.270391', '', '', '1.265408', '', '', '2.370777', '', '', '1.5', '', '', '3.796224', '',
    '', '16.741071', '', '', '1.265408', '', '', '2.530816', '', '', '63.270391', '1.265408',
    '2.370777', '1.5', '6', '16.741071', '2', '1.265408', '2.530816',
    'Copper', 63.270391, 2, 16.741071, 1.5, 2, 100, 1.5, NULL, NULL);
PRAGMA application_id = 1232039542;
PRAGMA user_version = 1;
)";

// Runs SQL on the file through a connection of its own, past the Journal class, to make states
// that Journal would not write itself. SQLite creates the file if it is not there. The connection
// is closed before returning, so a later open starts afresh.
void plant(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(code, SQLITE_OK) << (error ? error : "");
    // SQLite allocates the error text, so it must be released with sqlite3_free, which accepts
    // null when there was no error.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Asks the file through a second, read-only connection, so the answer is what has been committed,
// even while a Journal still has the file open.
int versionOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
    sqlite3_step(statement);
    const int version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return version;
}

TEST(JournalStorage, AFileOfVersionOneIsMigratedAndKeepsItsRun) {
    ScratchFolder folder;
    const auto file = folder / "old.sqlite";
    plant(file, versionOneSchema);
    {
        // The helper also expects an empty notice, so a migration has to succeed without a message
        // to the user.
        auto journal = test::writable(file);
        EXPECT_EQ(versionOf(file), journal::schemaVersion);
        const auto run = journal->find(41);
        ASSERT_TRUE(run);
        EXPECT_EQ(run->run.labels.bath, "Acid copper");
        EXPECT_EQ(run->run.labels.sample, "S-12");
        // The trailing zero shows that the migration copied the text and did not pass it through a
        // number.
        EXPECT_EQ(run->run.inputs[6], "1.50");
        EXPECT_EQ(run->run.elements[0].row, 12);
        // The planted run carries a charge of 2 A·h, from 2 A over 3600 s, so a threshold of 1.5
        // is already passed. The note counts from that run's day, 30 November, as no other run
        // exists yet.
        journal->setThreshold("Acid copper", 1.5);
        EXPECT_EQ(journal->summary("Acid copper").thresholdNote,
                  "2 A·h since 30 Nov" + test::yearUnlessThisOne(2026) +
                      ": past the 1.5 A·h set for replenishment");
        EXPECT_EQ(journal->summary("Acid copper").runs, 1);
        EXPECT_DOUBLE_EQ(*journal->summary("Acid copper").threshold, 1.5);
        HandRun hand;
        hand.bath = "Acid copper";
        // The id column is AUTOINCREMENT and the planted row used 41, so the next id must be
        // higher after the migration too.
        EXPECT_GT(journal->add(runOf(hand)), 41); // ids are never taken twice
    }
    auto again = test::writable(file); // a migrated file opens as it is
    EXPECT_EQ(again->count({}), 2);
    EXPECT_DOUBLE_EQ(*again->summary("Acid copper").threshold, 1.5);
}

// A newer schema may hold things this program doesn't know, so reading is allowed while adding,
// editing, removing and setting a threshold all throw.
TEST(JournalStorage, AJournalOfANewerVersionOpensReadOnlyAndStaysByteForByte) {
    ScratchFolder folder;
    const auto file = folder / "newer.sqlite";
    {
        auto journal = test::writable(file);
        journal->add(runOf(HandRun{}));
    }
    // The file is a current journal whose version number alone is raised by one, so the number is
    // what decides the state.
    plant(file, "PRAGMA user_version = " + std::to_string(journal::schemaVersion + 1));
    // Taken after the version was changed and before the file is opened, so that a later
    // difference can come from the opening or the refused edits.
    const std::string before = test::bytesOf(file);
    {
        journal::OpenOutcome outcome = Journal::open(file);
        ASSERT_EQ(outcome.state, OpenState::ReadOnlyNewer);
        EXPECT_NE(outcome.notice.find("newer version"), std::string::npos) << outcome.notice;
        EXPECT_NE(outcome.notice.find("read-only"), std::string::npos) << outcome.notice;
        ASSERT_TRUE(outcome.journal);
        EXPECT_TRUE(outcome.journal->readOnly());
        EXPECT_EQ(outcome.journal->count({}), 1);
        EXPECT_THROW(outcome.journal->add(runOf(HandRun{})), journal::JournalError);
        EXPECT_THROW(outcome.journal->setNote(1, "changed"), journal::JournalError);
        EXPECT_THROW(outcome.journal->remove(1), journal::JournalError);
        EXPECT_THROW(outcome.journal->setThreshold("Copper A", 10), journal::JournalError);
    }
    // Compared after the block has closed the journal, so that anything written on closing would
    // show as well.
    EXPECT_EQ(test::bytesOf(file), before);
}

// A file that is not a sound journal is refused, and not one byte of it changes.
struct DamagedCase {
    // Also becomes the test's name, once characters that GoogleTest doesn't allow are replaced.
    const char* name;
    // Builds the file at the path it is given, which doesn't exist yet.
    std::function<void(const std::filesystem::path&)> make;
    // A part of the notice that tells this kind of file from the others, as all of them share one
    // state.
    const char* noticeSays;
};

// Makes a file large enough to be damaged in its middle: 300 notes of 200 characters are 60,000
// bytes, more than 14 pages of 4096. The journal closes on return, which moves the write-ahead log
// into the main file, so the bytes read next are complete.
void journalWithRuns(const std::filesystem::path& file) {
    auto journal = test::writable(file);
    for (int i = 0; i < 300; ++i) {
        HandRun hand;
        hand.note = std::string(200, char('a' + i % 26));
        journal->add(runOf(hand));
    }
}

const DamagedCase damagedCases[] = {
    {"text", [](const auto& file) { test::writeBytes(file, "date,bath\n2026-12-03,A\n"); },
     "not an SQLite database"},
    {"header only",
     [](const auto& file) { test::writeBytes(file, std::string("SQLite format 3\0", 16)); },
     "damaged"},
    {"cut in half",
     [](const auto& file) {
         journalWithRuns(file);
         // The first half keeps a valid header, but the header counts pages that are no longer
         // there.
         const std::string bytes = test::bytesOf(file);
         test::writeBytes(file, bytes.substr(0, bytes.size() / 2));
     },
     "damaged"},
    {"page overwritten",
     [](const auto& file) {
         journalWithRuns(file);
         std::string bytes = test::bytesOf(file);
         constexpr std::size_t thirdPage = 12288; // the third page of 4096 bytes
         // The length and the first page stay as they were, so the header alone doesn't give the
         // damage away. The second condition keeps the loop inside a shorter file.
         for (std::size_t at = thirdPage; at < thirdPage + 600 && at < bytes.size(); ++at)
             bytes[at] = char(at * 37);
         test::writeBytes(file, bytes);
     },
     "damaged"},
    {"another program's",
     [](const auto& file) {
         // This is a sound SQLite database with a foreign table, so it is refused for whose it is,
         // though the state is still Damaged.
         plant(file, "CREATE TABLE recipes (name TEXT); INSERT INTO recipes "
                     "VALUES ('soup');");
     },
     "another program"},
};

class DamagedJournal : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedJournal, IsRefusedAndNeverWrittenTo) {
    ScratchFolder folder;
    const auto file = folder / "journal.sqlite";
    GetParam().make(file);
    // Read before the first open, as even a failed attempt to open must not alter the file.
    const std::string before = test::bytesOf(file);
    journal::OpenOutcome outcome = Journal::open(file);
    EXPECT_EQ(outcome.state, OpenState::Damaged) << outcome.notice;
    EXPECT_FALSE(outcome.journal);
    EXPECT_NE(outcome.notice.find(GetParam().noticeSays), std::string::npos) << outcome.notice;
    // The notice gives the file's name in quotes, so the user can tell which file was refused.
    EXPECT_NE(outcome.notice.find("\"journal.sqlite\""), std::string::npos) << outcome.notice;
    outcome = Journal::open(file); // and again: nothing was left to repair on the way
    EXPECT_EQ(outcome.state, OpenState::Damaged);
    EXPECT_EQ(test::bytesOf(file), before);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedJournal, ::testing::ValuesIn(damagedCases),
                         [](const auto& info) {
                             // GoogleTest takes letters, digits and underscores in a parameter's
                             // name, so "another program's" becomes "another_program_s". The cast
                             // is needed because isalnum is undefined for a negative char.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(JournalStorage, AFolderOrAMissingFolderIsNotOpened) {
    ScratchFolder folder;
    // Appending an empty name gives the scratch folder itself, with a separator at its end.
    EXPECT_EQ(Journal::open(folder / "").state, OpenState::Unreadable);
    std::filesystem::create_directory(folder / "sub");
    EXPECT_EQ(Journal::open(folder / "sub").state, OpenState::Unreadable);
    const auto outcome = Journal::open(folder / "missing" / "journal.sqlite");
    EXPECT_EQ(outcome.state, OpenState::Unreadable);
    // Opening may create a file, but must not create the folders above it.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

// SQLite takes a file of zero bytes for an empty database, so it is treated as a new journal and
// not as a damaged one.
TEST(JournalStorage, AnEmptyFileBecomesAJournal) {
    ScratchFolder folder;
    test::writeBytes(folder / "new.sqlite", "");
    auto journal = test::writable(folder / "new.sqlite");
    journal->add(runOf(HandRun{}));
    EXPECT_EQ(journal->count({}), 1);
}

TEST(JournalStorage, TheFileIsInWalModeWithForeignKeysOn) {
    ScratchFolder folder;
    auto journal = test::writable(folder / "journal.sqlite");
    // Asks on the journal's own connection, since foreign_keys and busy_timeout belong to a
    // connection and a second one would answer with its own settings.
    auto pragma = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(journal->connection(), sql, -1, &statement, nullptr);
        sqlite3_step(statement);
        // Copies the text before the statement is finalized, because SQLite then frees the memory
        // it points to.
        std::string value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return value;
    };
    EXPECT_EQ(pragma("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(pragma("PRAGMA foreign_keys"), "1");
    // A timeout other than 0 lets a connection wait for a lock held by another program before it
    // gives up.
    EXPECT_NE(pragma("PRAGMA busy_timeout"), "0");
    // A run of a bath that is not there is refused by the file itself.
    journal->add(runOf(HandRun{}));
    EXPECT_NE(sqlite3_exec(journal->connection(), "UPDATE runs SET bath_id = 999", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
}

// Two programs on one journal: each adds and edits through its own connection, at once, and
// neither's change is lost.
TEST(JournalStorage, TwoConnectionsAddingAtOnceLoseNoRunAndNoNote) {
    ScratchFolder folder;
    const auto file = folder / "shared.sqlite";
    auto first = test::writable(file);
    auto second = test::writable(file);
    // Added before the threads start, so both connections edit something that already exists: this
    // run's note and its bath's threshold.
    const std::int64_t shared = first->add(runOf(HandRun{}));
    constexpr int each = 150;
    // Each thread uses one connection and one bath, so the counts below show whose runs arrived.
    // An exception from add would leave the thread and end the whole test program.
    auto adder = [&](Journal& journal, const char* bath) {
        HandRun hand;
        hand.bath = bath;
        for (int i = 0; i < each; ++i)
            journal.add(runOf(hand));
    };
    // std::thread copies its arguments, so the journal is passed by std::ref.
    std::thread one(adder, std::ref(*first), "One");
    std::thread two(adder, std::ref(*second), "Two");
    one.join();
    two.join();
    first->setNote(shared, "from the first");
    second->setThreshold("Copper A", 250);
    journal::RunQuery query;
    query.filter.bath = "One";
    // The checks are crossed: what one connection wrote is mostly read through the other, which
    // must see it without being reopened.
    EXPECT_EQ(second->count(query), each);
    query.filter.bath = "Two";
    EXPECT_EQ(first->count(query), each);
    // Two times 150 runs and the shared one make 301.
    EXPECT_EQ(first->count({}), 2 * each + 1);
    EXPECT_EQ(second->find(shared)->run.labels.note, "from the first");
    EXPECT_DOUBLE_EQ(*first->summary("Copper A").threshold, 250);
}

TEST(JournalStorage, ABackupIsAWholeJournalWrittenWhileAnotherConnectionAdds) {
    ScratchFolder folder;
    const auto file = folder / "journal.sqlite";
    auto journal = test::writable(file);
    for (int i = 0; i < 200; ++i)
        journal->add(runOf(HandRun{}));
    // The second writer has its own connection, as another program would, while the first one
    // makes the backup.
    auto writer = test::writable(file);
    std::thread adding([&] {
        HandRun hand;
        hand.bath = "During";
        for (int i = 0; i < 100; ++i)
            writer->add(runOf(hand));
    });
    // The target already exists and is no database, so the backup has to replace it whole.
    test::writeBytes(folder / "copy.sqlite", "an older backup");
    journal->backup(folder / "copy.sqlite");
    adding.join();
    auto copy = test::writable(folder / "copy.sqlite");
    const std::int64_t kept = copy->count({});
    // The 200 runs were committed before the backup began. How many of the 100 others are in it
    // depends on timing, so a range is checked.
    EXPECT_GE(kept, 200);
    EXPECT_LE(kept, 300);
    journal::RunQuery during;
    during.filter.bath = "During";
    // The runs beyond the first 200 must be exactly those of the bath "During". If 230 were kept,
    // 30 must belong to it.
    EXPECT_EQ(copy->count(during), kept - 200); // whole transactions only
    expectSameRun(copy->find(1)->run, journal->find(1)->run);
    // No file with ".part" in its name may remain in the folder once the backup is done.
    for (const auto& entry : std::filesystem::directory_iterator(folder / ""))
        EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos)
            << entry.path();
}

TEST(JournalStorage, ABackupIsNotWrittenOverAFolderNorOverTheJournal) {
    ScratchFolder folder;
    const auto file = folder / "journal.sqlite";
    auto journal = test::writable(file);
    journal->add(runOf(HandRun{}));
    std::filesystem::create_directory(folder / "folder");
    // An existing file is replaced by a backup, but a folder is refused and must still be there
    // afterwards.
    EXPECT_THROW(journal->backup(folder / "folder"), journal::JournalError);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "folder"));
    // The journal's own file is refused as a target, and the journal must still be usable with its
    // run.
    EXPECT_THROW(journal->backup(file), journal::JournalError);
    EXPECT_EQ(journal->count({}), 1);
}

} // namespace
} // namespace ionvale
