// The worksheet: every field's text by name, the element pickers, the change reactions, and the
// Calculate and Clear commands. It knows no window; the window binds its controls to it through
// the change observer and supplies the message hook.
#pragma once

#include "sheet/fault.h"
#include "sheet/fields.h"

#include "program_settings.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ionvale {

// The title of the window and of its message boxes.
inline constexpr std::string_view programTitle = settings::name;

class FieldSheet {
public:
    FieldSheet(); // the start-up state: every text empty but Element2 (one blank), no row selected

    // By name, as the window and outside callers know the fields. An unknown name, or a picker
    // call on a field that is not a picker, throws std::out_of_range.
    const std::string& text(std::string_view name) const;
    void write(std::string_view name, std::string_view text); // a keystroke is one write
    const std::vector<std::string>& rows(std::string_view picker) const;
    int listIndex(std::string_view picker) const; // -1 for no row

    // The user's choice of row (-1 .. 110) in a picker: selects it, then runs the picker's
    // selection reaction (Element1..3 only). Another row number throws std::out_of_range.
    void choose(std::string_view picker, int row);

    // The "Calculate" button; the kind of the fault that ended it, or nothing where it ran to its
    // end (a missing input is no fault: it shows its message and Calculate goes on).
    std::optional<Fault::Kind> calculate();
    void clear(); // the "Clear" button

    using MessageHook = std::function<void(const std::string& text, const std::string& title)>;
    void setMessageHook(MessageHook hook); // calculate() calls it for each modal message

    // Called after every change of a field's text or of a picker's selected row.
    using ChangeObserver = std::function<void(Field field)>;
    void setChangeObserver(ChangeObserver observer);

    // By field, as the commands and reactions work.
    const std::string& text(Field field) const { return texts_[indexOf(field)]; }
    void write(Field field, std::string_view text);
    const std::vector<std::string>& rows(Field picker) const;
    int listIndex(Field picker) const;
    void choose(Field picker, int row);
    // Sets the selected row as the program does: the text becomes the row's string, or empty
    // for -1. Runs no reaction.
    void select(Field picker, int row);
    void showMessage(std::string_view text) const;

private:
    void notify(Field field) const;

    std::array<std::string, fieldCount> texts_;
    std::array<int, fieldCount> listIndices_;
    int reactionDepth_ = 0;
    MessageHook messageHook_;
    ChangeObserver changeObserver_;
};

} // namespace ionvale
