// The key decision of the input fields: which code a typed character goes on as, and where Enter
// takes the focus.
#include "form/control_table.h"
#include "form/key_decision.h"

#include "expected_window.h"

#include <gtest/gtest.h>
#include <string>

namespace ionvale {
namespace {

// Holds single UTF-16 code units, so a character beyond 0xFFFF reaches the filter as two of them.
// The tag becomes the test's name as it stands and must keep to letters, digits and underscores.
struct Filtered {
    const char* tag;
    char16_t typed;
    char16_t goesOnAs;
};

class FilterKey : public ::testing::TestWithParam<Filtered> {};

TEST_P(FilterKey, AdmitsTheCharactersOfANumberAndTurnsTheRestIntoBackspace) {
    // Compared as int so that a failure prints plain codes, even for control characters.
    EXPECT_EQ(int(filterKey(GetParam().typed)), int(GetParam().goesOnAs));
}

// The slash and the colon are the direct neighbours of 0 to 9 and catch a range that is off by one
// at either end. The Arabic-Indic and fullwidth digits catch a test for digits that goes by
// Unicode class and not by the ten ASCII codes.
INSTANTIATE_TEST_SUITE_P(
    Codes, FilterKey,
    ::testing::Values(Filtered{"Backspace_stays", 8, 8}, Filtered{"Enter_stays", 13, 13},
                      Filtered{"minus_stays", u'-', u'-'}, Filtered{"point_stays", u'.', u'.'},
                      Filtered{"digit_0_stays", u'0', u'0'}, Filtered{"digit_5_stays", u'5', u'5'},
                      Filtered{"digit_9_stays", u'9', u'9'}, Filtered{"letter_a_deletes", u'a', 8},
                      Filtered{"exponent_E_deletes", u'E', 8}, Filtered{"blank_deletes", u' ', 8},
                      Filtered{"comma_deletes", u',', 8}, Filtered{"plus_deletes", u'+', 8},
                      Filtered{"slash_just_below_the_digits_deletes", u'/', 8},
                      Filtered{"colon_just_above_the_digits_deletes", u':', 8},
                      Filtered{"Escape_deletes", 27, 8}, Filtered{"Ctrl_C_as_a_code_deletes", 3, 8},
                      Filtered{"Ctrl_V_as_a_code_deletes", 22, 8},
                      Filtered{"Ctrl_X_as_a_code_deletes", 24, 8},
                      Filtered{"Tab_as_a_code_deletes", 9, 8}, Filtered{"line_feed_deletes", 10, 8},
                      Filtered{"NUL_deletes", 0, 8}, Filtered{"DEL_deletes", 127, 8},
                      Filtered{"micro_sign_deletes", 0xB5, 8},
                      Filtered{"Arabic_Indic_digit_deletes", 0x0663, 8},
                      Filtered{"fullwidth_digit_deletes", 0xFF11, 8},
                      Filtered{"half_of_a_surrogate_pair_deletes", 0xD83D, 8},
                      Filtered{"the_last_code_deletes", 0xFFFF, 8}),
    [](const auto& info) { return std::string(info.param.tag); });

// The texts are std::string and not char pointers, because one of them carries a NUL that would
// otherwise end it early.
struct Typed {
    const char* tag;
    std::string keys;
    std::string shown;
};

class TypedThroughFilter : public ::testing::TestWithParam<Typed> {};

// What the field shows is worked out by hand from the filter's rule: an admitted character is
// added at the end, any other deletes the one before it.
TEST_P(TypedThroughFilter, ShowsWhatTheKeysLeaveInAnEmptyField) {
    EXPECT_EQ(typedThroughFilter(GetParam().keys), GetParam().shown);
}

// In "1.5\n2" the line feed deletes the 5 and the 2 follows, which leaves "1.2". Deleting in an
// empty field does nothing, so "abc" ends empty and the leading blank of " 1.50 " is harmless,
// while the trailing one takes the 0. The keys are UTF-8, but deletions count UTF-16 units: the
// euro sign's three bytes delete one character, the emoji's four bytes make a surrogate pair and
// delete two, turning "123" into "1".
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedThroughFilter,
    ::testing::Values(Typed{"a_number_as_it_is", "-12.50", "-12.50"},
                      Typed{"two_points_and_minuses_pass", "1.2.-3--", "1.2.-3--"},
                      Typed{"nothing", "", ""}, Typed{"a_line_feed_deletes_the_5", "1.5\n2", "1.2"},
                      Typed{"a_carriage_return_is_Enter", "7\r", "7"},
                      Typed{"letters_delete_back_to_empty", "abc", ""},
                      Typed{"a_blank_deletes", " 1.50 ", "1.5"},
                      Typed{"a_comma_deletes", "2,75", "75"},
                      Typed{"Backspace_deletes", std::string("48\b9"), "49"},
                      Typed{"micro_sign_deletes_once", "12\xC2\xB5", "1"},
                      Typed{"euro_sign_deletes_once", "123\xE2\x82\xAC", "12"},
                      Typed{"emoji_deletes_twice", "123\xF0\x9F\x98\x80", "1"},
                      Typed{"NUL_deletes", std::string("56\0", 3), "5"}),
    [](const auto& info) { return std::string(info.param.tag); });

// The step has three outcomes: go to the target, stay in the field, or leave the focus unchanged
// as if Enter had not been pressed.
struct OnEnter {
    const char* tag;
    std::string text;
    EnterStep step;
};

class EnterStepOf : public ::testing::TestWithParam<OnEnter> {};

TEST_P(EnterStepOf, FollowsTheLeadingNumberOfTheField) {
    EXPECT_EQ(enterStep(GetParam().text), GetParam().step);
}

using enum EnterStep;

// A leading number other than zero moves on, whatever follows it. Zero, or a text that begins with
// no number, stays in the field. An empty field and an overflow change nothing. The extremes
// follow the range of a double: 1e-300 can still be held and is not zero, 1e-400 lies below the
// smallest value and becomes 0, and 310 nines exceed the largest, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Texts, EnterStepOf,
    ::testing::Values(
        OnEnter{"empty_nothing_happens", "", FocusUnchanged},
        OnEnter{"2_moves_on", "2", FocusTarget},
        OnEnter{"minus_5_moves_on_negative_values_pass", "-5", FocusTarget},
        OnEnter{"point_5_moves_on", ".5", FocusTarget},
        OnEnter{"12abc_reads_12_and_moves_on", "12abc", FocusTarget},
        OnEnter{"1_5_2_reads_1_5_and_moves_on", "1.5.2", FocusTarget},
        OnEnter{"1e_minus_300_is_not_0_and_moves_on", "1e-300", FocusTarget},
        OnEnter{"0_stays", "0", FocusField}, OnEnter{"a_lone_minus_stays", "-", FocusField},
        OnEnter{"a_lone_point_stays", ".", FocusField}, OnEnter{"0_0_stays", "0.0", FocusField},
        OnEnter{"minus_0_stays", "-0", FocusField},
        OnEnter{"a_question_mark_stays", "?", FocusField},
        OnEnter{"a_blank_stays", " ", FocusField},
        OnEnter{"1e_minus_400_underflows_to_0_and_stays", "1e-400", FocusField},
        OnEnter{"310_digits_overflow_nothing_happens", std::string(310, '9'), FocusUnchanged},
        OnEnter{"1e999_overflows_nothing_happens", "1e999", FocusUnchanged}),
    [](const auto& info) { return std::string(info.param.tag); });

// A focus of nullopt means that Enter does nothing, which differs from the field's own name, where
// the focus is explicitly kept in the field.
struct OnEnterIn {
    const char* tag;
    const char* field;
    const char* text;
    std::optional<std::string_view> focus;
};

// The control that takes the focus, by name, as the window's description names them.
std::optional<std::string_view> focusNamed(const char* field, std::string_view text) {
    const ControlRow* row = controlNamed(field);
    // A misspelt field must not return nullopt, since that would pass for "does nothing"; this
    // text matches no expected name and shows up in the failure.
    if (!row)
        return "no such field";
    const std::optional<Control> focus = focusOnEnter(*row, text);
    if (!focus)
        return std::nullopt;
    // Turns the control back into its name, so that the expectations can be written in the
    // description's terms.
    return rowOf(*focus).name;
}

class FocusOnEnter : public ::testing::TestWithParam<OnEnterIn> {};

TEST_P(FocusOnEnter, FollowsTheFieldsNumberToItsTargetOrKeepsIt) {
    EXPECT_EQ(focusNamed(GetParam().field, GetParam().text), GetParam().focus);
}

// These rows join the two halves, the number's decision and the table's target: v1 with "2" gives
// p1, with "0" v1 itself, and with no text nullopt. A negative weight such as -5 in p1 still moves
// on, as the sign is not checked here.
INSTANTIATE_TEST_SUITE_P(
    Keys, FocusOnEnter,
    ::testing::Values(OnEnterIn{"v1_holding_2_moves_to_p1", "v1", "2", "p1"},
                      OnEnterIn{"v1_holding_0_keeps_v1", "v1", "0", "v1"},
                      OnEnterIn{"v1_holding_0_0_keeps_v1", "v1", "0.0", "v1"},
                      OnEnterIn{"empty_v1_does_nothing", "v1", "", std::nullopt},
                      OnEnterIn{"p1_holding_minus_5_moves_to_Element2", "p1", "-5", "Element2"},
                      OnEnterIn{"p2_holding_0_keeps_p2", "p2", "0", "p2"},
                      OnEnterIn{"Volt_holding_1_5_moves_to_Calculate", "Volt", "1.5", "Command1"},
                      OnEnterIn{"an_overflowing_I_does_nothing", "I", "1e999", std::nullopt}),
    [](const auto& info) { return std::string(info.param.tag); });

// Every described Enter target is reached from a field that holds a non-zero number.
TEST(FocusOnEnter, ReachesEachDescribedTargetFromANonZeroNumber) {
    const expected::Window& window = expected::window();
    // Guards the loop below, which would pass without checking anything if the list were empty and
    // would miss a field if it were short.
    ASSERT_EQ(window.enterTargets.size(), 11u);
    for (const auto& [field, target] : window.enterTargets)
        EXPECT_EQ(focusNamed(field.c_str(), "3"), target) << field;
}

} // namespace
} // namespace ionvale
