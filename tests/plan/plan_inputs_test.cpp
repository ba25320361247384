// Every input is checked: a bad one blocks the plan with its reason at its input, a doubtful one
// warns and still plans, and no input, however extreme, gives a figure that is not finite.
#include "plan/figures.h"
#include "plan/plan.h"

#include "plan_request.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace ionvale::plan::testing {
namespace {

// One fault or edge, made by changing a single request that is otherwise sound, with the one issue
// it must raise. A case that expects no issue at all is written as Input::None with blocking
// false.
struct InputCase {
    const char* tag;
    // Works on a request made afresh in each test, so a change never carries over into the next
    // case.
    std::function<void(PlanRequest&)> change;
    // None has two meanings, told apart by blocking: with false no issue is expected, with true
    // the issue belongs to no single input, as for a charge that is the product of several.
    Input input;
    // Also decides whether a plan is expected: one must be there exactly when this is false.
    bool blocking;
    // Empty in the cases without an issue, which return before it is read; elsewhere an empty text
    // would be found in any issue and check nothing.
    const char* reason; // a part of the issue's text
};

// Each change must raise its own issue and no second one, since the test allows exactly one. That
// is why some cases adjust other inputs too. The tags become test names, so they must be unique
// and hold only letters, digits and underscores.
const InputCase inputCases[] = {
    {"EmptyArea", [](PlanRequest& r) { r.area = "  "; }, Input::Area, true, "required"},
    {"LetterArea", [](PlanRequest& r) { r.area = "31,7"; }, Input::Area, true, "not a number"},
    {"ZeroArea", [](PlanRequest& r) { r.area = "0.000"; }, Input::Area, true, "greater than 0"},
    {"NegativeArea", [](PlanRequest& r) { r.area = "-31.7"; }, Input::Area, true, "negative"},
    {"AreaBeyondDoubles", [](PlanRequest& r) { r.area = "1e309"; }, Input::Area, true, "too large"},
    {"NoElement1", [](PlanRequest& r) { r.elements[0].row = -1; }, Input::Element1, true,
     "required"},
    // The average valency of a mixed bath, which the sheet takes too.
    {"HalfValency", [](PlanRequest& r) { r.elements[0].valency = "2.5"; }, Input::Valency1, false,
     "not a whole number"},
    {"ValencyEight", [](PlanRequest& r) { r.elements[0].valency = "8"; }, Input::None, false, ""},
    {"ValencyJustAboveEight", [](PlanRequest& r) { r.elements[0].valency = "8.000001"; },
     Input::Valency1, true, "at most 8"},
    {"ValencyBelowDoubles", [](PlanRequest& r) { r.elements[0].valency = "1e-400"; },
     Input::Valency1, true, "too small"},
    {"AreaBelowDoubles", [](PlanRequest& r) { r.area = "0.5e-330"; }, Input::Area, true,
     "too small"},
    {"PercentAbove100", [](PlanRequest& r) { r.elements[0].percent = "100.5"; }, Input::Percent1,
     true, "at most 100"},
    {"Element2WithoutValency",
     [](PlanRequest& r) {
         // 80 + 20 keeps the weight % at 100, so that the missing valency is the only issue.
         r.elements[0].percent = "80";
         r.elements[1] = entry("Cobalt", "", "20");
     },
     Input::Valency2, true, "required"},
    {"ZeroEfficiency", [](PlanRequest& r) { r.efficiency = "0"; }, Input::Efficiency, true,
     "greater than 0"},
    {"ZeroVoltage", [](PlanRequest& r) { r.voltage = "0"; }, Input::Voltage, true,
     "greater than 0"},
    {"TextTarget", [](PlanRequest& r) { r.target = "8.25um"; }, Input::Target, true,
     "not a number"},
    {"ZeroDrive", [](PlanRequest& r) { r.drive = "0"; }, Input::Drive, true, "greater than 0"},
    {"ZeroTimeWhereTheModeReadsIt",
     [](PlanRequest& r) {
         // The unchanged request asks for the time and does not read this field, so the mode has
         // to change before a zero here can matter.
         r.mode = Mode::DepositAfterTime;
         r.time = "0";
     },
     Input::Time, true, "greater than 0"},
    {"ThicknessOfAnElementWithoutDensity",
     [](PlanRequest& r) {
         // 90 + 10 still makes 100. The target stays in microns, which needs the density of every
         // element in the deposit.
         r.elements[0].percent = "90";
         r.elements[1] = entry("Astatine", "1", "10");
     },
     Input::Target, true, "no density for Astatine"},
    {"ChargeBeyondDoubles",
     [](PlanRequest& r) {
         // Each figure fits a double, but their product does not: 1e300 A/dm² on 0.317 dm² is
         // 3.17e299 A, and 1e10 minutes are 6e11 s, which gives about 1.9e311 C against a largest
         // double of about 1.8e308.
         r.mode = Mode::DepositAfterTime;
         r.drive = "1e300";
         r.time = "1e10";
     },
     Input::None, true, "too large"},
    {"ChargeBelowDoubles",
     [](PlanRequest& r) {
         // The opposite end: 1e-300 A for 6e-29 s is 6e-329 C, less than the smallest double above
         // zero, about 4.9e-324, so the product would become 0. Amperes keep the area out of the
         // sum.
         r.mode = Mode::DepositAfterTime;
         r.drive = "1e-300";
         r.driveUnit = UnitId::Ampere;
         r.time = "1e-30";
     },
     Input::None, true, "too small"},
    {"EfficiencyAbove100", [](PlanRequest& r) { r.efficiency = "100.01"; }, Input::Efficiency, true,
     "weight, area, current, time or valency"},
    {"EfficiencyOf100", [](PlanRequest& r) { r.efficiency = "100"; }, Input::None, false, ""},
    // Measured at 2.5 A/dm² x 1.2 = 3 A/dm², the edge; then just beyond it.
    {"MeasuredAtTheEdgeOfItsConditions",
     [](PlanRequest& r) { r.efficiencyMeasuredAt = 2.5 / 1.2 + 1e-9; }, Input::None, false, ""},
    {"MeasuredAtAnotherDensity", [](PlanRequest& r) { r.efficiencyMeasuredAt = 2.0; },
     Input::Efficiency, false, "measured at 2 A/dm², this plan is at 2.5 A/dm²"},
    {"DensityAbove50", [](PlanRequest& r) { r.drive = "50.01"; }, Input::Drive, false,
     "above the 50 A/dm²"},
    {"DensityBelowAStrike",
     [](PlanRequest& r) {
         // The current density is about 50 times lower than in the unchanged request but the
         // target 825 times thinner, so the time becomes about 16 times shorter and adds no
         // warning of its own.
         r.drive = "0.0499";
         r.target = "0.01"; // a short time still
     },
     Input::Drive, false, "below the 0.05 A/dm²"},
    {"MoreThan1000Hours",
     [](PlanRequest& r) {
         // Just past the limit. The unit must be set as well, because 1000.01 of the request's own
         // minutes are less than 17 hours.
         r.mode = Mode::DepositAfterTime;
         r.time = "1000.01";
         r.timeUnit = UnitId::Hour;
     },
     Input::Time, false, "more than 1000 hours"},
    {"LessThanASecond",
     [](PlanRequest& r) {
         // In the request's own minutes 0.999 would be almost 60 s and raise nothing.
         r.mode = Mode::DepositAfterTime;
         r.time = "0.999";
         r.timeUnit = UnitId::Second;
     },
     Input::Time, false, "less than a second"},
    {"AGas",
     [](PlanRequest& r) {
         // A target by weight needs no density, so the warning about the gas does not depend on
         // whether a thickness can be given.
         r.elements[0] = entry("Hydrogen", "1", "100");
         r.target = "1";
         r.targetUnit = UnitId::Gram;
     },
     Input::Element1, false, "gas"},
};

// The instantiation puts its prefix before the suite name, so these run as OneAtATime/BadInput and
// stay apart from the plain BadInput tests further down.
class BadInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(BadInput, IsReportedAtItsInput) {
    PlanRequest request = nickelRequest();
    GetParam().change(request);
    const Evaluation evaluation = evaluate(request);
    // Both conditions are needed: None alone would also let the charge cases through, which must
    // go on to the checks below.
    if (GetParam().input == Input::None && !GetParam().blocking) { // a boundary that holds
        // The text after << is evaluated only when the check fails, thus only when there is a
        // first issue to read.
        EXPECT_TRUE(evaluation.issues.empty()) << evaluation.issues.front().text;
        EXPECT_TRUE(evaluation.plan);
        return;
    }
    // Stops the test before front() is called on an empty list, and also catches a fault that is
    // reported twice or brings a second issue along.
    ASSERT_EQ(evaluation.issues.size(), 1u);
    const Issue& issue = evaluation.issues.front();
    EXPECT_EQ(issue.input, GetParam().input);
    EXPECT_EQ(issue.blocking, GetParam().blocking);
    EXPECT_NE(issue.text.find(GetParam().reason), std::string::npos) << issue.text;
    EXPECT_EQ(evaluation.plan.has_value(), !GetParam().blocking);
}

INSTANTIATE_TEST_SUITE_P(OneAtATime, BadInput, ::testing::ValuesIn(inputCases),
                         [](const auto& info) { return std::string(info.param.tag); });

// Checking must not stop at the first fault, or a person would have to mend the inputs one by one.
TEST(BadInput, EveryFaultyInputIsReportedAtOnce) {
    PlanRequest request = nickelRequest();
    request.area = "x";
    request.drive = "-1";
    request.elements[0].valency = "";
    const Evaluation evaluation = evaluate(request);
    std::vector<Input> inputs;
    for (const Issue& issue : evaluation.issues)
        inputs.push_back(issue.input);
    // The issues come in a fixed order of the inputs, valency before area before drive, and not in
    // the order in which the faults were set above.
    EXPECT_EQ(inputs, (std::vector{Input::Valency1, Input::Area, Input::Drive}));
    EXPECT_FALSE(evaluation.plan);
}

// Weight % that do not add up to 100 to the sheet's six decimals are an error at each of them.
struct PercentCase {
    const char* first;
    const char* second;
    // A null pointer, not an empty text, marks a sum that counts as 100.
    const char* sum; // as the error gives it; none where the sum is 100
};

class PercentSum : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentSum, IsAnErrorAtEveryWeightPercent) {
    PlanRequest request = nickelRequest();
    request.elements[0].percent = GetParam().first;
    // The third element stays unset, so the two percents under test are the whole sum.
    request.elements[1] = entry("Zinc", "2", GetParam().second);
    const Evaluation evaluation = evaluate(request);
    if (!GetParam().sum) {
        EXPECT_TRUE(evaluation.issues.empty());
        EXPECT_TRUE(evaluation.plan);
        return;
    }
    ASSERT_EQ(evaluation.issues.size(), 2u);
    // Both issues are read by index here, which the size check above makes possible. The order
    // matters too: the first element's issue comes first.
    for (const auto& [issue, input] : {std::pair{evaluation.issues[0], Input::Percent1},
                                       {evaluation.issues[1], Input::Percent2}}) {
        EXPECT_EQ(issue.input, input);
        EXPECT_TRUE(issue.blocking);
        EXPECT_NE(issue.text.find(std::string("adds up to ") + GetParam().sum + ", not 100"),
                  std::string::npos)
            << issue.text;
    }
    EXPECT_FALSE(evaluation.plan);
}

// The sum is judged after rounding to six decimals: 60 + 39.999999 stays 99.999999 and is refused,
// while 60 + 39.9999996 is 99.9999996, which rounds to 100.000000 and passes. The last case does
// the same from above.
INSTANTIATE_TEST_SUITE_P(Sums, PercentSum,
                         ::testing::Values(PercentCase{"70.3", "19.4", "89.7"},
                                           PercentCase{"60.01", "40", "100.01"},
                                           PercentCase{"60", "39.999999", "99.999999"},
                                           PercentCase{"60", "39.9999996", nullptr},
                                           PercentCase{"60", "40.0000004", nullptr}));

TEST(BadInput, PercentsThatAddUpTo100InDecimalsWarnOfNothing) {
    PlanRequest request = nickelRequest();
    request.elements[0].percent = "43.6"; // 43.6 + 39.7 + 16.7 is 100.00000000000001 in binary
    request.elements[1] = entry("Cobalt", "2", "39.7");
    request.elements[2] = entry("Iron", "2", "16.7");
    EXPECT_TRUE(evaluate(request).issues.empty());
}

// The counterpart of the zero time case: there the mode reads the time and refuses it, here even a
// text that is no number raises nothing.
TEST(BadInput, InputsTheModeDoesNotReadAreNotChecked) {
    PlanRequest request = nickelRequest(); // time for a target: the time is the answer
    request.time = "not read";
    EXPECT_TRUE(evaluate(request).issues.empty());
    EXPECT_TRUE(evaluate(request).plan);
}

// Weight follows from the charge without a density, so the plan is made, but thickness and rate
// stay empty and the reason is given beside the plan instead of as a blocking issue.
TEST(NoDensity, AWeightIsPlannedWithoutThickness) {
    PlanRequest request = nickelRequest();
    request.elements[0] = entry("Francium", "1", "100");
    request.target = "0.5";
    request.targetUnit = UnitId::Gram;
    const Evaluation evaluation = evaluate(request);
    ASSERT_TRUE(evaluation.plan);
    EXPECT_FALSE(evaluation.plan->microns);
    EXPECT_FALSE(evaluation.plan->micronsPerSecond);
    EXPECT_EQ(evaluation.noThicknessReason, "the element table has no density for Francium");
}

// Random texts from the edges of what a double holds, in every mode and unit: a plan, where one
// is made, holds finite positive figures, and their texts are numbers.
TEST(Extremes, NoPlanEverShowsInfinityOrNotANumber) {
    // Values near both ends of the range, some of them subnormal, mixed with ordinary ones such as
    // 3 and 100, without which no round would pass the input checks.
    const char* texts[] = {"1e308",    "1.7976931348623157e308",
                           "4.9e-324", "2.2e-308",
                           "1e-200",   "3",
                           "0.001",    "1e200",
                           "99.9",     "1e-320",
                           "8",        "100"};
    // Read by position below: 0 area, 1 thickness, 2 current density, 3 time.
    const std::vector<UnitId> units[] = {unitsOf(Dimension::Area), unitsOf(Dimension::Thickness),
                                         unitsOf(Dimension::CurrentDensity),
                                         unitsOf(Dimension::Time)};
    // A fixed seed gives the same requests on every run, so a failure can be repeated.
    std::mt19937 random(18);
    const auto pick = [&](const auto& from) { return from[random() % std::size(from)]; };
    int plans = 0;
    for (int round = 0; round < 20000; ++round) {
        PlanRequest request;
        request.mode = static_cast<Mode>(random() % 3);
        // With a single element only the text 100 makes a full sum, so about eleven rounds in
        // twelve are refused for this alone. That is one reason for so many rounds.
        request.elements[0] = {rowOf(random() % 2 ? "Gold" : "Copper"), "1", pick(texts)};
        request.area = pick(texts);
        request.areaUnit = pick(units[0]);
        request.efficiency = pick(texts);
        request.voltage = pick(texts);
        request.target = pick(texts);
        // Half the rounds aim at a thickness and half at a weight, so that both ways to the charge
        // are tried; the drive below is split likewise between density and current.
        request.targetUnit = random() % 2 ? pick(units[1]) : UnitId::TroyOunce;
        request.drive = pick(texts);
        request.driveUnit = random() % 2 ? pick(units[2]) : UnitId::Ampere;
        request.time = pick(texts);
        request.timeUnit = pick(units[3]);
        const Evaluation evaluation = evaluate(request);
        if (!evaluation.plan)
            continue;
        ++plans;
        const Plan& p = *evaluation.plan;
        // A figure the plan may lack is replaced by 1, which passes the checks, so only figures
        // that are present are tested.
        for (double figure :
             {p.seconds, p.coulombs, p.amperes, p.amperesPerDm2, p.grams, p.microns.value_or(1),
              p.micronsPerSecond.value_or(1), p.wattHours.value_or(1)}) {
            ASSERT_TRUE(std::isfinite(figure) && figure >= 0) << figure;
            const std::string text = figureText(figure);
            // Any spelling of inf or nan holds an i or an n, while the e of an exponent such as
            // 1e+300 is allowed.
            ASSERT_EQ(text.find_first_of("in"), std::string::npos) << text;
        }
    }
    // Without this the test would pass even if every request were refused and no figure were ever
    // looked at.
    EXPECT_GT(plans, 100) << "the texts should make plans too";
}

TEST(Figures, SixSignificantDigitsWithAPoint) {
    EXPECT_EQ(figureText(3600), "3600");
    EXPECT_EQ(figureText(1016.8833209), "1016.88");
    EXPECT_EQ(figureText(0.000123456789), "0.000123457");
    EXPECT_EQ(figureText(2.5e20), "2.5e+20");
}

// A conversion is shown where six digits carry it exactly, and only there.
TEST(Figures, ExactOnlyWhereSixDigitsReadBackAsTheValue) {
    EXPECT_EQ(exactFigureText(3600.0 / 60), "60");
    EXPECT_EQ(exactFigureText(100.0 / 100), "1");
    EXPECT_EQ(exactFigureText(5376.0 / 60), "89.6");
    EXPECT_EQ(exactFigureText(0.00001), "1e-05");
    EXPECT_EQ(exactFigureText(123456), "123456");
    EXPECT_EQ(exactFigureText(100 / 6.4516), std::nullopt); // 15.500031000062...
    EXPECT_EQ(exactFigureText(1234567), std::nullopt);      // seven digits
    EXPECT_EQ(exactFigureText(0.1 + 0.2), std::nullopt);    // 0.30000000000000004
    EXPECT_EQ(exactFigureText(25 / 25.4), std::nullopt);
    EXPECT_EQ(exactFigureText(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(exactFigureText(std::nan("")), std::nullopt);
}

// Rounding comes before the split into hours, minutes and seconds, so 3599.5 carries over to
// 1:00:00 and never shows 60 seconds. Hours run on past a day: 900003.2 s is 250 hours and 3 s. A
// time as long as 1e15 s has no clock text.
TEST(Figures, ClockTimeRoundsToTheSecond) {
    EXPECT_EQ(clockText(0.4), "0:00:00");
    EXPECT_EQ(clockText(3599.5), "1:00:00");
    EXPECT_EQ(clockText(1016.8833), "0:16:57");
    EXPECT_EQ(clockText(900003.2), "250:00:03");
    EXPECT_EQ(clockText(1e15), std::nullopt);
}

} // namespace
} // namespace ionvale::plan::testing
