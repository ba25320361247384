// The units a plan is typed and shown in: one table, each unit with its exact factor to the base
// unit of its dimension (µm, cm², A, A/dm², g, s, µm/s).
#pragma once

#include "sheet/units.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ionvale::plan {

enum class Dimension : std::uint8_t {
    Thickness,
    Area,
    Current,
    CurrentDensity,
    Weight,
    Time,
    Rate
};

// Which measurement system a unit belongs to; the defaults follow the user's.
enum class System : std::uint8_t { Metric, US, Both };

enum class UnitId : std::uint8_t {
    // clang-format off
    Micron, Mil, Microinch,
    SquareCentimetre, SquareDecimetre, SquareInch, SquareFoot,
    Ampere,
    AmperePerSquareDecimetre, AmperePerSquareFoot, MilliamperePerSquareCentimetre,
    Gram, Milligram, TroyOunce,
    Second, Minute, Hour,
    MicronPerMinute, MilPerHour,
    // clang-format on
};

struct Unit {
    UnitId id;
    Dimension dimension;
    std::string_view symbol; // as shown, UTF-8
    std::string_view spoken; // for screen readers
    double inBase;           // one of this unit in the base unit of its dimension
    System system;
};

// The definitions the factors rest on: 1 in = 2.54 cm exactly, 1 troy oz = 31.1034768 g exactly;
// the metric ones and the hour are the sheet's (sheet/units.h).
inline constexpr double micronsPerInch = 25400;
inline constexpr double squareCentimetresPerSquareInch = 6.4516;   // 2.54²
inline constexpr double squareCentimetresPerSquareFoot = 929.0304; // 30.48²
inline constexpr double gramsPerTroyOunce = 31.1034768;

// clang-format off
inline constexpr std::array<Unit, 19> unitTable = [] {
    using enum UnitId;
    using enum Dimension;
    using enum System;
    return std::array<Unit, 19>{{
    {Micron, Thickness, "µm", "micrometres", 1, Metric},
    {Mil, Thickness, "mil", "mils", micronsPerInch / 1000, US},
    {Microinch, Thickness, "µin", "microinches", micronsPerInch / 1e6, US},
    {SquareCentimetre, Area, "cm²", "square centimetres", 1, Metric},
    {SquareDecimetre, Area, "dm²", "square decimetres", units::cm2PerDm2.value, Metric},
    {SquareInch, Area, "in²", "square inches", squareCentimetresPerSquareInch, US},
    {SquareFoot, Area, "ft²", "square feet", squareCentimetresPerSquareFoot, US},
    {Ampere, Current, "A", "amperes", 1, Both},
    {AmperePerSquareDecimetre, CurrentDensity, "A/dm²", "amperes per square decimetre", 1, Metric},
    {AmperePerSquareFoot, CurrentDensity, "A/ft²", "amperes per square foot",
     units::cm2PerDm2.value / squareCentimetresPerSquareFoot, US},
    // 1 mA/cm² = 10⁻³ A over 10⁻² dm²
    {MilliamperePerSquareCentimetre, CurrentDensity, "mA/cm²", "milliamperes per square centimetre",
     0.1, Metric},
    {Gram, Weight, "g", "grams", 1, Both},
    {Milligram, Weight, "mg", "milligrams", 1e-3, Metric},
    {TroyOunce, Weight, "troy oz", "troy ounces", gramsPerTroyOunce, US},
    {Second, Time, "s", "seconds", 1, Both},
    {Minute, Time, "min", "minutes", 60, Both},
    {Hour, Time, "h", "hours", units::secondsPerHour.value, Both},
    {MicronPerMinute, Rate, "µm/min", "micrometres per minute", 1.0 / 60, Metric},
    {MilPerHour, Rate, "mil/h", "mils per hour", micronsPerInch / 1000 / units::secondsPerHour.value, US},
    }};
}();
// clang-format on

static_assert([] {
    for (std::size_t i = 0; i < unitTable.size(); ++i)
        if (static_cast<std::size_t>(unitTable[i].id) != i)
            return false;
    return true;
}());

constexpr const Unit& unitOf(UnitId id) {
    return unitTable[static_cast<std::size_t>(id)];
}

// A value in the unit, in the base unit of its dimension, and back.
constexpr double toBase(double value, UnitId unit) {
    return value * unitOf(unit).inBase;
}
constexpr double fromBase(double value, UnitId unit) {
    return value / unitOf(unit).inBase;
}

// The units of a dimension, in table order.
std::vector<UnitId> unitsOf(Dimension dimension);

// What a person used to this system expects first.
UnitId defaultUnit(Dimension dimension, System system);

} // namespace ionvale::plan
