#include "form/key_decision.h"

#include "sheet/numeric_text.h"

namespace ionvale {

EnterStep enterStep(std::string_view fieldText) {
    if (fieldText.empty())
        return EnterStep::Nothing;
    try {
        return leadingValue(fieldText) != 0 ? EnterStep::MoveOn : EnterStep::StayInField;
    } catch (const Fault&) {
        // 310 digits in a row overflow the leading-number value: the handler ends where it is.
        return EnterStep::Nothing;
    }
}

std::optional<std::string_view> focusOnEnter(std::string_view field, std::string_view fieldText) {
    switch (enterStep(fieldText)) {
    case EnterStep::StayInField:
        return field;
    case EnterStep::MoveOn:
        return enterTargetOf(field);
    case EnterStep::Nothing:
        break;
    }
    return std::nullopt;
}

} // namespace ionvale
