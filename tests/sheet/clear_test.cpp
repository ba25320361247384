/*
 * Checks that Clear empties every text and selection, in what order it does so, and that the sheet
 * can be calculated afterwards. Because Clear writes through the fields' reactions, the tests
 * watch the changes as well as the final texts.
 */
#include "sheet_fixture.h"

namespace ionvale::testing {
namespace {

TEST_F(SheetTest, ClearEmptiesEveryFieldAndEverySelection) {
    sheet.choose("Element1", copper);
    sheet.choose("Element2", zinc);
    sheet.choose("Element3", 57);
    writeAll({{"v1", "2"}, {"p1", "60"}, {"v2", "2"}, {"p2", "30"}, {"v3", "2"}});
    enterDeposit();
    sheet.calculate();
    sheet.clear();
    for (const FieldInfo& info : fieldCatalogue) {
        EXPECT_EQ(sheet.text(info.name), "") << info.name;
        if (isPicker(info.kind)) {
            EXPECT_EQ(sheet.listIndex(info.name), -1) << info.name;
        }
    }
}

TEST_F(SheetTest, ClearEmptiesThePercentagesThroughP1sReactionOnce) {
    // All three percentages hold text at this point (p3 follows with 10), so each has a change to
    // report.
    writeAll({{"p1", "60"}, {"p2", "30"}});
    std::vector<Field> changes;
    sheet.setChangeObserver([&](Field field) { changes.push_back(field); });
    sheet.clear();
    EXPECT_EQ(std::vector<Field>(changes.begin(), changes.begin() + 3),
              (std::vector<Field>{Field::p1, Field::p2, Field::p3}));
}

TEST_F(SheetTest, ClearKeepsTheCurrentDensityUntilItsOwnTurn) {
    writeAll({{"I", "2"}, {"Area", "10"}});
    std::string cdAfterCurrentEmptied;
    sheet.setChangeObserver([&](Field field) {
        if (field == Field::I)
            cdAfterCurrentEmptied = sheet.text("cd");
    });
    sheet.clear();
    EXPECT_EQ(cdAfterCurrentEmptied, "20");
    EXPECT_EQ(sheet.text("cd"), "");
}

TEST_F(SheetTest, ClearOnAClearedSheetChangesNothing) {
    // The first Clear brings the sheet to its emptied state. The second then rewrites equal texts,
    // which the observer does not report.
    sheet.clear();
    int changes = 0;
    sheet.setChangeObserver([&](Field) { ++changes; });
    sheet.clear();
    EXPECT_EQ(changes, 0);
}

TEST_F(SheetTest, CalculateAfterClearTakesB1WithElement2Empty) {
    sheet.clear();
    sheet.calculate();
    expectTexts({{"v1", "?"}, {"p1", "100"}, {"p2", "0"}, {"p3", ""}});
}

} // namespace
} // namespace ionvale::testing
