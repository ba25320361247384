// The journal's table, filters, sorting and pages, the bath's summary, removal with undo and the
// note, each against values worked out by hand.
#include "journal/journal.h"

#include "scratch.h"

#include <gtest/gtest.h>

namespace ionvale {
namespace {

using journal::Column;
using journal::RunQuery;
using test::HandRun;
using test::runOf;

// With nickelCounted false, Nickel stays chosen as the second element but its w5 result is an
// empty text. That is the case in which the Elements column has to leave it out.
records::Run alloyRun(bool nickelCounted) {
    HandRun hand;
    records::Run run = runOf(hand);
    run.elements[1] = {60, "Nickel"};
    // The results run parallel to runResultFields, so the position of w5 is looked up by field
    // instead of being written in as an index.
    for (std::size_t i = 0; i < records::runResultCount; ++i)
        if (records::runResultFields[i] == Field::w5)
            (*run.results)[i] = nickelCounted ? "0.75" : "";
    return run;
}

// GoogleTest builds a new fixture for each test, so each one starts with an empty journal and its
// own ids. The order of the members matters: the journal's path comes from the folder, and the
// journal is destroyed before the folder.
class JournalQueries : public ::testing::Test {
protected:
    test::ScratchFolder folder;
    std::unique_ptr<journal::Journal> journal = test::writable(folder / "journal.sqlite");
};

// Texts come back as they were kept, down to the trailing zero of "63.270390". The charge is
// worked out from current and time: 1.5 x 1234 / 3600 = 0.5141666..., shown to six decimals, while
// a whole charge shows as plain "2".
TEST_F(JournalQueries, ARowShowsTheWindowsTextsAndTheChargeInAmpHours) {
    HandRun hand;
    hand.current = "1.5";
    hand.seconds = "1234";
    hand.efficiency = "63.270390";
    hand.sample = "S-1";
    hand.note = "first";
    const std::int64_t id = journal->add(runOf(hand));
    journal->add(alloyRun(true));
    journal->add(alloyRun(false));
    const auto rows = journal->rows({}, 0, 10);
    ASSERT_EQ(rows.size(), 3u);
    const journal::RunRow& row = rows[0];
    EXPECT_EQ(row.id, id);
    EXPECT_EQ(row.date, "2026-12-03T14:02:00");
    EXPECT_EQ(row.bath, "Copper A");
    EXPECT_EQ(row.sample, "S-1");
    EXPECT_EQ(row.elements, "Copper");
    EXPECT_EQ(row.efficiency, "63.270390");
    EXPECT_EQ(row.currentDensity, "2");
    EXPECT_EQ(row.thickness, "16.741071");
    EXPECT_EQ(row.weight, "1.5");
    EXPECT_EQ(row.charge, "0.514167"); // 1.5 A x 1234 s / 3600
    EXPECT_EQ(row.note, "first");
    EXPECT_EQ(rows[1].elements, "Copper, Nickel");
    EXPECT_EQ(rows[2].elements, "Copper"); // Nickel chosen but not counted by Calculate
    EXPECT_EQ(rows[1].charge, "2");
}

TEST_F(JournalQueries, FiltersByBathDaysAndTextTakeWholeDaysAndLiteralWildcards) {
    struct Row {
        const char* bath;
        const char* date;
        const char* note;
    };
    // The dates sit on the edges of a day: the first and last second of 3 December and the first
    // of the 4th. The notes come in pairs that an unescaped % or _ would confuse.
    const Row made[] = {
        {"A", "2026-12-01T10:00:00", "50% off"},       {"A", "2026-12-03T00:00:00", "5000 off"},
        {"B", "2026-12-03T23:59:59", "under_line"},    {"A", "2026-12-04T00:00:00", "underXline"},
        {"B", "2026-12-05T12:00:00", "NICKEL strike"},
    };
    for (const Row& row : made) {
        HandRun hand;
        hand.bath = row.bath;
        hand.date = row.date;
        hand.note = row.note;
        journal->add(runOf(hand));
    }
    // No bath (nullopt) means every bath, and an empty day or text leaves that side of the filter
    // open.
    auto filter = [](std::optional<std::string> bath, std::string from, std::string to,
                     std::string text) {
        journal::RunFilter made;
        made.bath = std::move(bath);
        made.from = std::move(from);
        made.to = std::move(to);
        made.text = std::move(text);
        return made;
    };
    // Each row adds one bar, so the number of bars is the number of rows, which count() must match
    // for the same filter. This holds while no note contains a bar and fewer than 100 rows match.
    auto notes = [&](const journal::RunFilter& chosen) {
        RunQuery query;
        query.filter = chosen;
        std::string joined;
        for (const auto& row : journal->rows(query, 0, 100))
            joined += row.note + "|";
        EXPECT_EQ(journal->count(query), std::count(joined.begin(), joined.end(), '|'));
        return joined;
    };
    EXPECT_EQ(notes(filter("A", "", "", "")), "50% off|5000 off|underXline|");
    // The bath filter is exact about case, unlike the free text search further down.
    EXPECT_EQ(notes(filter("a", "", "", "")), "");
    // The same day at both ends takes that whole day: 00:00:00 and 23:59:59 are in, midnight of
    // the 4th is out.
    EXPECT_EQ(notes(filter(std::nullopt, "2026-12-03", "2026-12-03", "")), "5000 off|under_line|");
    EXPECT_EQ(notes(filter("B", "", "2026-12-04", "")), "under_line|");
    // As a wildcard, the % would let "5000 off" through as well; in the next check a wildcard _
    // would match the X of "underXline".
    EXPECT_EQ(notes(filter(std::nullopt, "", "", "50%")), "50% off|");
    EXPECT_EQ(notes(filter(std::nullopt, "", "", "r_l")), "under_line|");
    EXPECT_EQ(notes(filter(std::nullopt, "", "", "nickel")), "NICKEL strike|");
    // No note or bath here contains this word, so all five rows are found through another of the
    // run's texts.
    EXPECT_EQ(notes(filter(std::nullopt, "", "", "copper")),
              "50% off|5000 off|under_line|underXline|NICKEL strike|");
    EXPECT_EQ(notes(filter(std::nullopt, "", "", " b ")),
              "under_line|NICKEL strike|"); // the bath's name, any case
    // A day that is not in the year-month-day form throws instead of matching nothing.
    EXPECT_THROW(notes(filter(std::nullopt, "3 Dec", "", "")), journal::JournalError);
}

// As text, "9.75" would sort above "100" and "10.25"; the expected order holds only for a
// comparison by value.
TEST_F(JournalQueries, SortsByNumberNotByTextAndPagesInThatOrder) {
    const char* efficiencies[] = {"9.5", "100", "10.25", "97", "9.75", "10.25"};
    std::vector<std::int64_t> ids;
    for (const char* efficiency : efficiencies) {
        HandRun hand;
        hand.efficiency = efficiency;
        ids.push_back(journal->add(runOf(hand)));
    }
    RunQuery query;
    query.sortBy = Column::Efficiency;
    query.descending = true;
    std::string order;
    for (const auto& row : journal->rows(query, 0, 10))
        order += row.efficiency + " ";
    EXPECT_EQ(order, "100 97 10.25 10.25 9.75 9.5 ");
    query.descending = false;
    // Ascending, the values are 9.5, 9.75, 10.25, 10.25, 97, 100, so skipping two and taking two
    // gives exactly the equal pair. A fixed order among equals keeps a row from appearing on two
    // pages or on none.
    const auto page = journal->rows(query, 2, 2);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].efficiency, "10.25");
    EXPECT_EQ(page[0].id, ids[2]); // equal values in the order they were kept
    EXPECT_EQ(page[1].id, ids[5]);
    // An offset equal to the number of runs gives an empty page, not an error.
    EXPECT_TRUE(journal->rows(query, 6, 10).empty());
}

TEST_F(JournalQueries, EveryColumnSortsItsOwnValues) {
    HandRun low;
    low.bath = "A";
    low.date = "2026-01-01T00:00:00";
    low.sample = "a";
    low.efficiency = "20";
    low.density = "0.5";
    low.thickness = "3";
    low.weight = "0.2";
    low.current = "0.5";
    low.note = "a";
    // The date is left at the default, which is later than the one given to "low". Efficiency runs
    // the other way, 3 against 20, so it is left out of the loop and checked ascending.
    HandRun high;
    high.bath = "B";
    high.sample = "b";
    high.efficiency = "3";
    high.density = "10";
    high.thickness = "25";
    high.weight = "12";
    high.current = "4";
    high.note = "b";
    // Kept high first, so that only a sort puts "low" first.
    const std::int64_t highId = journal->add(runOf(high));
    journal->add(runOf(low));
    for (Column column : {Column::Date, Column::Bath, Column::Sample, Column::CurrentDensity,
                          Column::Thickness, Column::Weight, Column::Charge, Column::Note}) {
        RunQuery query;
        query.sortBy = column;
        query.descending = true;
        EXPECT_EQ(journal->rows(query, 0, 1).at(0).id, highId) << int(column);
    }
    RunQuery query;
    query.sortBy = Column::Efficiency;
    EXPECT_EQ(journal->rows(query, 0, 1).at(0).id, highId); // 3 % is the lowest
    // Both runs have the same element, so this checks only that sorting by it returns both rows,
    // not their order.
    query.sortBy = Column::Elements;
    EXPECT_EQ(journal->rows(query, 0, 2).size(), 2u);
}

TEST_F(JournalQueries, ABathsSummaryAddsItsRunsSinceTheDayAndNotesAPassedThreshold) {
    // A run with nickel splits its weight over two fields, 2.25 in w4 for the first element and
    // 0.75 in w5 for the second; without it the default weights stay.
    auto add = [&](const char* bath, const char* date, const char* current, const char* seconds,
                   const char* area, bool nickel) {
        HandRun hand;
        hand.bath = bath;
        hand.date = date;
        hand.current = current;
        hand.seconds = seconds;
        hand.area = area;
        records::Run run = runOf(hand);
        if (nickel) {
            run.elements[1] = {60, "Nickel"};
            for (std::size_t i = 0; i < records::runResultCount; ++i) {
                if (records::runResultFields[i] == Field::w5)
                    (*run.results)[i] = "0.75";
                if (records::runResultFields[i] == Field::w4)
                    (*run.results)[i] = "2.25";
            }
        }
        journal->add(run);
    };
    add("Acid", "2026-12-01T09:00:00", "50", "36000", "999", false);   // before the day
    // 100 A x 18000 s / 3600 = 500 A·h, and 100 x 19512 / 3600 = 542, together 1042. The areas add
    // up to 100 + 250.5 = 350.5.
    add("Acid", "2026-12-03T09:00:00", "100", "18000", "100", false);  // 500 A·h
    add("Acid", "2026-12-04T15:30:00", "100", "19512", "250.5", true); // 542 A·h
    add("Other", "2026-12-05T09:00:00", "100", "36000", "1", false);
    journal->setThreshold("Acid", 1000);
    const journal::BathSummary summary = journal->summary("Acid", "2026-12-03");
    EXPECT_EQ(summary.runs, 2);
    EXPECT_NEAR(summary.ampHours, 1042, 1e-9);
    EXPECT_NEAR(summary.areaCm2, 350.5, 1e-9);
    ASSERT_EQ(summary.metal.size(), 2u);
    EXPECT_EQ(summary.metal[0].element, "Copper");
    // Copper is the 1.5 of the first run plus the 2.25 of the second; Nickel comes from the second
    // run alone.
    EXPECT_NEAR(summary.metal[0].grams, 3.75, 1e-12);
    EXPECT_EQ(summary.metal[1].element, "Nickel");
    EXPECT_NEAR(summary.metal[1].grams, 0.75, 1e-12);
    EXPECT_EQ(summary.thresholdNote, "1,042 A·h since 3 Dec" + test::yearUnlessThisOne(2026) +
                                         ": past the 1,000 A·h set for replenishment");
    journal->setThreshold("Acid", 1042); // reached is passed
    EXPECT_NE(journal->summary("Acid", "2026-12-03").thresholdNote, "");
    // Half an ampere-hour above the total the note is empty, though the threshold is still set.
    // Setting a threshold replaces the bath's earlier one, and nullopt further down clears it.
    journal->setThreshold("Acid", 1042.5);
    EXPECT_EQ(journal->summary("Acid", "2026-12-03").thresholdNote, "");
    EXPECT_NE(journal->summary("Acid").thresholdNote, ""); // 1,542 A·h in all
    journal->setThreshold("Acid", std::nullopt);
    EXPECT_FALSE(journal->summary("Acid").threshold);
    EXPECT_EQ(journal->summary("Acid").thresholdNote, "");
    EXPECT_THROW(journal->setThreshold("Acid", -5), journal::JournalError);
    EXPECT_EQ(journal->baths(), (std::vector<std::string>{"Acid", "Other"}));
    // A bath without runs gives a summary of zero runs instead of an exception.
    EXPECT_EQ(journal->summary("None").runs, 0);
}

TEST_F(JournalQueries, ARemovedRunComesBackWithItsIdAndItsNoteCanBeEdited) {
    HandRun hand;
    hand.note = "before";
    const std::int64_t first = journal->add(runOf(hand));
    const std::int64_t middle = journal->add(runOf(hand));
    const std::int64_t last = journal->add(runOf(hand));
    journal->setNote(middle, "edited, with \"quotes\"");
    // What remove() returns is the whole run with its current note, and it is the only thing
    // restore() needs to bring the run back. Removing a missing id returns nothing, whereas
    // setNote() on one throws.
    const auto removed = journal->remove(middle);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->run.labels.note, "edited, with \"quotes\"");
    EXPECT_FALSE(journal->find(middle));
    EXPECT_FALSE(journal->remove(middle));
    EXPECT_EQ(journal->count({}), 2);
    EXPECT_THROW(journal->setNote(middle, "gone"), journal::JournalError);
    const std::int64_t later = journal->add(runOf(hand));
    EXPECT_GT(later, last); // the removed run's id stays its own
    journal->restore(*removed);
    EXPECT_EQ(journal->find(middle)->run.labels.note, "edited, with \"quotes\"");
    // The restored run takes its old place between the first and the last, ahead of the one added
    // while it was gone.
    EXPECT_EQ(journal->rows({}, 1, 1).at(0).id, middle);
    // The id is in use again, so a second restore of the same run throws and the count stays at
    // four.
    EXPECT_THROW(journal->restore(*removed), journal::JournalError);
    EXPECT_EQ(journal->count({}), 4);
    EXPECT_EQ(journal->find(first)->run.labels.note, "before");
}

} // namespace
} // namespace ionvale
