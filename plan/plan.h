// A plan for the next deposit: from the texts a person typed, with their units, either the reasons
// why no plan can be made (each at its input) or the plan, with the warnings that still hold.
#pragma once

#include "plan/plan_units.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ionvale::plan {

enum class Mode : std::uint8_t {
    TimeForTarget,    // how long, at this current, for this thickness or weight
    CurrentForTarget, // what current, in this time, for this thickness or weight
    DepositAfterTime, // what thickness and weight, after this time at this current
};

struct ElementEntry {
    int row = -1; // in the element table; -1 for none
    std::string valency;
    std::string percent; // weight % in the deposit
};

struct PlanRequest {
    Mode mode = Mode::TimeForTarget;
    std::array<ElementEntry, 3> elements;
    std::string area;
    UnitId areaUnit = UnitId::SquareCentimetre;
    std::string efficiency; // current efficiency, %
    std::string voltage;    // cell voltage, V; may stay empty
    std::string target;     // a thickness or a weight
    UnitId targetUnit = UnitId::Micron;
    std::string drive; // a current or a current density
    UnitId driveUnit = UnitId::Ampere;
    std::string time;
    UnitId timeUnit = UnitId::Minute;
    // The applied current density of the run the efficiency was measured in, A/dm²; none for an
    // efficiency that was typed.
    std::optional<double> efficiencyMeasuredAt;
};

// Where a plan leaves the conditions most baths work in: a note, not an error, since a strike
// or a brush plating may go there on purpose.
inline constexpr double lowestUsualDensity = 0.05;        // A/dm²
inline constexpr double highestUsualDensity = 50;         // A/dm²
inline constexpr double longestUsualTime = 1000 * 3600.0; // s
inline constexpr double shortestUsualTime = 1;            // s
// How far a plan's current density may lie from the one its efficiency was measured at before
// the efficiency is called into question, as a fraction of the measured one.
inline constexpr double efficiencyDensityTolerance = 0.2;

// The inputs an issue can point at; None for the plan as a whole.
enum class Input : std::uint8_t {
    // clang-format off
    Element1, Element2, Element3,
    Valency1, Valency2, Valency3,
    Percent1, Percent2, Percent3,
    Area, Efficiency, Voltage, Target, Drive, Time,
    None,
    // clang-format on
};

struct Issue {
    Input input;
    bool blocking; // an error; otherwise a warning, and the plan is still made
    std::string text;
};

// Every figure in its base unit.
struct Plan {
    double seconds;
    double coulombs;
    double amperes;
    double amperesPerDm2;
    std::array<double, 3> elementGrams; // 0 for a row without an element
    double grams;
    std::optional<double> microns;          // none where an element has no density
    std::optional<double> micronsPerSecond; // the deposition rate
    std::optional<double> wattHours;        // none without a cell voltage
};

struct Evaluation {
    std::vector<Issue> issues;
    std::optional<Plan> plan;      // none while any issue blocks it
    std::string noThicknessReason; // why the deposit has no thickness; empty where it has one
};

// Whether the mode reads this input (each mode solves for one of target, drive and time).
bool modeReads(Mode mode, Input input);

Evaluation evaluate(const PlanRequest& request);

// A quantity in its base unit as the same deposit or current in another dimension's base unit:
// a current as its density over the request's area, a thickness as its weight over the area at
// the deposit's density, and back. None, with the reason, where the request's area or deposit
// gives no way to.
std::optional<double> acrossDimensions(const PlanRequest& request, double base, Dimension from,
                                       Dimension to, std::string& why);

// The element table's gases at room temperature, whose deposit is unusual.
bool isGas(std::string_view elementName);

} // namespace ionvale::plan
