/*
 * Writes figures and times as text, and lets exactFigureText() parse its own output to learn
 * whether six digits were enough.
 */
#include "plan/figures.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace ionvale::plan {

std::string figureText(double value) {
    // Six digits with sign, point and exponent take at most 13 characters, as in "-1.23457e-308".
    char text[32];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    if (error != std::errc())
        return "?";
    return std::string(text, end);
}

std::optional<std::string> exactFigureText(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const std::string text = figureText(value);
    double back = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
    if (error != std::errc() || end != text.data() + text.size() || back != value)
        return std::nullopt;
    return text;
}

std::optional<std::string> clockText(double seconds) {
    // Written as a negation so that NaN, which fails each comparison, is refused too.
    if (!(seconds >= 0) || seconds >= 1e15)
        return std::nullopt;
    // Rounded before it is split: 59.6 s becomes 60 and reads "0:01:00", where rounding the
    // seconds alone would give "0:00:60".
    const auto whole = static_cast<std::int64_t>(std::llround(seconds));
    const std::int64_t hours = whole / 3600;
    const int minutes = static_cast<int>(whole / 60 % 60);
    const int rest = static_cast<int>(whole % 60);
    const auto twoDigits = [](int n) {
        return std::string{char('0' + n / 10), char('0' + n % 10)};
    };
    return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(rest);
}

} // namespace ionvale::plan
