/*
 * Maps each fault kind to a string literal, so the returned pointer stays valid even after the
 * fault itself is gone.
 */
#include "sheet/fault.h"

namespace ionvale {

const char* Fault::what() const noexcept {
    switch (kind) {
    case Kind::DivisionByZero:
        return "division by zero";
    case Kind::InvalidOperation:
        return "invalid operation";
    case Kind::Overflow:
        return "overflow";
    case Kind::NotANumber:
        return "not a number";
    case Kind::TooDeep:
        return "change reactions nested too deeply";
    }
    return "fault";
}

} // namespace ionvale
