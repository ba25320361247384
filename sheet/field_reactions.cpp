// The change reactions: the weight percentages complete each other to 100, the valencies of
// elements 2 and 3 wait for the valency of element 1, and the applied current density follows
// the current and the area.
#include "sheet/decimal.h"
#include "sheet/field_values.h"
#include "sheet/handlers.h"
#include "sheet/units.h"

namespace ionvale {

namespace {

using enum Field;

// 100 - (x + y) for the percentages as displayed. The difference is taken in exact decimals of the
// shortest texts of x and y: in binary, 100 - (87 + 4.1) comes out as 8.90000000000001, and
// writing that back would rewrite what the user typed.
void writeComplement(FieldSheet& sheet, Field target, Field x, Field y) {
    static const Decimal whole = Decimal::shortestOf(units::wholeDeposit.value);
    const Decimal sum =
        Decimal::shortestOf(valueOf(sheet, x).value) + Decimal::shortestOf(valueOf(sheet, y).value);
    const Decimal complement = whole - sum;
    sheet.write(target, numberText(complement.toDouble()));
}

// Without a percentage for element 1 there is nothing to complete, and the other two go.
void emptyP2AndP3(FieldSheet& sheet) {
    sheet.write(p2, "");
    sheet.write(p3, "");
}

void p1Changed(FieldSheet& sheet) {
    if (isEmpty(sheet, p1)) {
        emptyP2AndP3(sheet);
        return;
    }
    writeComplement(sheet, p2, p3, p1);
    writeComplement(sheet, p3, p2, p1); // reads p2 again, after everything the write above set off
}

void p2Changed(FieldSheet& sheet) {
    if (isEmpty(sheet, p1))
        emptyP2AndP3(sheet);
    else
        writeComplement(sheet, p3, p2, p1);
}

void p3Changed(FieldSheet& sheet) {
    if (isEmpty(sheet, p1))
        emptyP2AndP3(sheet);
    else
        writeComplement(sheet, p2, p3, p1);
}

void valencyChanged(FieldSheet& sheet) {
    if (!isEmpty(sheet, v1))
        return;
    sheet.write(v2, "");
    sheet.write(v3, "");
}

void appliedCurrentChanged(FieldSheet& sheet) {
    writeRounded(sheet, cd, appliedCurrentDensity(sheet));
}

struct ReactionOf {
    Field field;
    Reaction reaction;
};

constexpr ReactionOf changeReactions[] = {
    {p1, p1Changed},
    {p2, p2Changed},
    {p3, p3Changed},
    {v2, valencyChanged},
    {v3, valencyChanged},
    {Area, appliedCurrentChanged},
    {I, appliedCurrentChanged},
};

} // namespace

// The current is read first, then the area.
Checked appliedCurrentDensity(const FieldSheet& sheet) {
    const Checked current = valueOf(sheet, Field::I);
    const Checked area = valueOf(sheet, Field::Area);
    return current / (area / units::cm2PerDm2);
}

Reaction changeReactionOf(Field field) {
    for (const ReactionOf& entry : changeReactions)
        if (entry.field == field)
            return entry.reaction;
    return nullptr;
}

} // namespace ionvale
