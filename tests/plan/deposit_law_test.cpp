// The plan's law against a handbook's table of factors and against worked cases computed apart
// from the program.
#include "plan/plan.h"

#include "plan_request.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ionvale::plan::testing {
namespace {

// Factors at 100 % efficiency with 96500 C per mole of electrons, computed by hand from the classic
// handbook values of atomic weight and density that the element table carries (Ni 58.69 g/mol,
// 8.902 g/cm³; Cu 63.55, 8.96; Ag 107.87, 10.5; Au 196.97, 19.32; Zn 65.39, 7.133; Sn 118.71,
// 7.31; Cr 51.99, 7.19): g/A·h = 3600·M/(n·F), and µm per A·min/dm² = 60·M/(n·F)/ρ, as
// 1 A·min over 1 dm² deposits 60·M/(n·F) g on 100 cm².
struct HandbookRow {
    const char* tag;
    const char* element;
    const char* valency;
    double gramsPerAmpereHour;
    double micronsPerAmpereMinutePerDm2;
};

const HandbookRow handbook[] = {
    {"NickelII", "Nickel", "2", 1.095, 0.2050}, {"CopperII", "Copper", "2", 1.185, 0.2205},
    {"CopperI", "Copper", "1", 2.371, 0.4410},  {"SilverI", "Silver", "1", 4.024, 0.6388},
    {"GoldI", "Gold", "1", 7.348, 0.6339},      {"ZincII", "Zinc", "2", 1.220, 0.2850},
    {"TinII", "Tin", "2", 2.214, 0.5049},       {"ChromiumVI", "Chromium", "6", 0.3233, 0.07493},
};

class Handbook : public ::testing::TestWithParam<HandbookRow> {
protected:
    // 100 % efficiency after one unit of time at one unit of current, on an off-round area that
    // must cancel out of every factor.
    PlanRequest afterOne(UnitId drive, UnitId time) const {
        // Built whole: assigning short literals to the strings one by one trips a false
        // -Wrestrict in GCC 12's optimized std::string.
        return PlanRequest{
            .mode = Mode::DepositAfterTime,
            .elements = {entry(GetParam().element, GetParam().valency, "100")},
            .area = "37.31",
            .efficiency = "100",
            .voltage = "",
            .target = "", // this mode reads none
            .drive = "1",
            .driveUnit = drive,
            .time = "1",
            .timeUnit = time,
            .efficiencyMeasuredAt = std::nullopt, // typed
        };
    }
};

TEST_P(Handbook, GramsPerAmpereHour) {
    const Plan plan = planOf(afterOne(UnitId::Ampere, UnitId::Hour));
    EXPECT_TRUE(toDigits(4, GetParam().gramsPerAmpereHour, plan.grams));
}

TEST_P(Handbook, MicronsPerAmpereMinutePerSquareDecimetre) {
    const Plan plan = planOf(afterOne(UnitId::AmperePerSquareDecimetre, UnitId::Minute));
    EXPECT_TRUE(toDigits(4, GetParam().micronsPerAmpereMinutePerDm2, plan.microns.value_or(0)));
}

// The same deposit in US units, mil per A·h/ft², taken back to the metric row through the exact
// factors: 25.4 µm per mil, 60 min per h, and 100/929.0304 A/dm² per A/ft².
TEST_P(Handbook, MilsPerAmpereHourPerSquareFoot) {
    const Plan plan = planOf(afterOne(UnitId::AmperePerSquareFoot, UnitId::Hour));
    const double mils = fromBase(plan.microns.value_or(0), UnitId::Mil);
    const double metric = mils * 25.4 / 60 / (100 / 929.0304);
    EXPECT_TRUE(toDigits(4, GetParam().micronsPerAmpereMinutePerDm2, metric));
}

INSTANTIATE_TEST_SUITE_P(AtFullEfficiency, Handbook, ::testing::ValuesIn(handbook),
                         [](const auto& info) { return std::string(info.param.tag); });

// Tin-lead 60/40 at 93.5 %, 1.7 A for 1234 s on 12.7 cm² at 2.2 V, worked apart from the program:
// W = 0.935·1.7·1234 / (96500·(0.6·2/118.71 + 0.4·2/207.2)), thickness W·(0.6/7.31 +
// 0.4/11.35)/12.7.
TEST(Alloy, DepositAfterTimeSplitsTheWeightByWeightPercent) {
    PlanRequest request;
    request.mode = Mode::DepositAfterTime;
    request.elements[0] = entry("Tin", "2", "60");
    request.elements[2] = entry("Lead", "2", "40"); // a gap at row 2 is no gap in the deposit
    request.area = "12.7";
    request.efficiency = "93.5";
    request.voltage = "2.2";
    request.drive = "1.7";
    request.time = "1234";
    request.timeUnit = UnitId::Second;
    const Plan plan = planOf(request);
    EXPECT_NEAR(plan.grams, 1.4549972349324922, 1e-13);
    EXPECT_NEAR(plan.elementGrams[0], 0.8729983409594954, 1e-13);
    EXPECT_EQ(plan.elementGrams[1], 0);
    EXPECT_NEAR(plan.elementGrams[2], 0.5819988939729969, 1e-13);
    EXPECT_NEAR(plan.microns.value_or(0), 134.41153797941132, 1e-10);
    EXPECT_NEAR(plan.micronsPerSecond.value_or(0) * 60, 6.535407033034586, 1e-12);
    EXPECT_NEAR(plan.wattHours.value_or(0), 1.2819888888888888, 1e-13);
    EXPECT_NEAR(plan.coulombs, 1.7 * 1234, 1e-9);
    EXPECT_NEAR(plan.amperesPerDm2, 1.7 / 0.127, 1e-12);
}

// 8.25 µm of nickel at 2.5 A/dm² on 31.7 cm² at 95 %: t = W·F·(2/58.69) / (0.95·I) with
// W = 8.25·31.7 / ((1/8.902)·10⁴) g and I = 2.5·0.317 A.
TEST(Nickel, TimeForAThicknessAtACurrentDensity) {
    const Plan plan = planOf(nickelRequest());
    EXPECT_NEAR(plan.seconds, 1016.8833209279801, 1e-9);
    EXPECT_NEAR(plan.grams, 0.23280955499999997, 1e-14);
    EXPECT_NEAR(plan.amperes, 2.5 * 0.317, 1e-14);
    EXPECT_NEAR(plan.microns.value_or(0), 8.25, 1e-12);
    EXPECT_FALSE(plan.wattHours.has_value()) << "no cell voltage, no energy";
}

TEST(Nickel, CurrentForThatThicknessInThatTimeIsTheCurrentAgain) {
    PlanRequest request = nickelRequest();
    request.mode = Mode::CurrentForTarget;
    request.time = "1016.8833209279801";
    request.timeUnit = UnitId::Second;
    request.drive = "garbage the mode does not read";
    const Plan plan = planOf(request);
    EXPECT_NEAR(plan.amperes, 0.7925, 1e-12);
    EXPECT_NEAR(plan.amperesPerDm2, 2.5, 1e-12);
}

TEST(Nickel, TargetAsAWeightInTroyOunces) {
    PlanRequest request = nickelRequest();
    request.target = "0.0074849"; // troy oz
    request.targetUnit = UnitId::TroyOunce;
    request.areaUnit = UnitId::SquareInch;
    request.area = "4.913"; // 31.6972 cm²
    const Plan plan = planOf(request);
    EXPECT_NEAR(plan.grams, 0.0074849 * 31.1034768, 1e-15);
    const double amperes = 2.5 * 4.913 * 6.4516 / 100;
    EXPECT_NEAR(plan.seconds, plan.grams * 96500 * (2 / 58.69) / (0.95 * amperes), 1e-9);
}

} // namespace
} // namespace ionvale::plan::testing
