// What the eleven input fields do with a typed character before they take it, as one decision: the
// code the field goes on to receive, and the control that takes the focus first. The key filter
// admits the characters of a decimal number, Backspace and Enter, and turns every other character
// into a Backspace: a refused key is never dropped, it deletes. Enter on a field that holds a
// non-zero number moves the focus on to the next input of the data-entry order.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace ionvale {

inline constexpr char16_t backspaceCode = 8;
inline constexpr char16_t enterCode = 13;

// The code the field goes on to receive. The filter judges single characters, not the number they
// form: a second '.' or a '-' after digits passes.
constexpr char16_t filterKey(char16_t code) {
    const bool admitted = code == backspaceCode || code == enterCode || code == u'-' ||
                          code == u'.' || (code >= u'0' && code <= u'9');
    return admitted ? code : backspaceCode;
}

enum class EnterStep {
    Nothing,     // the field is empty, or its number is beyond the range of a double
    StayInField, // the field's number is 0 (or the text holds none): the focus stays
    MoveOn,      // a non-zero number, negative ones included: on to the field's target
};

// What Enter does on a field holding this text.
EnterStep enterStep(std::string_view fieldText);

struct EnterTarget {
    std::string_view field;  // an input field
    std::string_view target; // a control: an input, an element picker or the Calculate button
};

// No Enter leads to v1, Element1, v2 or v3: from a picker the user goes on with Tab or the mouse.
inline constexpr std::array<EnterTarget, 11> enterTargets{{
    {"v1", "p1"},
    {"p1", "Element2"},
    {"v2", "p2"},
    {"p2", "Element3"},
    {"v3", "p3"},
    {"p3", "W"},
    {"W", "t"},
    {"t", "Area"},
    {"Area", "I"},
    {"I", "Volt"},
    {"Volt", "Command1"},
}};

// The target of an input field; nothing for any other control.
constexpr std::optional<std::string_view> enterTargetOf(std::string_view field) {
    for (const EnterTarget& entry : enterTargets)
        if (entry.field == field)
            return entry.target;
    return std::nullopt;
}

struct KeyDecision {
    char16_t code;                         // what the field receives, after the focus has moved
    std::optional<std::string_view> focus; // the control that takes the focus first, if any
};

// Where Enter on the input field `field`, which holds `fieldText`, puts the focus, if anywhere.
std::optional<std::string_view> focusOnEnter(std::string_view field, std::string_view fieldText);

// The character `typed` into the input field `field`. `fieldText()` gives the text the field holds
// before it; only Enter asks for it, so that no other keystroke copies the field's text.
template <class FieldText>
KeyDecision decideKey(std::string_view field, const FieldText& fieldText, char16_t typed) {
    const char16_t code = filterKey(typed);
    if (code != enterCode)
        return {code, std::nullopt};
    return {code, focusOnEnter(field, fieldText())};
}

} // namespace ionvale
