// The "Calculate" button: check the deposit data, run the element pass for every complete column,
// reset the columns that are not, and write the totals.
#include "sheet/handlers.h"

#include <initializer_list>

namespace ionvale {

namespace {

using enum Field;

struct Check {
    Field field;
    bool alsoWhenZero; // the valency must not read as 0 either
    std::string_view message;
};

// Tried top to bottom; the first that fails marks its field with "?" and shows its message.
constexpr Check stageAChecks[] = {
    {v1, true, "Enter valency of element #1"},
    {p1, false, "Enter percentage of element #1 in weight %"},
    {W, false, "Enter weight  of the deposit in grams"},
    {t, false, "Enter deposition duration in seconds"},
    {Area, false, "Enter deposition area in cm^2"},
    {I, false, "Enter applied current in amperes"},
    {Volt, false, "Enter cell voltage in volts"},
};

void stageA(FieldSheet& sheet) {
    for (const Check& check : stageAChecks) {
        if (isEmpty(sheet, check.field) ||
            (check.alsoWhenZero && readsAsZero(sheet, check.field))) {
            sheet.write(check.field, "?"); // shown, and its reaction run, before the message
            sheet.showMessage(check.message);
            return;
        }
    }
    runElementPass(sheet, elementColumns[0]);
}

void writeEmpty(FieldSheet& sheet, std::initializer_list<Field> fields) {
    for (Field field : fields)
        sheet.write(field, "");
}

// Without a complete element 2, element 1 makes up the whole deposit.
void stageB(FieldSheet& sheet) {
    if (isEmpty(sheet, Element2)) {
        sheet.write(p1, "100");
        writeEmpty(sheet, {p2, p3, v2, v3, Element3, Combo2, Combo3});
    } else if (isEmpty(sheet, p2) || readsAsZero(sheet, p2)) {
        sheet.write(p1, "100");
        writeEmpty(sheet, {p3, v2, v3, Element2, Element3, Combo2, Combo3});
    } else if (isEmpty(sheet, v2) || readsAsZero(sheet, v2)) {
        sheet.write(p1, "100");
        writeEmpty(sheet, {p2, p3, v3, Element2, Element3, Combo2, Combo3});
    } else {
        runElementPass(sheet, elementColumns[1]);
    }
}

void stageC(FieldSheet& sheet) {
    if (isEmpty(sheet, Element3))
        writeEmpty(sheet, {v3, p3, Combo3});
    else if (isEmpty(sheet, p3) || readsAsZero(sheet, p3))
        writeEmpty(sheet, {v3, Element3, Combo3});
    else if (isEmpty(sheet, v3) || readsAsZero(sheet, v3))
        writeEmpty(sheet, {p3, Element3, Combo3});
    else
        runElementPass(sheet, elementColumns[2]);
}

Checked sumOf(const FieldSheet& sheet, Field a, Field b, Field c) {
    return valueOf(sheet, a) + valueOf(sheet, b) + valueOf(sheet, c);
}

void stageD(FieldSheet& sheet) {
    const auto value = [&](Field field) { return valueOf(sheet, field); };
    writeRounded(sheet, c, sumOf(sheet, c1, c2, c3));
    writeRounded(sheet, wt, sumOf(sheet, w1, w2, w3));
    writeRounded(sheet, It, sumOf(sheet, I1, I2, I3));
    writeRounded(sheet, w7, sumOf(sheet, w4, w5, w6));
    writeRounded(sheet, Wh, (value(Volt) * value(I)) * (value(t) / Checked{3600}));
    writeRounded(sheet, t4, sumOf(sheet, t1, t2, t3));
    writeRounded(sheet, cd, value(I) / (value(Area) / Checked{100}));
    writeRounded(sheet, cd4, sumOf(sheet, cd1, cd2, cd3));
    // The energy of all deposition currents per gram of the whole deposit. Adding the elements'
    // own energies per gram would count an alloy's weight once per element.
    writeRounded(sheet, Eet, sumOf(sheet, Wh1, Wh2, Wh3) / value(w7));
}

} // namespace

void runCalculate(FieldSheet& sheet) {
    stageA(sheet);
    stageB(sheet);
    stageC(sheet);
    stageD(sheet);
}

} // namespace ionvale
