/*
 * Checks the conversions between field texts and doubles. leadingValue reads the number a text
 * begins with and yields 0 if there is none, while strictValue accepts one whole number or throws
 * a Fault; numberText goes the other way, and round6 rounds to six decimals. Tables of tagged
 * cases pin the edges one at a time. Two loops over generated doubles then check general
 * properties: a text survives being read and written again, and round6 agrees with a slower
 * reference. Their seeds are fixed, so a failing value comes up again on the next run.
 */
#include "sheet/numeric_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

using ionvale::Fault;
using ionvale::leadingValue;
using ionvale::numberText;
using ionvale::round6;
using ionvale::strictValue;

namespace {

// A case for either reader. The text is a std::string so that long inputs, such as 400 zeros and a
// 7, can be put together in the table.
struct TextToValue {
    const char* tag;
    std::string text;
    double value;
};

// Names each case of a table after its tag.
template <class Case>
std::string tagOf(const testing::TestParamInfo<Case>& info) {
    return info.param.tag;
}

class LeadingValue : public testing::TestWithParam<TextToValue> {};

TEST_P(LeadingValue, ReadsTheNumberTheTextBeginsWith) {
    EXPECT_EQ(leadingValue(GetParam().text), GetParam().value)
        << "text '" << GetParam().text << "'";
}

// Blanks, tabs and line feeds are skipped even inside a number, so "1 E + 2" is 100, but a
// carriage return ends it. An exponent counts only if digits follow its sign: "7e+x" is 7. In the
// long fraction the 1 stands at decimal place 401 and e401 lifts it back to 1, so digits and
// exponent must be combined before the range is judged. The literal with \xA0 is split because the
// 2 would otherwise be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingValue,
    testing::Values(
        TextToValue{"empty_is_0", "", 0}, TextToValue{"question_mark_is_0", "?", 0},
        TextToValue{"lone_minus_is_0", "-", 0}, TextToValue{"lone_point_is_0", ".", 0},
        TextToValue{"letters_are_0", "abc", 0}, TextToValue{"point_first", ".5", 0.5},
        TextToValue{"letters_after_digits_end_it", "12abc", 12},
        TextToValue{"blanks_inside_are_skipped", " 1 2", 12},
        TextToValue{"tab_and_line_feed_are_skipped", "\t1\n2", 12},
        TextToValue{"carriage_return_ends_it", "1\r2", 1},
        TextToValue{"non_breaking_space_ends_it",
                    "1\xC2\xA0"
                    "2",
                    1},
        TextToValue{"exponent", "1e3", 1000}, TextToValue{"exponent_letter_D", "2D2", 200},
        TextToValue{"exponent_letter_d_negative", "25d-1", 2.5},
        TextToValue{"exponent_with_blanks", "1 E + 2", 100},
        TextToValue{"exponent_without_digits_ignored", "7e", 7},
        TextToValue{"exponent_sign_without_digits_ignored", "7e+x", 7},
        TextToValue{"second_point_ends_it", "1.5.2", 1.5}, TextToValue{"plus_sign", "+4", 4},
        TextToValue{"negative", "-2.25", -2.25}, TextToValue{"sign_then_blank", "- 3", -3},
        TextToValue{"two_signs_are_0", "--3", 0}, TextToValue{"trailing_point", "5.", 5},
        TextToValue{"comma_is_no_point", "2,5", 2}, TextToValue{"underflow_is_0", "1e-400", 0},
        TextToValue{"smallest_subnormal", "4.9406564584124654e-324",
                    std::numeric_limits<double>::denorm_min()},
        TextToValue{"largest_double", "1.7976931348623157E+308",
                    std::numeric_limits<double>::max()},
        TextToValue{"many_leading_zeros", std::string(400, '0') + "7", 7},
        TextToValue{"long_fraction_of_zeros", "0." + std::string(400, '0') + "1e401", 1},
        TextToValue{"huge_negative_exponent", "5e-" + std::string(400, '9'), 0},
        TextToValue{"inf_is_no_number", "inf", 0}, TextToValue{"nan_is_no_number", "nan", 0},
        TextToValue{"hexadecimal_is_no_number", "0x1A", 0},
        TextToValue{"one_third", "0.333333333333333", 0.333333333333333}),
    tagOf<TextToValue>);

TEST(LeadingValueFaults, NumbersBeyondTheRangeOfADoubleOverflow) {
    // The largest double is about 1.7976931348623157E+308. Cut to fifteen digits and rounded up it
    // becomes 1.79769313486232E+308, which is already out of range, as is 9 followed by 308 zeros.
    for (const std::string& text :
         {std::string("1e309"), std::string("-1.8e308"), std::string("1.79769313486232E+308"),
          std::string(400, '9'), "1e" + std::string(400, '9'), "9" + std::string(308, '0')}) {
        // A plain try block is used because the kind of the fault is checked too, not just that
        // something was thrown.
        try {
            leadingValue(text);
            ADD_FAILURE() << "no fault for '" << text.substr(0, 40) << "'";
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.kind, Fault::Kind::Overflow);
        }
    }
}

class StrictValue : public testing::TestWithParam<TextToValue> {};

TEST_P(StrictValue, ReadsAWholeNumber) {
    EXPECT_EQ(strictValue(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, StrictValue,
                         testing::Values(TextToValue{"decimal", "2.5", 2.5},
                                         TextToValue{"surrounding_blanks", "  2.5 ", 2.5},
                                         TextToValue{"signed_exponent", "-1.5e+2", -150},
                                         TextToValue{"point_first", ".5", 0.5},
                                         TextToValue{"point_last", "5.", 5},
                                         TextToValue{"plus", "+0", 0},
                                         TextToValue{"underflow_is_0", "1e-400", 0}),
                         tagOf<TextToValue>);

TEST(StrictValueFaults, AnythingButOneNumberFaults) {
    // Several of these have a value for leadingValue, which reads "12abc" as 12, "1 2" as 12 and
    // "2,5" as 2. Here whatever is left over, or a blank between digits, makes the text no number.
    for (const char* text : {"", " ", "?", "-", ".", "12abc", "1.5.2", "1 2", "1e", "1e+", "--1",
                             "0x10", "inf", "nan", "2,5", "e5"}) {
        try {
            strictValue(text);
            ADD_FAILURE() << "no fault for '" << text << "'";
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.kind, Fault::Kind::NotANumber) << "text '" << text << "'";
        }
    }
    EXPECT_THROW(strictValue("1e999"), Fault);
}

struct ValueToText {
    const char* tag;
    double value;
    const char* text;
};

class NumberText : public testing::TestWithParam<ValueToText> {};

TEST_P(NumberText, ShowsFifteenSignificantDigitsAtMost) {
    EXPECT_EQ(numberText(GetParam().value), GetParam().text);
}

// The exponent form starts at 1E+15 and below 0.0001, and is chosen after rounding:
// 999999999999999.9 becomes 1E+15 at fifteen digits. The largest double is cut to end in 231
// instead of being rounded to 232, because the rounded text would overflow when read back.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberText,
    testing::Values(
        ValueToText{"half", 0.5, "0.5"}, ValueToText{"hundred", 100, "100"},
        ValueToText{"negative_whole", -3, "-3"}, ValueToText{"zero", 0, "0"},
        ValueToText{"negative_zero", -0.0, "0"},
        ValueToText{"one_third", 1.0 / 3, "0.333333333333333"},
        ValueToText{"two_thirds_rounds_up", 2.0 / 3, "0.666666666666667"},
        ValueToText{"binary_noise_hidden", 0.1 + 0.2, "0.3"},
        ValueToText{"equivalent_of_copper", 63.55 / (2 * 96500.0), "0.000329274611398964"},
        ValueToText{"fifteen_digit_whole", 123456789012345, "123456789012345"},
        ValueToText{"rounds_into_the_exponent_form", 999999999999999.9, "1E+15"},
        ValueToText{"large", 1e15, "1E+15"}, ValueToText{"large_mantissa", 1.5e20, "1.5E+20"},
        ValueToText{"smallest_fixed", 0.0001, "0.0001"}, ValueToText{"small", 0.00001, "1E-05"},
        ValueToText{"small_negative", -2.5e-7, "-2.5E-07"},
        ValueToText{"three_digit_exponent", 1.25e-100, "1.25E-100"},
        ValueToText{"largest_double_cut_to_read_back", std::numeric_limits<double>::max(),
                    "1.79769313486231E+308"},
        ValueToText{"smallest_subnormal", std::numeric_limits<double>::denorm_min(),
                    "4.94065645841247E-324"}),
    tagOf<ValueToText>);

TEST(NumberTextFaults, NonFiniteValuesFault) {
    EXPECT_THROW(numberText(std::numeric_limits<double>::infinity()), Fault);
    EXPECT_THROW(numberText(std::numeric_limits<double>::quiet_NaN()), Fault);
}

// A generator of doubles from every part of the range: random bit patterns, and random decimals
// of ordinary size, as fields hold them.
double randomDouble(std::mt19937_64& random) {
    // Random bit patterns spread over all exponents, so values of ordinary size are rare among
    // them; the other half of the draws supplies those.
    if (random() % 2 == 0) {
        for (;;) {
            const std::uint64_t bits = random();
            double value;
            std::memcpy(&value, &bits, sizeof value);
            // Patterns whose exponent bits are all set are infinities or NaNs, which numberText
            // refuses, so another pattern is drawn.
            if (std::isfinite(value))
                return value;
        }
    }
    std::uniform_real_distribution<double> ordinary(-1e6, 1e6);
    return ordinary(random);
}

TEST(NumberTextRoundTrip, EveryTextReadsBackToTheSameFifteenDigits) {
    std::mt19937_64 random(20261222);
    for (int i = 0; i < 200000; ++i) {
        const double value = randomDouble(random);
        const std::string text = numberText(value);
        // Texts are compared, not values, since fifteen digits do not identify every double: 1.0 /
        // 3 is shown as 0.333333333333333, which reads back as a slightly different double but
        // gives the same text.
        ASSERT_EQ(numberText(leadingValue(text)), text) << "value " << value;
        ASSERT_EQ(numberText(strictValue(text)), text) << "value " << value;
    }
}

// The reference: the exact binary value printed with 6 decimals (exact halves to even) and read
// back.
double round6Reference(double value) {
    // The longest output is that of the largest doubles: a sign, 309 digits, the point and 6
    // decimals make 317 characters.
    char buffer[400];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    double rounded = 0;
    // A tiny negative value is printed as -0.000000 and read back as -0.0, which compares equal to
    // 0.
    std::from_chars(buffer, end.ptr, rounded);
    return rounded;
}

struct Rounding {
    const char* tag;
    double value;
    const char* text;
};

class Round6 : public testing::TestWithParam<Rounding> {};

TEST_P(Round6, RoundsToSixDecimalsWithHalvesToEven) {
    // Compared as text, so the expected value also follows numberText's rules: 6e-7 rounds to
    // 0.000001 and is shown as 1E-06, and the large case keeps just four of its decimals.
    EXPECT_EQ(numberText(round6(GetParam().value)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Round6,
    testing::Values(Rounding{"one_third", 1.0 / 3, "0.333333"}, Rounding{"whole", 2, "2"},
                    Rounding{"below_half_a_millionth", 4e-7, "0"},
                    Rounding{"above_half_a_millionth", 6e-7, "1E-06"},
                    // 2^-21 = 0.000000476837158203125 exactly: below the half, so 0
                    Rounding{"binary_fraction", 0x1p-21, "0"},
                    // 1/128 = 0.0078125 and 3/128 = 0.0234375 exactly: true halves
                    Rounding{"exact_half_to_even_down", 0.0078125, "0.007812"},
                    Rounding{"exact_half_to_even_up", 0.0234375, "0.023438"},
                    Rounding{"exact_half_negative", -0.0078125, "-0.007812"},
                    // 1.0000005 is stored a little above the half
                    Rounding{"stored_above_the_half", 1.0000005, "1.000001"},
                    Rounding{"stored_below_the_half", 0.0000005, "0"},
                    Rounding{"large_takes_the_text_route", 12345678901.2345675, "12345678901.2346"},
                    Rounding{"huge_is_unchanged", 1e300, "1E+300"},
                    Rounding{"negative", -63.2703914, "-63.270391"}),
    tagOf<Rounding>);

TEST(Round6Property, AgreesWithTheExactDecimalRoundingAndIsIdempotent) {
    std::mt19937_64 random(6);
    for (int i = 0; i < 200000; ++i) {
        const double value = randomDouble(random);
        const double rounded = round6(value);
        ASSERT_EQ(rounded, round6Reference(value)) << "value " << value;
        ASSERT_EQ(round6(rounded), rounded) << "value " << value;
    }
    // exact halves in every binade where they exist
    for (int shift = 1; shift <= 26; ++shift) {
        // An odd m keeps the fraction in lowest terms. Times a million, which is 2^6 * 5^6, it
        // lands on a half at shift 7: 3/128 gives 23437.5. Smaller shifts give whole millionths
        // and larger ones miss the half, so both sides of the tie are covered.
        for (std::uint64_t m = 1; m < 2000; m += 2) {
            const double value = std::ldexp(static_cast<double>(m), -shift);
            ASSERT_EQ(round6(value), round6Reference(value)) << "value " << value;
            // Rounding halves to even is symmetric about 0, so the sign must not change the
            // digits.
            ASSERT_EQ(round6(-value), round6Reference(-value)) << "value " << -value;
        }
    }
}

} // namespace
