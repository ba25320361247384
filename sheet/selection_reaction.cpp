#include "sheet/handlers.h"

namespace ionvale {

// A row chosen among the names selects the same row among the atomic weights and the densities,
// whose texts then become the element's numbers. The row is read afresh before each copy.
void runSelectionReaction(FieldSheet& sheet, const ColumnFields& column) {
    sheet.select(column.atomicWeight, sheet.listIndex(column.element));
    sheet.select(column.density, sheet.listIndex(column.element));
}

} // namespace ionvale
