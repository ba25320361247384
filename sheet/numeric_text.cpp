#include "sheet/numeric_text.h"

#include "sheet/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ionvale {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isExponentLetter(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}
// Exactly these are skipped, not every isspace() character: a carriage return or a form feed
// ends a number like any other letter.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Reads a number from `text` at `pos`: sign, digits with at most one point, exponent. With
// `skipBlanks`, blanks are passed over wherever they stand. Stops before the first character that
// cannot continue the number, leaving `pos` there; an exponent letter not followed by digits is not
// part of the number.
struct NumberScanner {
    std::string_view text;
    bool skipBlanks;
    std::size_t pos = 0;

    int peek() {
        if (skipBlanks)
            while (pos < text.size() && isBlank(text[pos]))
                ++pos;
        return pos < text.size() ? static_cast<unsigned char>(text[pos]) : -1;
    }

    bool scan(Decimal& number) {
        number = Decimal{};
        if (int c = peek(); c == '+' || c == '-') {
            number.negative = c == '-';
            ++pos;
        }
        bool sawDigit = false;
        bool sawPoint = false;
        for (int c = peek();; c = peek()) {
            if (c >= '0' && c <= '9') {
                sawDigit = true;
                if (!number.digits.empty() || c != '0')
                    number.digits.push_back(static_cast<char>(c));
                if (sawPoint)
                    --number.exponent;
            } else if (c == '.' && !sawPoint) {
                sawPoint = true;
            } else {
                break;
            }
            ++pos;
        }
        if (!sawDigit)
            return false;

        const std::size_t beforeExponent = pos;
        if (int c = peek(); c >= 0 && isExponentLetter(static_cast<char>(c))) {
            ++pos;
            bool negativeExponent = false;
            if (int s = peek(); s == '+' || s == '-') {
                negativeExponent = s == '-';
                ++pos;
            }
            if (int d = peek(); d >= 0 && isDigit(static_cast<char>(d))) {
                // Saturates far beyond any double's range, so that a 400-digit exponent neither
                // overflows the counter nor changes whether the number over- or underflows.
                constexpr std::int64_t saturated = std::int64_t{1} << 50;
                std::int64_t exponent = 0;
                for (int e = peek(); e >= 0 && isDigit(static_cast<char>(e)); e = peek()) {
                    exponent = std::min(saturated, exponent * 10 + (e - '0'));
                    ++pos;
                }
                number.exponent += negativeExponent ? -exponent : exponent;
            } else {
                pos = beforeExponent;
            }
        }
        return true;
    }
};

} // namespace

double leadingValue(std::string_view text) {
    NumberScanner scanner{text, true};
    Decimal number;
    if (!scanner.scan(number))
        return 0;
    return number.toDouble();
}

double strictValue(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    NumberScanner scanner{text, false};
    Decimal number;
    if (!scanner.scan(number) || scanner.pos != text.size())
        throw Fault(Fault::Kind::NotANumber);
    return number.toDouble();
}

std::string numberText(double value) {
    if (!std::isfinite(value))
        throw Fault(Fault::Kind::Overflow);
    if (value == 0)
        return "0";

    // "d.dddddddddddddde+XX": the exact binary value rounded to 15 significant digits.
    char buffer[32];
    const auto formatted = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, static_cast<std::size_t>(formatted.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits;
    digits.reserve(15);
    digits.push_back(scientific[0]);
    digits.append(scientific.substr(2, e - 2));
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(e + 2);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (scientific[e + 1] == '-')
        exponent = -exponent;

    // The largest doubles round up to 1.79769313486232E+308, which is beyond the range of a double
    // and would not read back; they are cut to 1.79769313486231E+308 instead.
    if (exponent == 308 && digits > "179769313486231")
        digits = "179769313486231";

    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text;
    text.reserve(24);
    if (value < 0)
        text.push_back('-');
    if (exponent >= 15 || exponent < -4) {
        text.push_back(digits[0]);
        if (digits.size() > 1) {
            text.push_back('.');
            text.append(digits, 1);
        }
        text.append(exponent < 0 ? "E-" : "E+");
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            text.push_back('0');
        text.append(std::to_string(magnitude));
    } else if (exponent >= 0) {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text.append(digits);
            text.append(whole - digits.size(), '0');
        } else {
            text.append(digits, 0, whole);
            text.push_back('.');
            text.append(digits, whole);
        }
    } else {
        text.append("0.");
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(digits);
    }
    return text;
}

namespace {

// Rounds through the decimal text of the value with exactly 6 decimals, which std::to_chars
// produces from the exact binary value with exact halves to the even neighbour.
double round6ByText(double value) {
    char buffer[400];
    const auto formatted =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    double rounded = 0;
    std::from_chars(buffer, formatted.ptr, rounded);
    return rounded;
}

} // namespace

double round6(double value) {
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value) || magnitude >= 0x1p52 || magnitude == 0)
        return value; // whole already, or nothing to round
    // Below 2^33 (about 8.6E+9) the rounded millionths fit a double's 53 bits exactly, so the
    // rounding is done in integers; larger values take the text route.
    if (magnitude >= 0x1p33)
        return round6ByText(value);

    // magnitude = mantissa * 2^-shift exactly, with a 53-bit integer mantissa and shift >= 1.
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - binaryExponent;

    // millionths = mantissa * 10^6 / 2^shift, split into the whole part and the remainder. The
    // value lies exactly halfway between two millionths when the remainder is exactly half of
    // 2^shift; then the even neighbour is taken.
    __extension__ using Wide = unsigned __int128;
    if (shift >= 127)
        return std::copysign(0.0, value); // below 2^-74: far less than half a millionth
    const Wide scaled = Wide{mantissa} * 1000000u;
    const Wide one = Wide{1} << shift;
    const Wide half = one >> 1;
    auto millionths = static_cast<std::uint64_t>(scaled >> shift);
    const Wide remainder = scaled & (one - 1);
    if (remainder > half || (remainder == half && (millionths & 1u) != 0))
        ++millionths;
    // Both operands are exact, so the one division rounds correctly to the nearest double.
    return std::copysign(static_cast<double>(millionths) / 1e6, value);
}

} // namespace ionvale
