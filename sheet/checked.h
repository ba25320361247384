// Arithmetic that faults where IEEE arithmetic would quietly give an infinity or a NaN, so that the
// formulas of the calculation read as written and every fault ends its handler.
#pragma once

#include "sheet/fault.h"

#include <cmath>

namespace ionvale {

// A finite double. Every operation on two of them is finite again, or throws Fault.
struct Checked {
    double value;
};

namespace checked_detail {
inline Checked finite(double result) {
    // The operands are finite, so a non-finite result can only be an overflow.
    if (!std::isfinite(result))
        throw Fault(Fault::Kind::Overflow);
    return {result};
}
} // namespace checked_detail

inline Checked operator+(Checked a, Checked b) {
    return checked_detail::finite(a.value + b.value);
}
inline Checked operator-(Checked a, Checked b) {
    return checked_detail::finite(a.value - b.value);
}
inline Checked operator*(Checked a, Checked b) {
    return checked_detail::finite(a.value * b.value);
}
inline Checked operator/(Checked a, Checked b) {
    if (b.value == 0)
        throw Fault(a.value == 0 ? Fault::Kind::InvalidOperation : Fault::Kind::DivisionByZero);
    return checked_detail::finite(a.value / b.value);
}

} // namespace ionvale
