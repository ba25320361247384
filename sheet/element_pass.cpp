// The electrolysis law for one element column: ten results, each written before the next step
// reads it back, so every step works with the values as displayed.
#include "sheet/field_values.h"
#include "sheet/handlers.h"
#include "sheet/units.h"

namespace ionvale {

using namespace units;

void runElementPass(FieldSheet& sheet, const ColumnFields& k) {
    using enum Field;
    const auto value = [&](Field field) { return valueOf(sheet, field); };

    writeNumber(sheet, k.fraction, value(k.percent) / percent);
    writeNumber(sheet, k.equivalent, value(k.atomicWeight) / (value(k.valency) * faraday));

    const auto P = [&] { return value(k.percent); };
    const auto E = [&] { return value(k.equivalent); };
    const auto F = [&] { return value(k.fraction); };
    writeRounded(sheet, k.efficiency, (value(W) * P()) / ((value(I) * E()) * value(t)));
    writeRounded(sheet, k.theoreticalWeight, ((E() * F()) * value(I)) * value(t));
    writeRounded(sheet, k.current, (F() * value(W)) / (value(t) * E()));
    // The deposit weight must be one whole number here: a "?" left in it ends the calculation.
    writeRounded(sheet, k.observedWeight, Checked{strictValue(sheet.text(W))} * F());
    writeRounded(sheet, k.energy, (value(Volt) * value(k.current)) * (value(t) / secondsPerHour));
    writeRounded(sheet, k.thickness,
                 ((P() * value(W)) * micronsPerCmOverPercent) / (value(Area) * value(k.density)));
    writeRounded(sheet, k.currentDensity, value(k.current) / (value(Area) / cm2PerDm2));
    writeRounded(sheet, k.energyPerGram, value(k.energy) / value(k.observedWeight));
}

} // namespace ionvale
