// Planning with what a calculated run measured gives the run back: its time for its own thickness
// and weight, its weight for its own time, its current for its weight in its time.
#include "plan/plan.h"
#include "sheet/element_table.h"
#include "sheet/field_sheet.h"
#include "sheet/numeric_text.h"

#include "plan_request.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace ionvale::plan::testing {
namespace {

// The shortest text that reads back as exactly the value, so that a request carries it unrounded.
std::string exactText(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

double valueIn(const FieldSheet& sheet, std::string_view field) {
    return strictValue(sheet.text(field));
}

// An off-round number between low and high with the given decimals, as a person types it.
std::string offRound(std::mt19937_64& random, double low, double high, int decimals) {
    const double scale = std::pow(10.0, decimals);
    std::uniform_real_distribution<double> draw(low, high);
    return numberText(std::round(draw(random) * scale) / scale);
}

class RoundTrip : public ::testing::Test {
protected:
    // A run of 1 to 3 elements with densities, typed into a sheet and calculated.
    void enterRandomRun(std::mt19937_64& random) {
        sheet = FieldSheet();
        sheet.setMessageHook([](const std::string& text, const std::string&) {
            ADD_FAILURE() << "message: " << text;
        });
        const int elements = 1 + int(random() % 3);
        const char* pickers[] = {"Element1", "Element2", "Element3"};
        const char* valencies[] = {"v1", "v2", "v3"};
        for (int k = 0; k < elements; ++k) {
            int row;
            do
                row = int(random() % elementCount);
            while (elementTable[std::size_t(row)].density.empty());
            sheet.choose(pickers[k], row);
            sheet.write(valencies[k], std::to_string(1 + random() % 4));
        }
        // The sheet completes the weight % to 100 as they are typed.
        if (elements == 1)
            sheet.write("p1", "100");
        else
            sheet.write("p1", offRound(random, 5, 95, 2));
        if (elements == 3)
            sheet.write("p2", offRound(random, 0.01, 100 - valueIn(sheet, "p1") - 0.01, 2));
        sheet.write("W", offRound(random, 0.001, 40, 5));
        sheet.write("t", offRound(random, 1, 30000, 3));
        sheet.write("Area", offRound(random, 0.1, 3000, 4));
        sheet.write("I", offRound(random, 0.001, 80, 4));
        sheet.write("Volt", offRound(random, 0.5, 12, 2));
        sheet.calculate();
    }

    // The request for the run as the sheet holds it, in the sheet's units.
    PlanRequest requestOfRun() const {
        PlanRequest request;
        const char* pickers[] = {"Element1", "Element2", "Element3"};
        const char* valencies[] = {"v1", "v2", "v3"};
        const char* percents[] = {"p1", "p2", "p3"};
        for (std::size_t k = 0; k < 3; ++k)
            if (sheet.listIndex(pickers[k]) >= 0)
                request.elements[k] = {sheet.listIndex(pickers[k]), sheet.text(valencies[k]),
                                       sheet.text(percents[k])};
        request.area = sheet.text("Area");
        request.areaUnit = UnitId::SquareCentimetre;
        request.voltage = sheet.text("Volt");
        request.drive = sheet.text("I");
        request.driveUnit = UnitId::Ampere;
        request.time = sheet.text("t");
        request.timeUnit = UnitId::Second;
        return request;
    }

    // The run's total current efficiency (%) and thickness (µm), unrounded, from its texts:
    // c = Σ W·p_k / (I·t·M_k/(n_k·96500)), and Σ p_k·W·100 / (A·ρ_k).
    void measure(const PlanRequest& run, double& efficiency, double& microns) const {
        efficiency = 0;
        microns = 0;
        const double W = valueIn(sheet, "W"), t = valueIn(sheet, "t"), I = valueIn(sheet, "I");
        const double A = valueIn(sheet, "Area");
        for (const ElementEntry& k : run.elements) {
            if (k.row < 0)
                continue;
            const Element& element = elementTable[std::size_t(k.row)];
            const double M = strictValue(element.atomicWeight), rho = strictValue(element.density);
            const double p = strictValue(k.percent), n = strictValue(k.valency);
            efficiency += W * p / (I * t * (M / (n * 96500)));
            microns += p * W * 100 / (A * rho);
        }
    }

    FieldSheet sheet;
};

TEST_F(RoundTrip, PlanningWithARunsEfficiencyGivesTheRunBack) {
    std::mt19937_64 random(20260418);
    double worst = 0;
    for (int session = 0; session < 10000; ++session) {
        enterRandomRun(random);
        PlanRequest request = requestOfRun();
        double efficiency = 0, microns = 0;
        measure(request, efficiency, microns);
        // The model is the sheet's: its totals, sums of up to three figures rounded to 6 decimals,
        // are these.
        ASSERT_NEAR(valueIn(sheet, "c"), efficiency, 1.5e-6 + 1e-12 * efficiency) << session;
        ASSERT_NEAR(valueIn(sheet, "t4"), microns, 1.5e-6 + 1e-12 * microns) << session;
        request.efficiency = exactText(efficiency);
        if (efficiency > 100) { // a run that deposited more than its charge can plan nothing
            const Evaluation refused = evaluate(request);
            ASSERT_FALSE(refused.plan) << session;
            ASSERT_TRUE(std::ranges::any_of(refused.issues, [](const Issue& issue) {
                return issue.input == Input::Efficiency && issue.blocking;
            })) << session;
            continue;
        }
        const double seconds = valueIn(sheet, "t"), grams = valueIn(sheet, "W");
        const auto relative = [&](double actual, double expected) {
            const double error = std::fabs(actual - expected) / expected;
            worst = std::max(worst, error);
            return error;
        };

        request.mode = Mode::TimeForTarget;
        request.target = exactText(microns);
        request.targetUnit = UnitId::Micron;
        ASSERT_LE(relative(planOf(request).seconds, seconds), 1e-12) << "thickness, " << session;
        request.target = sheet.text("W");
        request.targetUnit = UnitId::Gram;
        ASSERT_LE(relative(planOf(request).seconds, seconds), 1e-12) << "weight, " << session;

        request.mode = Mode::DepositAfterTime;
        const Plan after = planOf(request);
        ASSERT_LE(relative(after.grams, grams), 1e-12) << "weight after time, " << session;
        ASSERT_LE(relative(after.microns.value_or(0), microns), 1e-12) << session;
        ASSERT_NEAR(after.wattHours.value_or(0), valueIn(sheet, "Wh"),
                    5e-7 + 1e-12 * valueIn(sheet, "Wh"));

        request.mode = Mode::CurrentForTarget;
        ASSERT_LE(relative(planOf(request).amperes, valueIn(sheet, "I")), 1e-12) << session;
    }
    RecordProperty("worst relative error", std::to_string(worst));
}

} // namespace
} // namespace ionvale::plan::testing
