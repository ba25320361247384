// What the eleven input fields do with a typed character before they take it. The key filter
// admits the characters of a decimal number, Backspace and Enter, and turns every other character
// into a Backspace: a refused key is never dropped, it deletes. Enter on a field that holds a
// non-zero number moves the focus on to the field's Enter target, before the field takes the key.
#pragma once

#include "form/controls.h"

#include <optional>
#include <string>
#include <string_view>

namespace ionvale {

inline constexpr char16_t backspaceCode = 8;
inline constexpr char16_t enterCode = 13;
inline constexpr char16_t escapeCode = 27; // refused as any other character

// The code the field goes on to receive. The filter judges single characters, not the number they
// form: a second '.' or a '-' after digits passes.
constexpr char16_t filterKey(char16_t code) {
    const bool admitted = code == backspaceCode || code == enterCode || code == u'-' ||
                          code == u'.' || (code >= u'0' && code <= u'9');
    return admitted ? code : backspaceCode;
}

// The text that an empty field shows after the characters of `keys` (UTF-8) are typed into it one
// by one at its end, each through filterKey: an admitted character is added, a refused one deletes
// the character before it, Enter adds nothing. A character beyond the Basic Multilingual Plane
// arrives as two codes, so it deletes two.
std::string typedThroughFilter(std::string_view keys);

enum class EnterStep {
    FocusUnchanged, // the field is empty, or its number is beyond the range of a double
    FocusField,     // the field's number is 0 (or the text holds none): the field takes it again
    FocusTarget,    // a non-zero number, negative ones included: on to the field's Enter target
};

// What Enter does on a field holding this text.
EnterStep enterStep(std::string_view fieldText);

// The control that Enter on the input of this row, which holds `fieldText`, gives the focus to.
std::optional<Control> focusOnEnter(const ControlRow& input, std::string_view fieldText);

} // namespace ionvale
