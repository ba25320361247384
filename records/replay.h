// Replaying a run through the sheet as a person would, so that every reaction and the Calculate
// command run as they do at the window:
//   1. Clear;
//   2. for Element1, Element2, Element3: choose the run's row (when it has one), then type the
//      picker's text where it differs from the row's name;
//   3. type v1, v2, v3 (while v1 is to stay empty but v2 or v3 is not, a valency of 1 stands in
//      v1 until they are typed, since an empty v1 empties them), then W, t, Area, I, Volt;
//   4. type p1, p2, p3; where the complements then leave p2 or p3 other than the run's, the run
//      was typed p3 last, and steps 1 to 4 run again with p1, p3, p2;
//   5. when the run holds results of Calculate, click Calculate.
// Each text is typed over the field's, a write per key at the end of the field's text; a text
// of more than 64 characters is pasted whole, and so is one that a reaction garbled as it was
// typed.
#pragma once

#include "records/run.h"

#include <vector>

namespace ionvale::records {

struct ReplayOutcome {
    bool calculated = false;
    std::vector<Field> unrestoredInputs; // inputs whose text differs from the run's after step 4
    std::vector<Field> changedResults;   // results that now differ from the run's
};

// Throws std::out_of_range for an element row outside the table.
ReplayOutcome replayRun(FieldSheet& sheet, const Run& run);

// Steps 1 to 3 and p1, p2, p3 for a run whose empty texts are inputs never typed, as a row of a
// batch has them: Clear, choose the elements, then type each input that is not empty.
void typeEnteredInputs(FieldSheet& sheet, const Run& run);

} // namespace ionvale::records
