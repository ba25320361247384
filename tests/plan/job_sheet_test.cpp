// The job sheet's schedule grows in proportion to time and ends at the plan; its tables paste as
// cells, with no text that breaks a cell or the HTML.
#include "plan/job_sheet.h"

#include <gtest/gtest.h>

namespace ionvale::plan::testing {
namespace {

// 0.7168 g, 8 µm in 1720.32 s: at 600 s a 600/1720.32 share.
Plan copperPlan() {
    Plan plan{};
    plan.seconds = 1720.32;
    plan.grams = 0.7168;
    plan.microns = 8;
    return plan;
}

TEST(Schedule, StepsUpToThePlanThenThePlanItself) {
    const double steps[] = {0, 600, 1200, 1720.32, 1800};
    const std::vector<ScheduleRow> rows = scheduleOf(copperPlan(), steps);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows[0].seconds, 600);
    EXPECT_NEAR(rows[0].grams, 0.25, 1e-15);
    EXPECT_NEAR(*rows[0].microns, 2.7901785714285716, 1e-12);
    EXPECT_NEAR(rows[1].grams, 0.5, 1e-15);
    EXPECT_EQ(rows[2].seconds, 1720.32);
    EXPECT_EQ(rows[2].grams, 0.7168);
    EXPECT_EQ(*rows[2].microns, 8);
}

TEST(Schedule, ADepositWithoutThicknessHasNoneAtAnyStep) {
    Plan plan = copperPlan();
    plan.microns.reset();
    const double steps[] = {600};
    for (const ScheduleRow& row : scheduleOf(plan, steps))
        EXPECT_FALSE(row.microns);
}

TEST(JobSheetTable, CellsNeverSplitAndHtmlIsEscaped) {
    const Table table{{"Time", "1720.32", "s"}, {}, {"a\tb", "x<y & \"z\"", "line\nbreak"}};
    EXPECT_EQ(tableTsv(table), "Time\t1720.32\ts\n\na b\tx<y & \"z\"\tline break\n");
    EXPECT_EQ(tableHtml(table), "<table>\n<tr><td>Time</td><td>1720.32</td><td>s</td></tr>\n"
                                "<tr></tr>\n<tr><td>a\tb</td><td>x&lt;y &amp; &quot;z&quot;"
                                "</td><td>line\nbreak</td></tr>\n</table>\n");
}

} // namespace
} // namespace ionvale::plan::testing
