#include "records/replay.h"
#include "records/run_file.h"
#include "sheet/numeric_text.h"
#include "tests/common/typical_run.h"

#include "person.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <variant>
#ifdef _WIN32
#include <process.h>
#else
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#endif

namespace ionvale {
namespace {

using records::ParsedRun;
using records::RunFileError;

// Everything a person can see of the sheet, and the rows chosen in its pickers.
std::vector<std::string> shown(const FieldSheet& sheet) {
    std::vector<std::string> texts;
    for (const FieldInfo& info : fieldCatalogue)
        if (info.kind != FieldKind::Scratch && info.kind != FieldKind::HiddenPicker)
            texts.push_back(std::string(info.name) + "=" + sheet.text(info.field));
    for (const char* picker : {"Element1", "Element2", "Element3"})
        texts.push_back(std::string(picker) + " row " + std::to_string(sheet.listIndex(picker)));
    return texts;
}

ParsedRun parsed(const std::string& text) {
    auto result = records::parseRunFile(text);
    if (auto* error = std::get_if<RunFileError>(&result)) {
        ADD_FAILURE() << error->message << "\n" << text;
        return {};
    }
    return std::get<ParsedRun>(result);
}

// A person clears the sheet, enters a deposit with second thoughts (typing each value over the
// last), fills what is missing and
// calculates. False where Calculate still asked for a value.
bool enteredRun(FieldSheet& sheet, std::mt19937& random) {
    test::randomSession(sheet, random, true);
    sheet.clear();
    test::randomSession(sheet, random, true, false, true);
    // The deposit: one to three elements, their valencies and weight %, then the deposit data,
    // each typed over what the second thoughts left.
    std::uniform_int_distribution<int> row(0, 110), count(1, 3), small(1, 4), percent(5, 45);
    const auto offRound = [&](int whole) {
        return std::to_string(whole) + "." + std::to_string(small(random) * 7 + percent(random));
    };
    const int elements = count(random);
    for (int k = 1; k <= elements; ++k) {
        sheet.choose("Element" + std::to_string(k), row(random));
        test::typeOver(sheet, "v" + std::to_string(k), std::to_string(small(random)));
    }
    test::typeOver(sheet, "p1", elements == 1 ? "100" : offRound(percent(random)));
    if (elements == 3)
        test::typeOver(sheet, "p2", offRound(percent(random)));
    for (const char* field : {"W", "t", "Area", "I", "Volt"})
        if (small(random) > 1 || leadingValue(sheet.text(field)) <= 0)
            test::typeOver(sheet, field, offRound(small(random) * percent(random)));
    bool asked = false;
    sheet.setMessageHook([&](const std::string&, const std::string&) { asked = true; });
    sheet.calculate();
    sheet.setMessageHook(nullptr);
    return !asked;
}

// Whether Calculate leaves the sheet as it shows it: not so where the last Calculate rewrote an
// input that it had read (p1 made 100 after column 1 used another weight %), and a file then
// cannot bring the same results back from the texts it keeps; nor where Calculate stopped at a
// fault before its last total, leaving older results.
bool settled(const FieldSheet& sheet) {
    if (sheet.text("Eet").empty())
        return false;
    FieldSheet again = sheet;
    again.calculate();
    return shown(again) == shown(sheet);
}

TEST(RunFile, SavedThenOpenedRestoresEveryTextAndTheResultsForRandomSessions) {
    std::mt19937 random(19);
    int complete = 0;
    for (int session = 0; session < 1000; ++session) {
        FieldSheet original;
        if (!enteredRun(original, random) || !settled(original))
            continue;
        ++complete;
        const std::string file = records::runFileText(records::captureRun(original), "1.0.0");

        FieldSheet opened; // a window into which a person had typed something else
        test::randomSession(opened, random, true);
        const records::ReplayOutcome outcome = records::replayRun(opened, parsed(file).run);
        const auto before = shown(original), after = shown(opened);
        for (std::size_t i = 0; i < before.size(); ++i)
            ASSERT_EQ(after[i], before[i]) << "session " << session << "\n" << file;
        EXPECT_TRUE(outcome.unrestoredInputs.empty()) << "session " << session;
        EXPECT_TRUE(outcome.changedResults.empty()) << "session " << session;
    }
    EXPECT_GT(complete, 500);
}

// Results left from an earlier Calculate (the inputs changed since, or the last one stopped at a
// fault) cannot come back from Calculate; the inputs do, and every result that differs is named.
TEST(RunFile, AnySessionRestoresTheInputsAndNamesTheResultsThatDiffer) {
    std::mt19937 random(1919);
    int sessionsWithChanges = 0, restored = 0, typedOnly = 0;
    for (int session = 0; session < 1000; ++session) {
        FieldSheet original;
        test::randomSession(original, random, true);
        const records::Run saved = records::captureRun(original);
        FieldSheet opened;
        const auto outcome =
            records::replayRun(opened, parsed(records::runFileText(saved, "1")).run);
        if (!outcome.calculated) {
            std::vector<Field> unrestored;
            for (const FieldInfo& info : fieldCatalogue)
                if ((info.kind == FieldKind::Input || info.kind == FieldKind::VisiblePicker) &&
                    opened.text(info.field) != original.text(info.field))
                    unrestored.push_back(info.field);
            EXPECT_EQ(outcome.unrestoredInputs, unrestored) << "session " << session;
            restored += unrestored.empty();
            ++typedOnly;
        }
        for (const char* picker : {"Element1", "Element2", "Element3"})
            ASSERT_EQ(opened.listIndex(picker), original.listIndex(picker)) << session;
        std::vector<Field> differ;
        for (Field field : records::runResultFields)
            if (opened.text(field) != original.text(field))
                differ.push_back(field);
        EXPECT_EQ(outcome.changedResults, differ) << "session " << session;
        sessionsWithChanges += !differ.empty();
    }
    EXPECT_GT(sessionsWithChanges, 10);
    // Only texts that no typing order reaches, such as a p3 whose second point came after the
    // complements had settled, stay as the sheet now makes them.
    EXPECT_GT(restored, typedOnly * 95 / 100);
}

// Texts that only some typing orders reach: an empty v1 beside valencies typed while it held one,
// and weight % texts that are not the number texts of their values, typed p2 last or p3 last.
TEST(RunFile, TextsThatOnlyOneTypingOrderReachesComeBack) {
    const std::vector<std::vector<std::pair<const char*, const char*>>> sessions = {
        {{"v1", "2"}, {"v2", "3"}, {"v3", "1.50"}, {"v1", ""}},
        {{"p1", "60"}, {"p2", "25"}, {"p3", "15.0"}},
        {{"p1", "60"}, {"p3", "15"}, {"p2", "25.0"}},
        {{"p1", "33.3"}, {"p3", "6.70"}, {"p2", "060"}},
        {{"p1", "12.5"}, {"p2", "80"}, {"p3", "7.50"}, {"p2", "80.0"}},
    };
    for (std::size_t n = 0; n < sessions.size(); ++n) {
        FieldSheet original;
        for (const auto& [field, text] : sessions[n])
            test::typeOver(original, field, text);
        FieldSheet opened;
        const auto file = records::runFileText(records::captureRun(original), "1");
        const auto outcome = records::replayRun(opened, parsed(file).run);
        EXPECT_EQ(shown(opened), shown(original)) << "session " << n << "\n" << file;
        EXPECT_TRUE(outcome.unrestoredInputs.empty()) << "session " << n;
    }
}

TEST(RunFile, ResultsOfAnotherVersionAreReportedAndReplacedByTheSheets) {
    FieldSheet sheet;
    sheet.choose("Element1", test::typical::copperRow);
    for (const auto& [field, text] : test::typical::element1)
        sheet.write(field, text);
    for (const auto& [field, text] : test::typical::deposit)
        sheet.write(field, text);
    sheet.calculate();
    records::Run run = records::captureRun(sheet);
    (*run.results)[0] = "63.27"; // c1, as an older rounding would have shown it
    FieldSheet opened;
    const auto outcome = records::replayRun(opened, parsed(records::runFileText(run, "0.9")).run);
    EXPECT_TRUE(outcome.calculated);
    EXPECT_EQ(outcome.changedResults, std::vector<Field>{Field::c1});
    EXPECT_EQ(opened.text("c1"), "63.270391");
}

TEST(RunFile, AFileWithoutResultsIsNotCalculated) {
    FieldSheet sheet;
    sheet.write("v1", "2");
    sheet.write("I", "1");
    sheet.write("Area", "3");
    const records::Run run = records::captureRun(sheet);
    ASSERT_TRUE(run.results); // cd shows the applied current density as it is typed
    FieldSheet opened;
    const auto outcome = records::replayRun(opened, parsed(records::runFileText(run, "1")).run);
    EXPECT_FALSE(outcome.calculated);
    EXPECT_EQ(opened.text("cd"), "33.333333");
    EXPECT_EQ(opened.text("c"), "");
}

struct BadFile {
    const char* name;
    std::string text;
    std::string says; // a part of the message that points at the fault
};

class BadRunFile : public ::testing::TestWithParam<BadFile> {};

const std::string sound = [] {
    FieldSheet sheet;
    sheet.choose("Element1", 34);
    sheet.write("v1", "1");
    return records::runFileText(records::captureRun(sheet), "1.0.0");
}();

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST_P(BadRunFile, IsRefusedWithAMessageThatNamesTheLineOrTheKey) {
    auto result = records::parseRunFile(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<RunFileError>(result));
    EXPECT_NE(std::get<RunFileError>(result).message.find(GetParam().says), std::string::npos)
        << std::get<RunFileError>(result).message << "\n"
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadRunFile,
    ::testing::Values(
        BadFile{"cut_off_after_six_lines", sound.substr(0, sound.find("\"Element2\"")), "Line 10"},
        BadFile{"missing_comma", replaced(sound, "\"row\": 34,", "\"row\": 34"), "Line 7"},
        BadFile{"not_json", "Element1=Gold\n", "Line 1"},
        BadFile{"foreign_json", "{\"name\": \"Gold\"}", "\"ionvale run\""},
        BadFile{"version_zero", replaced(sound, "\"ionvale run\": 1", "\"ionvale run\": 0"),
                "version"},
        BadFile{"number_for_a_text", replaced(sound, "\"v1\": \"1\"", "\"v1\": 1"), "inputs.v1"},
        BadFile{"input_missing", replaced(sound, "\"W\": \"\",", ""), "inputs.W"},
        BadFile{"row_beyond_table", replaced(sound, "\"row\": 34", "\"row\": 111"),
                "elements.Element1.row"},
        BadFile{"name_of_another_row", replaced(sound, "\"name\": \"Gold\"", "\"name\": \"Tin\""),
                "elements.Element1.name"},
        BadFile{"400_digits", replaced(sound, "\"row\": 34", "\"row\": 1" + std::string(400, '0')),
                "beyond range"},
        BadFile{"binary",
                std::string("\x7f"
                            "ELF\x02\x01\x01\0\0\0",
                            10) +
                    sound,
                "not UTF-8"},
        BadFile{"latin1", replaced(sound, "\"v1\": \"1\"", "\"v1\": \"\xb5\""), "not UTF-8"},
        BadFile{"huge", sound + std::string(records::maxRunFileBytes, ' '), "larger"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunFile, KeysOfANewerVersionAreIgnoredWithANotice) {
    std::string text = replaced(sound, "\"ionvale run\": 1", "\"ionvale run\": 3");
    text = replaced(text, "\"inputs\": {", "\"bath\": \"acid\",\n  \"inputs\": {\"pH\": \"4.2\",");
    const ParsedRun run = parsed(text);
    ASSERT_EQ(run.notices.size(), 3u);
    EXPECT_NE(run.notices[0].find("version 3"), std::string::npos);
    EXPECT_NE(run.notices[1].find("\"bath\""), std::string::npos);
    EXPECT_NE(run.notices[2].find("\"inputs.pH\""), std::string::npos);
    EXPECT_EQ(run.run.inputs[0], "1");
    EXPECT_EQ(run.run.elements[0].row, 34);
}

TEST(RunFile, UnknownKeysAreNoticedAtEveryLevelOnceEach) {
    FieldSheet sheet;
    sheet.write("I", "1");
    sheet.write("Area", "3"); // cd shows: the file holds results
    std::string text = records::runFileText(records::captureRun(sheet), "1");
    text = replaced(text, R"("results": {)", R"("results": {"pH": "4", )");
    text = replaced(text, R"("Element2": {)", R"("Element2": {"colour": "red", )");
    text = replaced(text, R"("elements": {)", R"("elements": {"Element4": {}, )");
    text = replaced(text, R"("inputs": {)", R"("inputs": {"T": "20", )");
    const ParsedRun run = parsed(text);
    EXPECT_EQ(run.notices,
              (std::vector<std::string>{
                  "Ignored the key \"elements.Element4\", which this version does not know.",
                  "Ignored the key \"elements.Element2.colour\", which this version does not know.",
                  "Ignored the key \"inputs.T\", which this version does not know.",
                  "Ignored the key \"results.pH\", which this version does not know."}));
    ASSERT_TRUE(run.run.results);
    EXPECT_EQ(run.run.inputs[9], "1");
}

TEST(RunFile, IsReadableTextThatKeepsTheTypedTexts) {
    FieldSheet sheet;
    sheet.write("W", " 1.50 "); // blanks and a trailing zero, as typed
    sheet.write("Element3", "Ünobtainium \"x\"");
    const std::string text = records::runFileText(records::captureRun(sheet), "1.0.0");
    EXPECT_TRUE(text.starts_with("{\n  \"ionvale run\": 1,\n  \"program\": \"Ionvale 1.0.0\","));
    EXPECT_NE(text.find("\"W\": \" 1.50 \""), std::string::npos) << text;
    EXPECT_NE(text.find("\"text\": \"Ünobtainium \\\"x\\\"\""), std::string::npos) << text;
    const ParsedRun run = parsed("\xEF\xBB\xBF" + text); // an editor may add a byte order mark
    EXPECT_EQ(run.run.inputs[6], " 1.50 ");
    EXPECT_EQ(run.run.elements[2].text, "Ünobtainium \"x\"");
    EXPECT_EQ(run.run.elements[2].row, -1);
}

TEST(RunFile, RefusesBinaryHeadsAndACutCharacter) {
    for (const std::string& text : {std::string("{\"text\": \"\xC3"), // Ã cut off at the end
                                    std::string("{\0}", 3), std::string("\x89PNG\r\n"),
                                    std::string("\xC0\xAF") /* an overlong '/' */}) {
        const auto result = records::parseRunFile(text);
        ASSERT_TRUE(std::holds_alternative<RunFileError>(result)) << text;
        EXPECT_EQ(std::get<RunFileError>(result).message,
                  "The file is not UTF-8 text: it is not a run file.");
    }
}

// Each test's own folder, named by the process and the test, so that suites run side by side
// (the dev and sanitizer builds) never share one.
class RunFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder()); }
    void TearDown() override { std::filesystem::remove_all(folder()); }

    static std::filesystem::path folder() {
#ifdef _WIN32
        const long process = static_cast<long>(_getpid());
#else
        const long process = static_cast<long>(getpid());
#endif
        return std::filesystem::temp_directory_path() /
               ("ionvale-run-file-" + std::to_string(process) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    static std::filesystem::path written(const std::string& name, const std::string& bytes) {
        std::filesystem::path path = folder() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

std::string message(const std::variant<std::string, RunFileError>& read) {
    return std::holds_alternative<RunFileError>(read)
               ? std::get<RunFileError>(read).message
               : "read " + std::to_string(std::get<std::string>(read).size()) + " bytes";
}

TEST_F(RunFileOnDisk, ReadsAFileWholeAndNoMoreThanOneByteBeyondTheLimit) {
    const std::string text = records::runFileText(records::Run{}, "1.0.0");
    const auto read = records::readRunFile(written("a.ionvale", text));
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << message(read);
    EXPECT_EQ(std::get<std::string>(read), text);

    const auto huge = records::readRunFile(written("huge.ionvale", std::string(3 << 20, ' ')));
    ASSERT_TRUE(std::holds_alternative<std::string>(huge)) << message(huge);
    EXPECT_EQ(std::get<std::string>(huge).size(), records::maxRunFileBytes + 1);
    const auto parsedHuge = records::parseRunFile(std::get<std::string>(huge));
    ASSERT_TRUE(std::holds_alternative<RunFileError>(parsedHuge));
    EXPECT_EQ(std::get<RunFileError>(parsedHuge).message,
              "The file is larger than a run file can be (1024 KB).");
}

TEST_F(RunFileOnDisk, RefusesWhatIsNoRegularFileWithoutOpeningItAndSaysWhyAFileCannotBeRead) {
    EXPECT_EQ(message(records::readRunFile(folder())),
              "is not a run file: it is not a regular file.");
    EXPECT_EQ(message(records::readRunFile(folder() / "missing.ionvale")),
              "cannot be read: No such file or directory");
#ifndef _WIN32
    // Opening a FIFO for reading would wait for a writer that never comes.
    const std::filesystem::path fifo = folder() / "x.ionvale";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A writer comes only to a reader that waits in open(), so that such a fault fails here
    // instead of hanging the suite.
    std::atomic<bool> done = false;
    std::thread writer([&] {
        while (!done) {
            const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    EXPECT_EQ(message(records::readRunFile(fifo)), "is not a run file: it is not a regular file.");
    done = true;
    writer.join();
    EXPECT_EQ(message(records::readRunFile("/dev/zero")),
              "is not a run file: it is not a regular file.");
    if (geteuid() != 0) { // root reads any file
        const std::filesystem::path locked = written("locked.ionvale", "{}");
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        EXPECT_EQ(message(records::readRunFile(locked)), "cannot be read: Permission denied");
    }
#endif
}

} // namespace
} // namespace ionvale
