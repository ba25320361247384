// The key decision of the input fields: which code a typed character goes on as, and where Enter
// takes the focus.
#include <gtest/gtest.h>
#include <string>

#include "expected_window.h"
#include "form/key_decision.h"

namespace ionvale {
namespace {

struct Filtered {
    const char* tag;
    char16_t typed;
    char16_t goesOnAs;
};

class FilterKey : public ::testing::TestWithParam<Filtered> {};

TEST_P(FilterKey, AdmitsTheCharactersOfANumberAndTurnsTheRestIntoBackspace) {
    EXPECT_EQ(int(filterKey(GetParam().typed)), int(GetParam().goesOnAs));
}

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

INSTANTIATE_TEST_SUITE_P(
    Texts, EnterStepOf,
    ::testing::Values(
        OnEnter{"empty_nothing_happens", "", Nothing}, OnEnter{"2_moves_on", "2", MoveOn},
        OnEnter{"minus_5_moves_on_negative_values_pass", "-5", MoveOn},
        OnEnter{"point_5_moves_on", ".5", MoveOn},
        OnEnter{"12abc_reads_12_and_moves_on", "12abc", MoveOn},
        OnEnter{"1_5_2_reads_1_5_and_moves_on", "1.5.2", MoveOn},
        OnEnter{"1e_minus_300_is_not_0_and_moves_on", "1e-300", MoveOn},
        OnEnter{"0_stays", "0", StayInField}, OnEnter{"a_lone_minus_stays", "-", StayInField},
        OnEnter{"a_lone_point_stays", ".", StayInField}, OnEnter{"0_0_stays", "0.0", StayInField},
        OnEnter{"minus_0_stays", "-0", StayInField},
        OnEnter{"a_question_mark_stays", "?", StayInField},
        OnEnter{"a_blank_stays", " ", StayInField},
        OnEnter{"1e_minus_400_underflows_to_0_and_stays", "1e-400", StayInField},
        OnEnter{"310_digits_overflow_nothing_happens", std::string(310, '9'), Nothing},
        OnEnter{"1e999_overflows_nothing_happens", "1e999", Nothing}),
    [](const auto& info) { return std::string(info.param.tag); });

struct Decision {
    const char* tag;
    const char* field;
    const char* text;
    char16_t typed;
    char16_t code;
    std::optional<std::string_view> focus;
};

class DecideKey : public ::testing::TestWithParam<Decision> {};

TEST_P(DecideKey, GivesTheCodeAndTheFocusTogether) {
    bool textRead = false;
    const auto fieldText = [&] {
        textRead = true;
        return std::string(GetParam().text);
    };
    const KeyDecision decision = decideKey(GetParam().field, fieldText, GetParam().typed);
    EXPECT_EQ(int(decision.code), int(GetParam().code));
    EXPECT_EQ(decision.focus, GetParam().focus);
    // Only Enter looks at the field: every other keystroke leaves its text uncopied.
    EXPECT_EQ(textRead, GetParam().code == enterCode);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DecideKey,
    ::testing::Values(
        Decision{"a_digit_goes_in_and_moves_nothing", "v1", "2", u'7', u'7', std::nullopt},
        Decision{"a_letter_becomes_Backspace", "W", "2.5", u'x', 8, std::nullopt},
        Decision{"Enter_on_v1_holding_2_moves_to_p1", "v1", "2", 13, 13, "p1"},
        Decision{"Enter_on_v1_holding_0_keeps_v1", "v1", "0", 13, 13, "v1"},
        Decision{"Enter_on_v1_holding_0_0_keeps_v1", "v1", "0.0", 13, 13, "v1"},
        Decision{"Enter_on_empty_v1_does_nothing", "v1", "", 13, 13, std::nullopt},
        Decision{"Enter_on_p1_holding_minus_5_moves_to_Element2", "p1", "-5", 13, 13, "Element2"},
        Decision{"Enter_on_p2_holding_0_keeps_p2", "p2", "0", 13, 13, "p2"},
        Decision{"Enter_on_Volt_holding_1_5_moves_to_Calculate", "Volt", "1.5", 13, 13, "Command1"},
        Decision{"Enter_on_an_overflowing_I_does_nothing", "I", "1e999", 13, 13, std::nullopt},
        Decision{"a_refused_key_never_moves_the_focus", "v1", "2", 27, 8, std::nullopt}),
    [](const auto& info) { return std::string(info.param.tag); });

// Every described Enter target is reached from a field that holds a non-zero number.
TEST(DecideKey, EnterOnANonZeroNumberReachesEachDescribedTarget) {
    const expected::Window& window = expected::window();
    ASSERT_EQ(window.enterTargets.size(), 11u);
    for (const auto& [field, target] : window.enterTargets)
        EXPECT_EQ(focusOnEnter(field, "3"), target) << field;
}

} // namespace
} // namespace ionvale
