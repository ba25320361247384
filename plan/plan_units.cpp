#include "plan/plan_units.h"

namespace ionvale::plan {

std::vector<UnitId> unitsOf(Dimension dimension) {
    std::vector<UnitId> units;
    for (const Unit& unit : unitTable)
        if (unit.dimension == dimension)
            units.push_back(unit.id);
    return units;
}

namespace {

struct DefaultRow {
    Dimension dimension;
    UnitId metric;
    UnitId us;
};

// Gold and silver are weighed in troy ounces, but most deposits in grams, in both systems.
constexpr DefaultRow defaults[] = {
    {Dimension::Thickness, UnitId::Micron, UnitId::Mil},
    {Dimension::Area, UnitId::SquareCentimetre, UnitId::SquareInch},
    {Dimension::Current, UnitId::Ampere, UnitId::Ampere},
    {Dimension::CurrentDensity, UnitId::AmperePerSquareDecimetre, UnitId::AmperePerSquareFoot},
    {Dimension::Weight, UnitId::Gram, UnitId::Gram},
    {Dimension::Time, UnitId::Minute, UnitId::Minute},
    {Dimension::Rate, UnitId::MicronPerMinute, UnitId::MilPerHour},
};

} // namespace

UnitId defaultUnit(Dimension dimension, System system) {
    for (const DefaultRow& row : defaults)
        if (row.dimension == dimension)
            return system == System::US ? row.us : row.metric;
    return UnitId::Micron; // every dimension has a row
}

} // namespace ionvale::plan
