// The fields as the handlers read and write them: as numbers, read afresh from the field texts, so
// that every step sees the values as displayed.
#pragma once

#include "sheet/checked.h"
#include "sheet/field_sheet.h"
#include "sheet/numeric_text.h"

namespace ionvale {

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

} // namespace ionvale
