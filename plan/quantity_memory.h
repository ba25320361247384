// What a field with a unit holds: the text a person typed, or the text the planner wrote for a
// quantity, the unit that text is in, and for a written text the unrounded quantity behind it.
// Switching units converts from that quantity, and a plan reads it, so a text rounded to six
// digits for showing never rounds the plan (100 cm² shown as 15.5 in² still plans 100 cm²).
#pragma once

#include "plan/plan_units.h"

#include <functional>
#include <optional>
#include <string>

namespace ionvale::plan {

class QuantityMemory {
public:
    explicit QuantityMemory(UnitId unit) : unit_(unit) {}

    const std::string& text() const { return text_; }
    UnitId unit() const { return unit_; }
    bool written() const { return written_.has_value(); }

    // A person's edit: the text says what is meant, in the unit shown.
    void type(std::string text);
    // Empties the field and leaves its unit as it is.
    void clear();
    // A quantity in the base unit of `unit`'s dimension, shown in `unit` to six significant
    // digits. False, with the field emptied, where the quantity is not finite in that unit.
    bool show(double base, UnitId unit);

    // The quantity in its base unit: the unrounded one behind a written text, else the typed
    // text read strictly; none where the text is no number.
    std::optional<double> base() const;
    // What a plan reads: a written text's unrounded quantity to the last digit, else the text.
    std::string planText() const;

    // A quantity of one dimension, in its base unit, as the same thing in another dimension's
    // base unit (a current as a current density over an area); none, with the reason, where the
    // plan gives no way to convert it.
    using Across = std::function<std::optional<double>(double base, Dimension from, Dimension to,
                                                       std::string& why)>;
    // Another unit for the same quantity. Within a dimension the quantity is converted; across
    // dimensions through `across`. Where it cannot be carried over the field empties and the
    // reason comes back; a text that is no number stays as typed, as it means nothing in either.
    std::string changeUnit(UnitId to, const Across& across);

private:
    std::string text_;
    UnitId unit_;
    std::optional<double> written_; // the base quantity behind a text this memory wrote
};

// Whether a text holds no more than blanks.
bool isBlank(std::string_view text);

} // namespace ionvale::plan
