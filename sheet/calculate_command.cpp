// The "Calculate" button: check the deposit data, run the element pass for every complete column,
// reset the columns that are not, and write the totals.
#include "sheet/field_values.h"
#include "sheet/handlers.h"
#include "sheet/units.h"

#include <optional>
#include <span>

namespace ionvale {

namespace {

using enum Field;

struct Check {
    Field field;
    bool alsoWhenZero; // the valency must not read as 0 either
    std::string_view message;
};

// Tried top to bottom; the first that fails marks its field with "?" and shows its message.
constexpr Check requiredInputs[] = {
    {v1, true, "Enter valency of element #1"},
    {p1, false, "Enter percentage of element #1 in weight %"},
    {W, false, "Enter weight  of the deposit in grams"},
    {t, false, "Enter deposition duration in seconds"},
    {Area, false, "Enter deposition area in cm^2"},
    {I, false, "Enter applied current in amperes"},
    {Volt, false, "Enter cell voltage in volts"},
};

// The deposit data and element 1 must be there before anything is calculated.
void checkInputsAndRunColumn1(FieldSheet& sheet) {
    for (const Check& check : requiredInputs) {
        if (isEmpty(sheet, check.field) ||
            (check.alsoWhenZero && readsAsZero(sheet, check.field))) {
            sheet.write(check.field, "?"); // shown, and its reaction run, before the message
            sheet.showMessage(check.message);
            return;
        }
    }
    runElementPass(sheet, elementColumns[0]);
}

// Where a column's data are incomplete, the field that shows it: the element picker empty, else the
// weight % empty or reading 0, else the valency empty or reading 0. Nothing for a complete column.
std::optional<Field> incompleteBy(const FieldSheet& sheet, const ColumnFields& k) {
    const auto missing = [&](Field field) {
        return isEmpty(sheet, field) || readsAsZero(sheet, field);
    };
    if (isEmpty(sheet, k.element))
        return k.element;
    if (missing(k.percent))
        return k.percent;
    if (missing(k.valency))
        return k.valency;
    return std::nullopt;
}

// Columns 2 and 3: a complete column runs its element pass; an incomplete one is reset. A reset
// empties the column's reset fields in their order, but for the field that showed the gap, which
// keeps its text.
struct LaterColumn {
    const ColumnFields& fields;
    bool makesElement1Whole; // without element 2, element 1 is all the deposit
    std::span<const Field> reset;
};

// Column 2 also resets column 3, since element 3 can follow only a complete element 2.
constexpr Field column2Reset[] = {p2, p3, v2, v3, Element2, Element3, Combo2, Combo3};
constexpr Field column3Reset[] = {v3, p3, Element3, Combo3};

constexpr LaterColumn column2{elementColumns[1], true, column2Reset};
constexpr LaterColumn column3{elementColumns[2], false, column3Reset};

void runOrResetColumn(FieldSheet& sheet, const LaterColumn& column) {
    const std::optional<Field> gap = incompleteBy(sheet, column.fields);
    if (!gap) {
        runElementPass(sheet, column.fields);
        return;
    }
    if (column.makesElement1Whole)
        sheet.write(p1, numberText(units::wholeDeposit.value));
    for (Field field : column.reset)
        if (field != *gap)
            sheet.write(field, "");
}

// One result summed over the three columns, each read as it now shows.
Checked columnSum(const FieldSheet& sheet, Field ColumnFields::*result) {
    Checked sum = valueOf(sheet, elementColumns[0].*result);
    for (std::size_t k = 1; k < elementColumns.size(); ++k)
        sum = sum + valueOf(sheet, elementColumns[k].*result);
    return sum;
}

void writeTotals(FieldSheet& sheet) {
    const auto value = [&](Field field) { return valueOf(sheet, field); };
    writeRounded(sheet, c, columnSum(sheet, &ColumnFields::efficiency));
    writeRounded(sheet, wt, columnSum(sheet, &ColumnFields::theoreticalWeight));
    writeRounded(sheet, It, columnSum(sheet, &ColumnFields::current));
    writeRounded(sheet, w7, columnSum(sheet, &ColumnFields::observedWeight));
    // The applied current, not the sum of the partial currents.
    writeRounded(sheet, Wh, (value(Volt) * value(I)) * (value(t) / units::secondsPerHour));
    writeRounded(sheet, t4, columnSum(sheet, &ColumnFields::thickness));
    writeRounded(sheet, cd, appliedCurrentDensity(sheet));
    writeRounded(sheet, cd4, columnSum(sheet, &ColumnFields::currentDensity));
    // The energy of all deposition currents per gram of the whole deposit. Adding the elements'
    // own energies per gram would count an alloy's weight once per element.
    writeRounded(sheet, Eet, columnSum(sheet, &ColumnFields::energy) / value(w7));
}

} // namespace

void runCalculate(FieldSheet& sheet) {
    checkInputsAndRunColumn1(sheet);
    runOrResetColumn(sheet, column2);
    runOrResetColumn(sheet, column3);
    writeTotals(sheet);
}

} // namespace ionvale
