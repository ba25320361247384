// The handlers that operate on the sheet, each in a file of its own: the two commands, the change
// reactions, the selection reaction and the element pass they share. FieldSheet runs each under
// its fault abort; inside, a Fault ends the handler.
#pragma once

#include "sheet/checked.h"
#include "sheet/field_sheet.h"

namespace ionvale {

// The "Calculate" and "Clear" buttons (calculate_command.cpp, clear_command.cpp).
void runCalculate(FieldSheet& sheet);
void runClear(FieldSheet& sheet);

// What follows the write of a field (field_reactions.cpp); nullptr for a field without a reaction.
using Reaction = void (*)(FieldSheet&);
Reaction changeReactionOf(Field field);

// What follows the user's choice of an element (selection_reaction.cpp).
void runSelectionReaction(FieldSheet& sheet, const ColumnFields& column);

// The results of column k from its element and the deposit data (element_pass.cpp).
void runElementPass(FieldSheet& sheet, const ColumnFields& k);

// I / (Area / 100): the applied current density that the current and the area reactions show and
// the totals write again.
Checked appliedCurrentDensity(const FieldSheet& sheet);

} // namespace ionvale
