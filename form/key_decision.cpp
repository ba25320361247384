#include "form/key_decision.h"

#include "sheet/numeric_text.h"

namespace ionvale {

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
