/*
 * Turns numbers and stored dates into the short texts shown to the plater. Numbers go through one
 * fixed-point formatter once the number of decimals is chosen from the value's size; a number that
 * is not finite gives an empty text. Dates are cut up by position after they have passed the check
 * for a valid date.
 */
#include "journal/figures.h"

#include "records/run_labels.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace ionvale::journal {
namespace {

// std::to_chars, not printf: printf writes the C locale's decimal point, a ',' in a German one.
std::string fixed(double value, int decimals) {
    std::array<char, 400> buffer{}; // a double's every whole digit and 30 decimals fit
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc())
        return {};
    std::string text(buffer.data(), end);
    // Zeros are cut only behind a point: 12.50 becomes 12.5, while 100 written without decimals
    // keeps its zeros.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    return text;
}

} // namespace

std::string significant(double value, int digits) {
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return "0";
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // 1234.567 has magnitude 3, so six digits leave 2 decimals: 1234.57. From magnitude 5 up no
    // decimals are left and the whole part is written in full.
    const int decimals = std::max(0, digits - 1 - magnitude);
    return fixed(value, std::min(decimals, 30));
}

std::string ampHoursText(double value) {
    if (!std::isfinite(value))
        return {};
    if (std::fabs(value) < 100)
        return fixed(value, 2);
    std::string whole = fixed(std::round(value), 0);
    const std::size_t digitsStart = whole.front() == '-' ? 1 : 0;
    // Commas go in from the right, so that the positions still to come do not shift: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (std::size_t at = whole.size(); at > digitsStart + 3; at -= 3)
        whole.insert(at - 3, ",");
    return whole;
}

std::string shortDay(const std::string& date, int currentYear) {
    static constexpr std::array<const char*, 12> months = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!records::normalDate(date.substr(0, 19)))
        return date;
    const int year = std::stoi(date.substr(0, 4));
    const int month = std::stoi(date.substr(5, 2));
    const int day = std::stoi(date.substr(8, 2));
    std::string text = std::to_string(day) + " " + months.at(static_cast<std::size_t>(month - 1));
    if (year != currentYear)
        text += " " + std::to_string(year);
    return text;
}

} // namespace ionvale::journal
