// The handlers that operate on the sheet, each in a file of its own. FieldSheet runs them under
// their fault abort; inside, a Fault ends the handler.
#pragma once

#include "sheet/checked.h"
#include "sheet/field_sheet.h"

namespace ionvale {

// Operands are read afresh from the field texts, so every step sees the values as displayed.
inline Checked valueOf(const FieldSheet& sheet, Field field) {
    return {leadingValue(sheet.text(field))};
}
inline bool isEmpty(const FieldSheet& sheet, Field field) {
    return sheet.text(field).empty();
}
inline bool readsAsZero(const FieldSheet& sheet, Field field) {
    return leadingValue(sheet.text(field)) == 0;
}
inline void writeNumber(FieldSheet& sheet, Field field, Checked number) {
    sheet.write(field, numberText(number.value));
}
// Results are shown to 6 decimals.
inline void writeRounded(FieldSheet& sheet, Field field, Checked number) {
    sheet.write(field, numberText(round6(number.value)));
}

using Reaction = void (*)(FieldSheet&);
Reaction changeReactionOf(Field field); // nullptr for a field without one

// I / (Area / 100): the applied current density that the current and the area reactions show and
// the totals write again.
Checked appliedCurrentDensity(const FieldSheet& sheet);

void runSelectionReaction(FieldSheet& sheet, const ColumnFields& column);
void runElementPass(FieldSheet& sheet, const ColumnFields& column);
void runCalculate(FieldSheet& sheet);
void runClear(FieldSheet& sheet);

} // namespace ionvale
