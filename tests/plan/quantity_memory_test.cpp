// A field's quantity across changes of unit: converted from the unrounded quantity, across kinds
// through the plan's area and the deposit's density, and emptied with a reason where it cannot
// be; what a plan reads is never the text rounded for showing.
#include "plan/plan.h"
#include "plan/quantity_memory.h"
#include "sheet/numeric_text.h"

#include "plan_request.h"

#include <gtest/gtest.h>

namespace ionvale::plan::testing {
namespace {

// Copper (8.96 g/cm³) on 50 cm²: the request the conversions read their area and density from.
PlanRequest copperOn50() {
    PlanRequest request;
    request.elements[0] = entry("Copper", "2", "100");
    request.area = "50";
    request.areaUnit = UnitId::SquareCentimetre;
    return request;
}

QuantityMemory::Across through(const PlanRequest& request) {
    return [request](double base, Dimension from, Dimension to, std::string& why) {
        return acrossDimensions(request, base, from, to, why);
    };
}

struct Step {
    UnitId unit;
    const char* text; // as shown: by hand from the definitions and the handbook density
};

struct UnitWalk {
    const char* tag;
    const char* typed;
    std::vector<Step> steps;
};

// 1.5 A over 0.5 dm² is 3 A/dm², 30 mA/cm², 27.8709 A/ft² (0.5 dm² = 0.538196 ft²).
// 8 µm of copper on 50 cm² is 8e-4 cm x 50 cm² x 8.96 g/cm³ = 0.3584 g, 358.4 mg,
// 0.3584 / 31.1034768 = 0.01152283 troy oz; 8 / 25.4 = 0.314961 mil, 314.961 µin.
const UnitWalk walks[] = {
    {"CurrentToDensitiesAndBack",
     "1.5",
     {{UnitId::AmperePerSquareDecimetre, "3"},
      {UnitId::MilliamperePerSquareCentimetre, "30"},
      {UnitId::AmperePerSquareFoot, "27.8709"},
      {UnitId::Ampere, "1.5"}}},
    {"ThicknessToWeightsAndBack",
     "8",
     {{UnitId::Gram, "0.3584"},
      {UnitId::TroyOunce, "0.0115228"},
      {UnitId::Milligram, "358.4"},
      {UnitId::Mil, "0.314961"},
      {UnitId::Microinch, "314.961"},
      {UnitId::Micron, "8"}}},
};

class Walk : public ::testing::TestWithParam<UnitWalk> {};

TEST_P(Walk, KeepsTheQuantityInEveryUnit) {
    const UnitId first = GetParam().steps.back().unit;
    QuantityMemory memory(first);
    memory.type(GetParam().typed);
    for (const Step& step : GetParam().steps) {
        EXPECT_EQ(memory.changeUnit(step.unit, through(copperOn50())), "");
        EXPECT_EQ(memory.unit(), step.unit);
        EXPECT_EQ(memory.text(), step.text);
    }
    // Back where it began, the plan reads the very quantity typed, not one rounded on the way.
    EXPECT_EQ(memory.planText(), GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(Units, Walk, ::testing::ValuesIn(walks),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST(QuantityMemory, APlanReadsTheUnroundedQuantityNotTheShownOne) {
    QuantityMemory area(UnitId::SquareCentimetre);
    area.type("100");
    ASSERT_EQ(area.changeUnit(UnitId::SquareInch, {}), "");
    EXPECT_EQ(area.text(), "15.5");
    // 100 / 6.4516 to the last digit, which reads back as 100 cm² and not 99.9998.
    EXPECT_DOUBLE_EQ(strictValue(area.planText()) * 6.4516, 100);
    EXPECT_NE(area.planText(), "15.5");
    // An edit means what it says.
    area.type("15.5");
    EXPECT_EQ(area.planText(), "15.5");
    EXPECT_EQ(area.changeUnit(UnitId::SquareCentimetre, {}), "");
    EXPECT_EQ(area.text(), "99.9998");
}

struct Refusal {
    const char* tag;
    std::function<void(PlanRequest&)> change;
    UnitId from, to;
    const char* reason;
};

const Refusal refusals[] = {
    {"CurrentWithoutAnArea", [](PlanRequest& r) { r.area = ""; }, UnitId::Ampere,
     UnitId::AmperePerSquareDecimetre, "valid area"},
    {"DensityOverAZeroArea", [](PlanRequest& r) { r.area = "0"; }, UnitId::AmperePerSquareDecimetre,
     UnitId::Ampere, "valid area"},
    {"WeightOfAnElementWithoutDensity",
     [](PlanRequest& r) {
         r.elements[0].percent = "90";
         r.elements[1] = entry("Astatine", "1", "10");
     },
     UnitId::Micron, UnitId::Gram, "no density for Astatine"},
    {"ThicknessWithoutWeightPercent", [](PlanRequest& r) { r.elements[0].percent = ""; },
     UnitId::Gram, UnitId::Micron, "weight %"},
};

class Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refused, EmptiesTheFieldWithTheReason) {
    PlanRequest request = copperOn50();
    GetParam().change(request);
    QuantityMemory memory(GetParam().from);
    memory.type("1.5");
    const std::string why = memory.changeUnit(GetParam().to, through(request));
    EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
    EXPECT_EQ(memory.text(), ""); // never 1.5 of the new unit
    EXPECT_EQ(memory.unit(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Units, Refused, ::testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST(QuantityMemory, ATextThatIsNoNumberStaysAsTypedInAnyUnit) {
    QuantityMemory memory(UnitId::Ampere);
    memory.type("1,5");
    EXPECT_EQ(memory.changeUnit(UnitId::AmperePerSquareDecimetre, through(copperOn50())), "");
    EXPECT_EQ(memory.text(), "1,5");
    EXPECT_EQ(memory.planText(), "1,5");
}

} // namespace
} // namespace ionvale::plan::testing
