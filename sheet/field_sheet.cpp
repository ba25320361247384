/*
 * A write stores the text, notifies the observer and then runs the field's change reaction, which
 * may write further fields before the outer write returns. Calls by name forward to the overloads
 * by Field. A picker keeps a row number beside its text: selecting sets both, while a plain write
 * alters the text alone. Faults stop at the handler they arose in, whereas std::out_of_range
 * passes on to the caller.
 */
#include "sheet/field_sheet.h"

#include "sheet/element_table.h"
#include "sheet/fault_abort.h"
#include "sheet/handlers.h"

#include <stdexcept>

namespace ionvale {

namespace {

// Reactions that write fields with reactions of their own nest inside each other. Ordinary chains
// of the weight percentages end within a few levels; the bound keeps any input from exhausting the
// stack.
constexpr int maxReactionDepth = 64;

Field fieldByName(std::string_view name) {
    if (const auto field = fieldNamed(name))
        return *field;
    throw std::out_of_range("no field named '" + std::string(name) + "'");
}

void requirePicker(Field field) {
    if (!isPicker(infoOf(field).kind))
        throw std::out_of_range("'" + std::string(nameOf(field)) + "' is not a picker");
}

// The rows of the nine pickers: one column of the element table each, built once.
struct PickerRows {
    std::vector<std::string> names, atomicWeights, densities;

    // A row number means the same element in all three lists, so an element without a density
    // still gets its row, with an empty text.
    PickerRows() {
        for (const Element& element : elementTable) {
            names.emplace_back(element.name);
            atomicWeights.emplace_back(element.atomicWeight);
            densities.emplace_back(element.density);
        }
    }
};

const PickerRows& pickerRows() {
    static const PickerRows rows;
    return rows;
}

// Gives nullptr for the six hidden pickers, so choosing a row in them runs no reaction.
const ColumnFields* columnOfElementPicker(Field picker) {
    for (const ColumnFields& column : elementColumns)
        if (column.element == picker)
            return &column;
    return nullptr;
}

} // namespace

FieldSheet::FieldSheet() {
    listIndices_.fill(-1);
    texts_[indexOf(Field::Element2)].assign(1, ' '); // the one blank the window has always shown
}

const std::string& FieldSheet::text(std::string_view name) const {
    return text(fieldByName(name));
}

void FieldSheet::write(std::string_view name, std::string_view text) {
    write(fieldByName(name), text);
}

const std::vector<std::string>& FieldSheet::rows(std::string_view picker) const {
    return rows(fieldByName(picker));
}

int FieldSheet::listIndex(std::string_view picker) const {
    return listIndex(fieldByName(picker));
}

void FieldSheet::choose(std::string_view picker, int row) {
    choose(fieldByName(picker), row);
}

void FieldSheet::choose(Field picker, int row) {
    // Stands outside the fault abort: a bad row number reaches the caller before any reaction
    // runs.
    select(picker, row);
    if (const ColumnFields* column = columnOfElementPicker(picker))
        underFaultAbort([&] { runSelectionReaction(*this, *column); });
}

std::optional<Fault::Kind> FieldSheet::calculate() {
    return underFaultAbort([&] { runCalculate(*this); });
}

void FieldSheet::clear() {
    underFaultAbort([&] { runClear(*this); });
}

void FieldSheet::setMessageHook(MessageHook hook) {
    messageHook_ = std::move(hook);
}

void FieldSheet::setChangeObserver(ChangeObserver observer) {
    changeObserver_ = std::move(observer);
}

void FieldSheet::write(Field field, std::string_view text) {
    std::string& stored = texts_[indexOf(field)];
    if (stored == text)
        return; // an unchanged text runs nothing: this is what ends the chains of reactions
    // Must precede the reaction, which reads the new text back. With p1 at 60, writing 30 to p2
    // sets p3 to 10; p3's reaction then writes 30 to p2, which already holds it, and the chain
    // stops.
    stored.assign(text);
    notify(field);

    const Reaction reaction = changeReactionOf(field);
    if (!reaction)
        return;
    struct DepthGuard {
        int& depth;
        explicit DepthGuard(int& d) : depth(++d) {}
        ~DepthGuard() { --depth; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
    } guard(reactionDepth_);
    // The guard has already counted this level, so the 65th nested reaction throws, though its
    // field keeps the new text. The fault ends here, and the handler whose write set it off goes
    // on.
    underFaultAbort([&] {
        if (reactionDepth_ > maxReactionDepth)
            throw Fault(Fault::Kind::TooDeep);
        reaction(*this);
    });
}

const std::vector<std::string>& FieldSheet::rows(Field picker) const {
    requirePicker(picker);
    const PickerRows& rows = pickerRows();
    switch (picker) {
    case Field::Element1:
    case Field::Element2:
    case Field::Element3:
        return rows.names;
    case Field::Combo1:
    case Field::Combo2:
    case Field::Combo3:
        return rows.atomicWeights;
    // Leaves Combo4 to Combo6, as requirePicker has turned away every field that is not a picker.
    default:
        return rows.densities;
    }
}

int FieldSheet::listIndex(Field picker) const {
    requirePicker(picker);
    return listIndices_[indexOf(picker)];
}

void FieldSheet::select(Field picker, int row) {
    const std::vector<std::string>& pickerRows = rows(picker);
    if (row < -1 || row >= static_cast<int>(pickerRows.size()))
        throw std::out_of_range("no row " + std::to_string(row) + " in '" +
                                std::string(nameOf(picker)) + "'");
    int& selected = listIndices_[indexOf(picker)];
    std::string& stored = texts_[indexOf(picker)];
    const std::string_view rowText =
        row < 0 ? std::string_view() : std::string_view(pickerRows[static_cast<std::size_t>(row)]);
    // Both are compared: typing changes the text but not the row, and a row without a density has
    // the same empty text as no row.
    if (selected == row && stored == rowText)
        return;
    selected = row;
    stored.assign(rowText);
    notify(picker); // pickers have no change reaction
}

void FieldSheet::showMessage(std::string_view text) const {
    // Without a hook the message is dropped and the caller goes on.
    if (messageHook_)
        messageHook_(std::string(text), std::string(programTitle));
}

void FieldSheet::notify(Field field) const {
    if (changeObserver_)
        changeObserver_(field);
}

} // namespace ionvale
