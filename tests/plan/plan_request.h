// Requests as a person fills in the planner: elements by name, every figure as typed.
#pragma once

#include "plan/plan.h"
#include "sheet/element_table.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace ionvale::plan::testing {

inline int rowOf(std::string_view name) {
    const auto found = std::ranges::find(elementTable, name, &Element::name);
    EXPECT_NE(found, elementTable.end()) << name;
    return static_cast<int>(found - elementTable.begin());
}

inline ElementEntry entry(std::string_view name, std::string valency, std::string percent) {
    return {rowOf(name), std::move(valency), std::move(percent)};
}

// One element, all of the deposit, on an off-round area at an efficiency short of 100 %.
inline PlanRequest nickelRequest() {
    PlanRequest request;
    request.elements[0] = entry("Nickel", "2", "100");
    request.area = "31.7";
    request.efficiency = "95";
    request.target = "8.25";
    request.targetUnit = UnitId::Micron;
    request.drive = "2.5";
    request.driveUnit = UnitId::AmperePerSquareDecimetre;
    request.time = "17";
    request.timeUnit = UnitId::Minute;
    return request;
}

// The plan, which the request must give; warnings may come with it.
inline Plan planOf(const PlanRequest& request) {
    const Evaluation evaluation = evaluate(request);
    for (const Issue& issue : evaluation.issues)
        if (issue.blocking)
            ADD_FAILURE() << "issue at input " << int(issue.input) << ": " << issue.text;
    EXPECT_TRUE(evaluation.plan.has_value());
    return evaluation.plan.value_or(Plan{});
}

// Agreement to n significant digits: within half a unit of the n-th digit of the expected value.
inline ::testing::AssertionResult toDigits(int n, double expected, double actual) {
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - (n - 1));
    if (std::fabs(actual - expected) <= unit / 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " is not " << expected << " to " << n << " significant digits";
}

} // namespace ionvale::plan::testing
