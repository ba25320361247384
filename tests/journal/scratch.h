// A scratch folder for one test's journals, removed with all it holds when the test ends, and
// runs made by hand with the texts a test needs.
#pragma once

#include "journal/journal.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>

namespace ionvale::test {

class ScratchFolder {
public:
    ScratchFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::random_device seed;
        folder_ = std::filesystem::temp_directory_path() /
                  ("ionvale-journal-" + std::string(info ? info->name() : "test") + "-" +
                   std::to_string(seed()));
        std::filesystem::create_directories(folder_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return folder_ / name; }

private:
    std::filesystem::path folder_;
};

inline std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// " 2026" where this is not the year 2026, as a day of another year is shown.
inline std::string yearUnlessThisOne(int year) {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    return local->tm_year + 1900 == year ? std::string() : " " + std::to_string(year);
}

// Opens a journal that must open for writing.
inline std::unique_ptr<journal::Journal> writable(const std::filesystem::path& file) {
    journal::OpenOutcome outcome = journal::Journal::open(file);
    EXPECT_EQ(outcome.state, journal::OpenState::Writable) << outcome.notice;
    EXPECT_TRUE(outcome.notice.empty()) << outcome.notice;
    return std::move(outcome.journal);
}

// A run with the texts a test names; the rest as the typical copper deposit shows them.
struct HandRun {
    std::string bath = "Copper A";
    std::string date = "2026-12-03T14:02:00";
    std::string efficiency = "63.270391"; // c
    std::string density = "2";            // cd, the applied current density
    std::string current = "2";            // I
    std::string seconds = "3600";         // t
    std::string area = "100";             // Area
    std::string weight = "1.5";           // W
    std::string thickness = "16.741071";  // t4
    std::string observed1 = "1.5";        // w4
    std::string sample, operatorName, note;
};

inline records::Run runOf(const HandRun& hand) {
    records::Run run;
    run.elements[0] = {28, "Copper"};
    run.inputs = {"2",         "",           "",        "100",        "0", "",
                  hand.weight, hand.seconds, hand.area, hand.current, "3"};
    std::array<std::string, records::runResultCount> results;
    for (std::size_t i = 0; i < records::runResultCount; ++i) {
        const Field field = records::runResultFields[i];
        if (field == Field::c || field == Field::c1)
            results[i] = hand.efficiency;
        else if (field == Field::cd)
            results[i] = hand.density;
        else if (field == Field::t4 || field == Field::t1)
            results[i] = hand.thickness;
        else if (field == Field::w4 || field == Field::w7)
            results[i] = hand.observed1;
    }
    run.results = results;
    run.labels = {hand.bath, hand.sample, hand.operatorName, hand.note, hand.date};
    return run;
}

} // namespace ionvale::test
