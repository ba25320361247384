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

KeyDecision decideKey(std::string_view field, std::string_view fieldText, char16_t typed) {
    const char16_t code = filterKey(typed);
    if (code != enterCode)
        return {code, std::nullopt};
    switch (enterStep(fieldText)) {
    case EnterStep::StayInField:
        return {code, field};
    case EnterStep::MoveOn:
        return {code, enterTargetOf(field)};
    case EnterStep::Nothing:
        break;
    }
    return {code, std::nullopt};
}

} // namespace ionvale
