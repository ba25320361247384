#include "form/key_decision.h"

#include "sheet/numeric_text.h"

namespace ionvale {

std::string typedThroughFilter(std::string_view keys) {
    std::string shown;
    const auto type = [&shown](char16_t code) {
        const char16_t filtered = filterKey(code);
        if (filtered == backspaceCode) {
            if (!shown.empty())
                shown.pop_back(); // only admitted characters, one byte each, are ever shown
        } else if (filtered != enterCode) {
            shown.push_back(static_cast<char>(filtered));
        }
    };
    for (const char byte : keys) {
        const auto unit = static_cast<unsigned char>(byte);
        if (unit < 0x80)
            type(unit);
        else if (unit >= 0xF0)
            type(0xD800), type(0xDC00); // a surrogate pair: two refused codes
        else if (unit >= 0xC0)
            type(0xFFFD); // the lead of a character in the Basic Multilingual Plane
        // a continuation byte belongs to the character its lead typed
    }
    return shown;
}

EnterStep enterStep(std::string_view fieldText) {
    if (fieldText.empty())
        return EnterStep::FocusUnchanged;
    try {
        return leadingValue(fieldText) != 0 ? EnterStep::FocusTarget : EnterStep::FocusField;
    } catch (const Fault&) {
        // 310 digits in a row overflow the leading-number value: the handler ends where it is.
        return EnterStep::FocusUnchanged;
    }
}

std::optional<Control> focusOnEnter(const ControlRow& input, std::string_view fieldText) {
    switch (enterStep(fieldText)) {
    case EnterStep::FocusField:
        return input.control;
    case EnterStep::FocusTarget:
        return input.enterTarget;
    case EnterStep::FocusUnchanged:
        break;
    }
    return std::nullopt;
}

} // namespace ionvale
