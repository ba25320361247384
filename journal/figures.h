// Numbers as the journal's texts show them, with '.' as the point whatever the locale.
#pragma once

#include <string>

namespace ionvale::journal {

// Six significant digits, no exponent, no trailing zeros: 0.5, 2, 1234.57.
std::string significant(double value, int digits = 6);

// A·h in the threshold's note: whole, with ',' between thousands from 100 up ("1,042"); below,
// to two decimals at most ("12.5").
std::string ampHoursText(double value);

// "3 Dec" from "2026-12-03T14:02:00", with the year where it is not `currentYear` ("3 Dec 2025").
std::string shortDay(const std::string& date, int currentYear);

} // namespace ionvale::journal
