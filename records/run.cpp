/*
 * Copies the sheet's shown texts into a Run by walking fixed field lists, so text i belongs to
 * field i of runInputFields or runResultFields. captureRun leaves the labels empty, as it reads
 * nothing but the sheet.
 */
#include "records/run.h"

#include <algorithm>

namespace ionvale::records {

// runResultCount must equal the number of Output fields in the catalogue: at() throws on one more,
// during static initialisation, and one fewer would leave a default Field in the last place.
const std::array<Field, runResultCount> runResultFields = [] {
    std::array<Field, runResultCount> fields{};
    std::size_t next = 0;
    for (const FieldInfo& info : fieldCatalogue)
        if (info.kind == FieldKind::Output)
            fields.at(next++) = info.field;
    return fields;
}();

Run captureRun(const FieldSheet& sheet) {
    Run run;
    for (std::size_t k = 0; k < run.elements.size(); ++k) {
        const Field picker = elementColumns[k].element;
        run.elements[k] = {sheet.listIndex(picker), sheet.text(picker)};
    }
    for (std::size_t i = 0; i < runInputFields.size(); ++i)
        run.inputs[i] = sheet.text(runInputFields[i]);
    std::array<std::string, runResultCount> results;
    for (std::size_t i = 0; i < runResultCount; ++i)
        results[i] = sheet.text(runResultFields[i]);
    if (std::any_of(results.begin(), results.end(), [](const auto& text) { return !text.empty(); }))
        run.results = std::move(results);
    return run;
}

bool holdsCalculatedResults(const Run& run) {
    if (!run.results)
        return false;
    // A run with only cd filled has results but gives false; one more non-empty text gives true.
    for (std::size_t i = 0; i < runResultCount; ++i)
        if (runResultFields[i] != Field::cd && !(*run.results)[i].empty())
            return true;
    return false;
}

} // namespace ionvale::records
