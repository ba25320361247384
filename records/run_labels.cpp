/*
 * Matches label names and brings dates to one fixed-width form. normalDate reads digits at fixed
 * positions and checks separators and ranges before it formats anything. As every part is padded
 * with zeros and runs from year to second, comparing two results as texts also compares them in
 * time.
 */
#include "records/run_labels.h"

#include <cctype>
#include <cstdio>

namespace ionvale::records {
namespace {

// The casts are needed because tolower is undefined for a negative char, as bytes above 0x7F can
// be.
bool sameInAnyCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The digits at [at, at + count) as a number; none where one is not a digit.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    // Text that is too short gives none, so a caller may ask for any position without checking the
    // length.
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// month must be 1 to 12, or at() throws. 2000 is a leap year, while 2100 is not: it divides by 100
// but not by 400.
int daysIn(int year, int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days.at(static_cast<std::size_t>(month - 1));
}

} // namespace

std::optional<LabelName> labelNamed(std::string_view name) {
    for (const LabelName& label : labelNames)
        if (sameInAnyCase(label.name, name))
            return label;
    return std::nullopt;
}

std::optional<std::string> normalDate(std::string_view text) {
    // YYYY-MM-DD, then optionally [T ]HH:MM, then optionally :SS
    if (text.size() != 10 && text.size() != 16 && text.size() != 19)
        return std::nullopt;
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    if (!year || !month || !day || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // The month is tested before daysIn is called, which needs a valid one.
    if (*month < 1 || *month > 12 || *day < 1 || *day > daysIn(*year, *month))
        return std::nullopt;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (text.size() > 10) {
        const auto h = digitsAt(text, 11, 2);
        const auto m = digitsAt(text, 14, 2);
        if ((text[10] != 'T' && text[10] != ' ') || text[13] != ':' || !h || !m || *h > 23 ||
            *m > 59)
            return std::nullopt;
        hour = *h;
        minute = *m;
    }
    if (text.size() == 19) {
        const auto s = digitsAt(text, 17, 2);
        if (text[16] != ':' || !s || *s > 59)
            return std::nullopt;
        second = *s;
    }
    char normal[32];
    std::snprintf(normal, sizeof normal, "%04d-%02d-%02dT%02d:%02d:%02d", *year, *month, *day, hour,
                  minute, second);
    return std::string(normal);
}

} // namespace ionvale::records
