// Exact decimal numbers, for the two places where binary doubles would show digits the user never
// typed: reading a number text, and completing the weight percentages to 100.
#pragma once

#include <cstdint>
#include <string>

namespace ionvale {

// value = (negative ? -1 : 1) * digits * 10^exponent, with `digits` a run of decimal digits
// without leading zeros; no digits is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;

    // The shortest decimal that reads back as exactly `value` (a finite double).
    static Decimal shortestOf(double value);

    // The nearest double. Throws Fault (Overflow) beyond the range of a double; a magnitude below
    // the smallest double gives 0.
    double toDouble() const;
};

// The exact sum. Meant for decimals of doubles, whose exponents lie within a few hundred.
Decimal operator+(const Decimal& x, const Decimal& y);
Decimal operator-(const Decimal& x);
inline Decimal operator-(const Decimal& x, const Decimal& y) {
    return x + -y;
}

} // namespace ionvale
