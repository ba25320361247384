#include "sheet/decimal.h"

#include "sheet/numeric_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ionvale {

Decimal Decimal::shortestOf(double value) {
    Decimal decimal;
    if (value == 0)
        return decimal;
    // "d.ddde+XX", the shortest scientific form that reads back as the same double.
    char buffer[32];
    const auto formatted = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(formatted.ptr - buffer));
    const std::size_t e = text.find('e');
    decimal.negative = value < 0;
    decimal.digits.push_back(text[0]);
    if (e > 1)
        decimal.digits.append(text.substr(2, e - 2));
    int exponent = 0;
    std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
    if (text[e + 1] == '-')
        exponent = -exponent;
    decimal.exponent = exponent - static_cast<std::int64_t>(decimal.digits.size() - 1);
    return decimal;
}

double Decimal::toDouble() const {
    if (digits.empty())
        return 0;
    // The value lies in [10^(order-1), 10^order). Far outside the range of a double the answer is
    // known without parsing, which also keeps the exponent printed below small.
    const std::int64_t order = static_cast<std::int64_t>(digits.size()) + exponent;
    if (order > 310)
        throw Fault(Fault::Kind::Overflow);
    if (order < -330)
        return 0;

    std::string text;
    text.reserve(digits.size() + 8);
    if (negative)
        text.push_back('-');
    text.append(digits);
    text.push_back('e');
    text.append(std::to_string(exponent));
    double value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        if (order > 0)
            throw Fault(Fault::Kind::Overflow);
        return 0;
    }
    return value;
}

Decimal operator-(const Decimal& x) {
    Decimal negated = x;
    negated.negative = !x.negative && !x.digits.empty();
    return negated;
}

namespace {

// Both runs of digits have the same length; the sum may be one digit longer.
std::string addDigits(const std::string& a, const std::string& b) {
    std::string sum(a.size() + 1, '0');
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int digit = (a[i] - '0') + (b[i] - '0') + carry;
        sum[i + 1] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    sum[0] = static_cast<char>('0' + carry);
    return sum;
}

// Both runs of digits have the same length and a >= b.
std::string subtractDigits(const std::string& a, const std::string& b) {
    std::string difference(a.size(), '0');
    int borrow = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        int digit = (a[i] - '0') - (b[i] - '0') - borrow;
        borrow = digit < 0 ? 1 : 0;
        difference[i] = static_cast<char>('0' + digit + 10 * borrow);
    }
    return difference;
}

} // namespace

Decimal operator+(const Decimal& x, const Decimal& y) {
    if (x.digits.empty())
        return y;
    if (y.digits.empty())
        return x;

    // Line both up on the smaller exponent, padded to one length.
    const std::int64_t exponent = std::min(x.exponent, y.exponent);
    std::string a = x.digits + std::string(static_cast<std::size_t>(x.exponent - exponent), '0');
    std::string b = y.digits + std::string(static_cast<std::size_t>(y.exponent - exponent), '0');
    const std::size_t length = std::max(a.size(), b.size());
    a.insert(0, length - a.size(), '0');
    b.insert(0, length - b.size(), '0');

    Decimal sum;
    sum.exponent = exponent;
    if (x.negative == y.negative) {
        sum.negative = x.negative;
        sum.digits = addDigits(a, b);
    } else if (a >= b) {
        sum.negative = x.negative;
        sum.digits = subtractDigits(a, b);
    } else {
        sum.negative = y.negative;
        sum.digits = subtractDigits(b, a);
    }

    const std::size_t first = sum.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return Decimal{};
    sum.digits.erase(0, first);
    return sum;
}

} // namespace ionvale
