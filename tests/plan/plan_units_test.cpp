// The unit factors against the definitions of the inch and the troy ounce and against each other.
#include "plan/plan_units.h"

#include <gtest/gtest.h>

namespace ionvale::plan {
namespace {

using enum UnitId;

// Two amounts in different units that are the same quantity, so both must come to the same figure
// in the base unit.
struct Equality {
    const char* tag;
    double amount;
    UnitId unit;
    double otherAmount;
    UnitId otherUnit;
};

// The expected amounts are worked out by hand, not taken from the unit table. For the rate, 6 mil
// an hour is 6 x 25.4 = 152.4 µm an hour, and a sixtieth of that is 2.54 µm a minute.
const Equality equalities[] = {
    {"FootIs12Inches", 1, SquareFoot, 144, SquareInch},
    {"InchIs2_54cm", 1, SquareInch, 2.54 * 2.54, SquareCentimetre},
    {"DecimetreIs10cm", 3.7, SquareDecimetre, 370, SquareCentimetre},
    {"MilIs1000Microinches", 0.37, Mil, 370, Microinch},
    {"MilIs25_4Microns", 2, Mil, 50.8, Micron},
    {"AmpPerDm2Is9_290304PerFt2", 1, AmperePerSquareDecimetre, 9.290304, AmperePerSquareFoot},
    {"MilliampPerCm2Is10PerM2", 1, MilliamperePerSquareCentimetre, 0.1, AmperePerSquareDecimetre},
    {"TroyOunceIs31_1034768g", 2, TroyOunce, 62206.9536, Milligram},
    {"HourIs60Minutes", 1.5, Hour, 5400, Second},
    {"MilPerHour", 6, MilPerHour, 2.54, MicronPerMinute},
};

class UnitFactors : public ::testing::TestWithParam<Equality> {};

// Goes through the base unit in both directions, so a factor that is right in toBase but not
// undone by fromBase fails as well.
TEST_P(UnitFactors, AgreeWithTheDefinitions) {
    const Equality& e = GetParam();
    // Amounts of different dimensions cannot be compared, so a wrong pair in the table stops here.
    ASSERT_EQ(unitOf(e.unit).dimension, unitOf(e.otherUnit).dimension);
    const double base = toBase(e.amount, e.unit);
    // The tolerance is relative, a few dozen rounding steps of a double, and so needs amounts
    // above zero.
    EXPECT_NEAR(base, toBase(e.otherAmount, e.otherUnit), 1e-14 * base);
    EXPECT_NEAR(fromBase(base, e.otherUnit), e.otherAmount, 1e-14 * e.otherAmount);
}

INSTANTIATE_TEST_SUITE_P(Exact, UnitFactors, ::testing::ValuesIn(equalities),
                         [](const auto& info) { return std::string(info.param.tag); });

// The vectors are compared in order, so moving a unit within its dimension fails here too.
TEST(UnitChoices, EachDimensionOffersItsUnits) {
    EXPECT_EQ(unitsOf(Dimension::Thickness), (std::vector{Micron, Mil, Microinch}));
    EXPECT_EQ(unitsOf(Dimension::Area),
              (std::vector{SquareCentimetre, SquareDecimetre, SquareInch, SquareFoot}));
    EXPECT_EQ(unitsOf(Dimension::CurrentDensity),
              (std::vector{AmperePerSquareDecimetre, AmperePerSquareFoot,
                           MilliamperePerSquareCentimetre}));
    EXPECT_EQ(unitsOf(Dimension::Weight), (std::vector{Gram, Milligram, TroyOunce}));
    EXPECT_EQ(unitsOf(Dimension::Time), (std::vector{Second, Minute, Hour}));
}

TEST(UnitChoices, DefaultsFollowTheMeasurementSystem) {
    EXPECT_EQ(defaultUnit(Dimension::Thickness, System::Metric), Micron);
    EXPECT_EQ(defaultUnit(Dimension::Thickness, System::US), Mil);
    EXPECT_EQ(defaultUnit(Dimension::Area, System::Metric), SquareCentimetre);
    EXPECT_EQ(defaultUnit(Dimension::Area, System::US), SquareInch);
    EXPECT_EQ(defaultUnit(Dimension::CurrentDensity, System::Metric), AmperePerSquareDecimetre);
    EXPECT_EQ(defaultUnit(Dimension::CurrentDensity, System::US), AmperePerSquareFoot);
    EXPECT_EQ(defaultUnit(Dimension::Rate, System::US), MilPerHour);
    // Covers the dimensions not named above, such as weight and time: whatever the default is, it
    // must be a unit of the dimension asked for.
    for (const System system : {System::Metric, System::US})
        for (const Unit& unit : unitTable)
            EXPECT_EQ(unitOf(defaultUnit(unit.dimension, system)).dimension, unit.dimension);
}

} // namespace
} // namespace ionvale::plan
