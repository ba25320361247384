// The planner's results: one row each, in the order the results' box shows them.
#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>

namespace ionvale {

enum class PlanResult : std::uint8_t {
    Time,
    Charge,
    Weight,
    Thickness,
    Current,
    Density,
    Rate,
    Energy
};

struct PlanResultRow {
    PlanResult result;
    const char* caption; // shown, and read by screen readers before the value
    const char* objectName;
    // A text as wide as the widest this result shows, and its lines: the box is laid out for it
    // from the start, so that nothing moves while a person types.
    const char* widest;
    int lines;
};

inline constexpr std::array<PlanResultRow, 8> planResultRows{{
    {PlanResult::Time, QT_TRANSLATE_NOOP("ionvale::PlannerWindow", "Time"), "resultTime",
     "8888888888:88:88 (8.88888e+88 s)", 1},
    {PlanResult::Charge, QT_TRANSLATE_NOOP("ionvale::PlannerWindow", "Charge"), "resultCharge",
     "8.88888e+88 C (8.88888e+88 A·h)", 1},
    // The total and up to three elements, each on its own line.
    {PlanResult::Weight, QT_TRANSLATE_NOOP("ionvale::PlannerWindow", "Weight"), "resultWeight",
     "Praseodymiun 8.88888e+88 troy oz", 4},
    {PlanResult::Thickness, QT_TRANSLATE_NOOP("ionvale::PlannerWindow", "Mean thickness"),
     "resultThickness", "8.88888e+88 µin", 1},
    {PlanResult::Current, QT_TRANSLATE_NOOP("ionvale::PlannerWindow", "Current"), "resultCurrent",
     "8.88888e+88 A", 1},
    {PlanResult::Density, QT_TRANSLATE_NOOP("ionvale::PlannerWindow", "Current density"),
     "resultCurrentDensity", "8.88888e+88 mA/cm²", 1},
    {PlanResult::Rate, QT_TRANSLATE_NOOP("ionvale::PlannerWindow", "Deposition rate"), "resultRate",
     "8.88888e+88 µm/min", 1},
    {PlanResult::Energy, QT_TRANSLATE_NOOP("ionvale::PlannerWindow", "Energy"), "resultEnergy",
     "none without a cell voltage", 1},
}};

static_assert([] {
    for (std::size_t i = 0; i < planResultRows.size(); ++i)
        if (static_cast<std::size_t>(planResultRows[i].result) != i)
            return false;
    return true;
}());

constexpr const PlanResultRow& rowOf(PlanResult result) {
    return planResultRows[static_cast<std::size_t>(result)];
}

} // namespace ionvale
