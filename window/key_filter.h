// What the eleven input fields do with a typed character before they take it. The key filter
// admits the characters of a decimal number, Backspace and Enter, and turns every other character
// into a Backspace: a refused key is never dropped, it deletes. Enter on a field that holds a
// non-zero number moves the focus on to the next input of the data-entry order.
#pragma once

#include "sheet/fields.h"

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
    Field field;
    std::string_view target; // a control: an input, an element picker or the Calculate button
};

// No Enter leads to v1, Element1, v2 or v3: from a picker the user goes on with Tab or the mouse.
inline constexpr std::array<EnterTarget, 11> enterTargets{{
    {Field::v1, "p1"},
    {Field::p1, "Element2"},
    {Field::v2, "p2"},
    {Field::p2, "Element3"},
    {Field::v3, "p3"},
    {Field::p3, "W"},
    {Field::W, "t"},
    {Field::t, "Area"},
    {Field::Area, "I"},
    {Field::I, "Volt"},
    {Field::Volt, "Command1"},
}};

// The target of an input field; nothing for any other field.
std::optional<std::string_view> enterTargetOf(Field field);

} // namespace ionvale
