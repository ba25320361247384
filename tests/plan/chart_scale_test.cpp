// The chart's axes and the mapping of data to pixels, as tables.
#include "plan/chart_scale.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace ionvale::plan {
namespace {

struct AxisCase {
    double highest;
    int maxSteps;
    double end;
    double step;
};

// Worked by hand: the smallest 1/2/5 × 10^n step with at most maxSteps steps up to `highest`.
const AxisCase axisCases[] = {
    {7.3, 5, 8, 2},            // 1 step of 1 would need 8 steps; 2 needs 4
    {10, 5, 10, 2},            // exactly on a step
    {10.01, 5, 15, 5},         // just over: 2 would need 6 steps
    {0.0137, 6, 0.015, 0.005}, // 0.0137/6 = 0.00228 → 0.005
    {1271, 5, 1500, 500},      // 254 → 500
    {99, 10, 100, 10},
    {101, 10, 120, 20},
    {1e-5, 4, 1e-5, 5e-6}, // 2.5e-6 → 5e-6, 2 steps
    {3.6e12, 6, 4e12, 1e12},
    {1, 1, 1, 1},
};

class NiceAxis : public ::testing::TestWithParam<AxisCase> {};

TEST_P(NiceAxis, EndsOnAWholeNiceStep) {
    const AxisCase& c = GetParam();
    const std::optional<Axis> axis = axisUpTo(c.highest, c.maxSteps);
    ASSERT_TRUE(axis);
    EXPECT_DOUBLE_EQ(axis->step, c.step);
    EXPECT_DOUBLE_EQ(axis->end, c.end);
    const std::vector<double> ticks = axis->ticks();
    EXPECT_LE(ticks.size(), std::size_t(c.maxSteps + 1));
    EXPECT_EQ(ticks.front(), 0);
    EXPECT_DOUBLE_EQ(ticks.back(), c.end);
}

INSTANTIATE_TEST_SUITE_P(Table, NiceAxis, ::testing::ValuesIn(axisCases));

TEST(NiceAxis, NoAxisForWhatCannotBeDrawn) {
    EXPECT_FALSE(axisUpTo(0, 5));
    EXPECT_FALSE(axisUpTo(-3, 5));
    EXPECT_FALSE(axisUpTo(std::numeric_limits<double>::infinity(), 5));
    EXPECT_FALSE(axisUpTo(std::numeric_limits<double>::quiet_NaN(), 5));
    EXPECT_FALSE(axisUpTo(1.7e308, 5)) << "its end would be beyond the doubles";
}

TEST(NiceStep, IsOneTwoOrFiveTimesAPowerOfTen) {
    const double spans[] = {1, 3, 7, 9.99, 10, 11, 0.3, 123456, 4.4e-9};
    for (double span : spans) {
        const double step = niceStep(span, 4);
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                    std::fabs(mantissa - 5) < 1e-9)
            << span << " gives " << step;
        EXPECT_LE(span / step, 4 + 1e-9) << span;
        EXPECT_GE(span / step, 1.6 - 1e-9) << "a smaller nice step would do for " << span;
    }
}

struct PixelCase {
    double value;
    double at0, atEnd;
    double pixel;
};

// An axis of 0..8: horizontally from x = 40 to 440, vertically upwards from y = 300 to 20.
const PixelCase pixelCases[] = {
    {0, 40, 440, 40},  {8, 40, 440, 440}, {2, 40, 440, 140}, {7.3, 40, 440, 405},
    {0, 300, 20, 300}, {8, 300, 20, 20},  {2, 300, 20, 230}, {10, 300, 20, -50},
};

TEST(PixelOf, MapsLinearlyFromZeroToTheEnd) {
    const Axis axis{8, 2};
    for (const PixelCase& c : pixelCases)
        EXPECT_NEAR(pixelOf(c.value, axis, c.at0, c.atEnd), c.pixel, 1e-9) << c.value;
}

TEST(ChartOf, RunsPastThePlannedPointAndContainsIt) {
    // 1016.88 s and 8.25 µm, at most 7 steps: the time axis reaches 1.25 × 1016.88 = 1271.1,
    // 181.6 per step → 1400 by 200; the line there stands at 8.25 / 1016.88 × 1400 = 11.36 µm,
    // 1.62 per step → 12 by 2.
    const std::optional<PlanChart> chart = chartOf(1016.88, 8.25, 7);
    ASSERT_TRUE(chart);
    EXPECT_DOUBLE_EQ(chart->time.end, 1400);
    EXPECT_DOUBLE_EQ(chart->time.step, 200);
    EXPECT_DOUBLE_EQ(chart->amount.end, 12);
    EXPECT_DOUBLE_EQ(chart->amount.step, 2);
    EXPECT_FALSE(chartOf(0, 8.25, 7));
    EXPECT_FALSE(chartOf(1.5e308, 1.5e308, 7)) << "its time axis would end beyond the doubles";
}

} // namespace
} // namespace ionvale::plan
