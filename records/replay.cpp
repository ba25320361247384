#include "records/replay.h"

#include "sheet/handlers.h"

#include <algorithm>
#include <array>

namespace ionvale::records {

namespace {

using enum Field;

std::string_view runInput(const Run& run, Field field) {
    for (std::size_t i = 0; i < runInputFields.size(); ++i)
        if (runInputFields[i] == field)
            return run.inputs[i];
    return {};
}

// Longer texts are pasted: typing them key by key would cost a write per key, each as long.
constexpr std::size_t longestTyped = 64;

// Selects the field's text and types the new one over it, a write per key at the end of what the
// field shows, as a person does: the complements of the weight % react to every key, so a text
// typed whole could end otherwise. Where a reaction rewrote the field under the keys, the person
// sees the wrong text and pastes the right one.
void typeInto(FieldSheet& sheet, Field field, std::string_view text) {
    if (sheet.text(field) == text)
        return;
    // Only the fields with a change reaction see the keys; the others end the same either way.
    if (changeReactionOf(field) != nullptr && !text.empty() && text.size() <= longestTyped) {
        sheet.write(field, text.substr(0, 1));
        for (char key : text.substr(1))
            sheet.write(field, sheet.text(field) + key);
    }
    sheet.write(field, text); // Delete, a paste, or the correction
}

void typeRun(FieldSheet& sheet, const Run& run, bool p3BeforeP2) {
    sheet.clear();
    for (std::size_t k = 0; k < run.elements.size(); ++k) {
        const Field picker = elementColumns[k].element;
        const ElementChoice& choice = run.elements[k];
        if (choice.row >= 0)
            sheet.choose(picker, choice.row);
        typeInto(sheet, picker, choice.text);
    }
    const std::string_view valency1 = runInput(run, v1);
    const bool standIn =
        valency1.empty() && (!runInput(run, v2).empty() || !runInput(run, v3).empty());
    typeInto(sheet, v1, standIn ? std::string_view("1") : valency1);
    for (Field field : {v2, v3})
        typeInto(sheet, field, runInput(run, field));
    typeInto(sheet, v1, valency1);
    for (Field field : {W, t, Area, I, Volt})
        typeInto(sheet, field, runInput(run, field));
    const auto order = p3BeforeP2 ? std::array{p1, p3, p2} : std::array{p1, p2, p3};
    for (Field field : order)
        typeInto(sheet, field, runInput(run, field));
}

std::vector<Field> unrestored(const FieldSheet& sheet, const Run& run) {
    std::vector<Field> fields;
    for (std::size_t k = 0; k < run.elements.size(); ++k)
        if (sheet.text(elementColumns[k].element) != run.elements[k].text)
            fields.push_back(elementColumns[k].element);
    for (std::size_t i = 0; i < runInputFields.size(); ++i)
        if (sheet.text(runInputFields[i]) != run.inputs[i])
            fields.push_back(runInputFields[i]);
    return fields;
}

} // namespace

void typeEnteredInputs(FieldSheet& sheet, const Run& run) {
    sheet.clear();
    for (std::size_t k = 0; k < run.elements.size(); ++k)
        if (run.elements[k].row >= 0)
            sheet.choose(elementColumns[k].element, run.elements[k].row);
    for (Field field : {v1, v2, v3, W, t, Area, I, Volt, p1, p2, p3})
        if (const std::string_view text = runInput(run, field); !text.empty())
            typeInto(sheet, field, text);
}

ReplayOutcome replayRun(FieldSheet& sheet, const Run& run) {
    ReplayOutcome outcome;
    typeRun(sheet, run, false);
    outcome.unrestoredInputs = unrestored(sheet, run);
    if (!outcome.unrestoredInputs.empty()) {
        typeRun(sheet, run, true);
        std::vector<Field> second = unrestored(sheet, run);
        if (second.size() > outcome.unrestoredInputs.size()) // keep the closer of the two
            typeRun(sheet, run, false);
        else
            outcome.unrestoredInputs = std::move(second);
    }
    if (holdsCalculatedResults(run)) {
        sheet.calculate();
        outcome.calculated = true;
    }
    if (run.results)
        for (std::size_t i = 0; i < runResultCount; ++i)
            if (sheet.text(runResultFields[i]) != (*run.results)[i])
                outcome.changedResults.push_back(runResultFields[i]);
    return outcome;
}

} // namespace ionvale::records
