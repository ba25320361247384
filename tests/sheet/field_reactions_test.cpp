/*
 * Checks what a write into one field does to others: the three weight percentages complete each
 * other to 100, v2 and v3 are refused while v1 is empty, and cd follows the current and area. A
 * write to p1 recomputes p2 and then p3; a write to p2 recomputes p3, and one to p3 recomputes p2.
 * Each recomputed field reacts in turn, and the chain ends when a complement equals the text
 * already there. A reaction that faults stops without undoing the write that started it.
 */
#include "sheet/numeric_text.h"

#include "sheet_fixture.h"

namespace ionvale::testing {
namespace {

// One step of a session in the weight % fields, and the three texts after it.
struct Step {
    // Type adds to the end of the present text, Backspace removes its last character, and Replace
    // writes the field in one go, so the number of reactions differs between typing and replacing.
    enum Action { Type, Backspace, Replace } action;
    const char* field;
    const char* text; // typed, or the whole new text
    const char* p1;
    const char* p2;
    const char* p3;
};

struct Session {
    const char* tag;
    std::vector<Step> steps;
};

class WeightPercentComplement : public SheetTest, public ::testing::WithParamInterface<Session> {};

TEST_P(WeightPercentComplement, CompletesTheThreeTo100) {
    int n = 0;
    for (const Step& step : GetParam().steps) {
        switch (step.action) {
        case Step::Type:
            type(step.field, step.text);
            break;
        case Step::Backspace:
            backspace(step.field);
            break;
        case Step::Replace:
            sheet.write(step.field, step.text);
            break;
        }
        ++n;
        expectTexts({{"p1", step.p1}, {"p2", step.p2}, {"p3", step.p3}});
        // Later steps build on the texts of this one, so the session stops at the first mismatch.
        if (HasFailure())
            FAIL() << "after step " << n;
    }
}

using enum Step::Action;

// In the first session, p3 = 5 makes p2 100 - (5 + 60) = 35, and cutting p1 to 6 then makes it 100
// - (5 + 6) = 89. An empty p1 empties all three. Emptying p2 gives p3 the rest, 40, whose own
// reaction writes p2 back as 0. Typing 2 after 0 gives "02"; p3 becomes -2, and its reaction
// rewrites p2 as "2".
INSTANTIATE_TEST_SUITE_P(
    Sessions, WeightPercentComplement,
    ::testing::Values(
        Session{"typing_then_selecting_and_retyping",
                {{Type, "p1", "6", "6", "94", "0"},
                 {Type, "p1", "0", "60", "40", "0"},
                 {Replace, "p2", "3", "60", "3", "37"},
                 {Type, "p2", "0", "60", "30", "10"},
                 {Replace, "p3", "5", "60", "35", "5"},
                 {Backspace, "p1", "", "6", "89", "5"},
                 {Backspace, "p1", "", "", "", ""}}},
        Session{"typing_into_p2_or_p3_without_p1",
                {{Type, "p2", "4", "", "", ""}, {Type, "p3", "7", "", "", ""}}},
        Session{"emptying_p2_puts_0_back",
                {{Replace, "p1", "60", "60", "40", "0"},
                 {Backspace, "p2", "", "60", "4", "36"},
                 {Backspace, "p2", "", "60", "0", "40"}}},
        Session{"leading_zero_is_rewritten",
                {{Replace, "p1", "100", "100", "0", "0"}, {Type, "p2", "2", "100", "2", "-2"}}},
        // p2 already holds the rest, so only the second complement of p1 rewrites p3's '00'.
        Session{"p1_completes_p3_after_an_unchanged_p2",
                {{Replace, "p1", "60", "60", "40", "0"},
                 {Replace, "p3", "00", "60", "40", "00"},
                 {Type, "p1", ".", "60.", "40", "0"}}},
        Session{"fraction", {{Replace, "p1", "33.3", "33.3", "66.7", "0"}}},
        Session{"above_100", {{Replace, "p1", "150", "150", "-50", "0"}}},
        Session{"lone_minus_reads_0", {{Replace, "p1", "-", "-", "100", "0"}}},
        // Binary doubles would give 8.90000000000001 here and rewrite the typed 4.1.
        Session{"decimal_difference_keeps_typed_text",
                {{Replace, "p1", "87", "87", "13", "0"}, {Type, "p3", "4.1", "87", "8.9", "4.1"}}},
        Session{"decimal_difference_of_76_and_5_6",
                {{Replace, "p1", "76", "76", "24", "0"}, {Type, "p3", "5.6", "76", "18.4", "5.6"}}},
        // p3 holds more significant digits than a number text keeps, so the chain cuts them.
        Session{"digits_beyond_fifteen_are_dropped",
                {{Replace, "p1", "12.3456789012345", "12.3456789012345", "87.6543210987655", "0"},
                 {Replace, "p3", "0.000123456789012345", "12.3456789012345", "87.6541976419765",
                  "0.000123456789"}}}),
    [](const auto& info) { return std::string(info.param.tag); });

TEST_F(SheetTest, ACommandWritingP1CompletesBeforeItsNextWrite) {
    std::vector<std::string> seenByP3Write;
    sheet.setChangeObserver([&](Field field) {
        if (field == Field::p3)
            seenByP3Write.push_back(sheet.text("p2"));
    });
    sheet.write("p1", "100");
    expectTexts({{"p2", "0"}, {"p3", "0"}});
    // A single entry shows that p3 changed once, and only after p2 had its new text. A further
    // complement finds "0" already there and reports nothing.
    EXPECT_EQ(seenByP3Write, std::vector<std::string>{"0"});
}

TEST_F(SheetTest, PercentChainsMadeOfManyDigitsEndWithinTheDepthBound) {
    // 400-digit and 15-digit texts: any chain they start ends, and the texts stay readable.
    const std::string longDigits = "1." + std::string(398, '7');
    for (const std::string& text : {longDigits, std::string("99.9999999999999"),
                                    std::string("0.000000000000001"), std::string("1e308")}) {
        // An empty p1 empties the other two, so each text starts from the same state.
        sheet.write("p1", "");
        sheet.write("p1", text);
        sheet.write("p3", text);
        sheet.write("p2", text);
        // A text beyond the number range would make the conversion throw. With 1e308 in two fields
        // their sum overflows, and the reaction must end without leaving such a text in a computed
        // field.
        EXPECT_NO_THROW(leadingValue(sheet.text("p2"))) << text;
        EXPECT_NO_THROW(leadingValue(sheet.text("p3"))) << text;
    }
}

TEST_F(SheetTest, AnOverflowingPercentEndsOnlyItsOwnReaction) {
    sheet.write("p1", "50");
    sheet.write("p3", "1e400"); // its reaction faults reading p3
    // p2 keeps the 50 it got from p1, because the fault comes before the complement is written.
    expectTexts({{"p1", "50"}, {"p2", "50"}, {"p3", "1e400"}});
    sheet.write("p3", "1e308");
    sheet.write("p1", "-1e308"); // 100 - (1e308 + -1e308) is fine
    sheet.write("p1", "1e308");  // 100 - (1e308 + 1e308) overflows
    EXPECT_EQ(sheet.text("p1"), "1e308");
}

TEST_F(SheetTest, ValencyGuardKeepsV2AndV3EmptyWithoutV1) {
    type("v2", "2");
    expectTexts({{"v2", ""}, {"v3", ""}});
    writeAll({{"v1", "2"}, {"v2", "3"}, {"v3", "1"}});
    // Emptying v1 does not touch v2 and v3. The guard acts only on the next write into one of
    // them, and then empties both.
    sheet.write("v1", "");
    expectTexts({{"v2", "3"}, {"v3", "1"}});
    type("v2", "5");
    expectTexts({{"v2", ""}, {"v3", ""}});
}

// The guard asks whether v1 is empty, not whether it reads as 0.
struct Guard {
    const char* tag;
    const char* v1;
    const char* typedInto;
    const char* v2;
    const char* v3;
};

class ValencyGuard : public SheetTest, public ::testing::WithParamInterface<Guard> {};

TEST_P(ValencyGuard, EmptiesV2AndV3OnlyWhileV1IsEmpty) {
    // v1 has to come first, or the guard would empty the other two as they are written.
    writeAll({{"v1", "2"}, {"v2", "3"}, {"v3", "1"}});
    sheet.write("v1", GetParam().v1);
    type(GetParam().typedInto, "4");
    expectTexts({{"v1", GetParam().v1}, {"v2", GetParam().v2}, {"v3", GetParam().v3}});
}

// A "0", "?" or blank in v1 is text, so the typed 4 is kept: v2 goes from 3 to 34, or v3 from 1 to
// 14.
INSTANTIATE_TEST_SUITE_P(
    FirstValencies, ValencyGuard,
    ::testing::Values(Guard{"v1_empty_typing_into_v2", "", "v2", "", ""},
                      Guard{"v1_empty_typing_into_v3", "", "v3", "", ""},
                      Guard{"v1_reading_0_typing_into_v2", "0", "v2", "34", "1"},
                      Guard{"v1_reading_0_typing_into_v3", "0", "v3", "3", "14"},
                      Guard{"v1_question_mark_typing_into_v2", "?", "v2", "34", "1"},
                      Guard{"v1_question_mark_typing_into_v3", "?", "v3", "3", "14"},
                      Guard{"v1_blank_typing_into_v2", " ", "v2", "34", "1"}),
    [](const auto& info) { return std::string(info.param.tag); });

struct Density {
    const char* tag;
    Texts writes;
    const char* cd;
};

class AppliedCurrentDensity : public SheetTest, public ::testing::WithParamInterface<Density> {};

TEST_P(AppliedCurrentDensity, FollowsCurrentAndArea) {
    // Written before the case's inputs, so that "old" survives only if no reaction computed a
    // density.
    sheet.write("cd", "old");
    writeAll(GetParam().writes);
    EXPECT_EQ(sheet.text("cd"), GetParam().cd);
}

// cd is 100 * current / area, rounded to six decimals: 100 * 1 / 3 gives 33.333333. An area that
// is empty or reads as 0 leaves the last text. An empty current reads as 0 and does give a result,
// which is why the overflow case ends with "0" and not "old": the area was written first, and
// 1e300 / 1e-300 then overflows.
INSTANTIATE_TEST_SUITE_P(
    Writes, AppliedCurrentDensity,
    ::testing::Values(
        Density{"no_area_keeps_the_old_text", {{"I", "2"}}, "old"},
        Density{"area_1", {{"I", "2"}, {"Area", "1"}}, "200"},
        Density{"area_10", {{"I", "2"}, {"Area", "1"}, {"Area", "10"}}, "20"},
        Density{"rounded", {{"I", "1"}, {"Area", "3"}}, "33.333333"},
        Density{"emptied_area_keeps_it", {{"I", "1"}, {"Area", "3"}, {"Area", ""}}, "33.333333"},
        Density{"zero_area_keeps_it", {{"I", "1"}, {"Area", "3"}, {"Area", "0"}}, "33.333333"},
        Density{"question_mark_area_keeps_it", {{"I", "1"}, {"Area", "?"}}, "old"},
        Density{"no_current", {{"Area", "5"}}, "0"},
        Density{"overflow_keeps_it", {{"Area", "1e-300"}, {"I", "1e300"}}, "0"}),
    [](const auto& info) { return std::string(info.param.tag); });

} // namespace
} // namespace ionvale::testing
