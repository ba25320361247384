#include "window/key_filter.h"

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

std::optional<std::string_view> enterTargetOf(Field field) {
    for (const EnterTarget& entry : enterTargets)
        if (entry.field == field)
            return entry.target;
    return std::nullopt;
}

} // namespace ionvale
