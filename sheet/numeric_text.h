// The only ways in which texts become numbers and numbers become texts. Every calculation reads
// its operands from field texts and writes its results back as texts, so these four conversions
// decide what the user sees. None of them consults the C or C++ locale: the decimal point is
// always '.'.
#pragma once

#include "sheet/fault.h"

#include <string>
#include <string_view>

namespace ionvale {

// The number that a text begins with. Blanks, tabs and line feeds are skipped wherever they stand;
// then an optional sign, digits with at most one '.', and an optional exponent ('E', 'e', 'D' or
// 'd', optional sign, digits). Reading stops at the first character that cannot continue the
// number; a text with no digits there reads as 0. Throws Fault (Overflow) when the number is beyond
// the range of a double; a number too small to represent reads as 0.
double leadingValue(std::string_view text);

// The value of a text that is, apart from surrounding blanks, exactly one number in the form above.
// Throws Fault (NotANumber) for anything else, and Fault (Overflow) beyond the range of a double.
double strictValue(std::string_view text);

// The shortest text that shows the value to at most 15 significant digits: '-' for negatives, '.'
// as the point, '0' before the point below 1, no trailing zeros, no point for whole values, and an
// exponent form ('1E+15', '1.5E-07') from 1E+15 upwards and below 1E-04. Negative zero is '0'.
// leadingValue() and strictValue() read every text it gives back. Throws Fault (Overflow) for an
// infinite or not-a-number value, which no checked calculation produces.
std::string numberText(double value);

// The value rounded to 6 decimal places, exact halves to the even neighbour.
double round6(double value);

} // namespace ionvale
