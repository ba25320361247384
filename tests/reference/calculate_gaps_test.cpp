// Two and three gaps at once. The order of the checks decides which field gets the "?" and the
// message, and which branch resets a later column; a case with one gap cannot show that order.
// Each row names what the order decides; every other field must then hold what the reference model
// holds after the same keystrokes.
#include "sheet/field_sheet.h"

#include "sheet_model.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace ionvale::reference {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

inline constexpr int copper = 22, zinc = 103, nickel = 57;

// Selects the field's text and types over it, key by key; an empty text deletes it.
template <class Sheet>
void retypeOn(Sheet& sheet, const std::string& field, const std::string& text) {
    if (text.empty())
        sheet.write(field, "");
    for (std::size_t i = 0; i < text.size(); ++i)
        sheet.write(field, i == 0 ? text.substr(0, 1) : sheet.text(field) + text[i]);
}

// The same keystrokes on the program's sheet and on the model.
struct Both {
    FieldSheet sheet;
    SheetModel model;
    std::vector<std::string> messages;

    Both() {
        sheet.setMessageHook([this](const std::string& text, const std::string& title) {
            EXPECT_EQ(title, "Ionvale");
            messages.push_back(text);
        });
    }
    void choose(const std::string& picker, int row) {
        sheet.choose(picker, row);
        model.choose(picker, row);
    }
    void retype(const std::string& field, const std::string& text) {
        retypeOn(sheet, field, text);
        retypeOn(model, field, text);
    }
    void calculate() {
        sheet.calculate();
        model.calculate();
    }
    void expectEveryFieldAsTheModel() const {
        for (const std::string& name : fieldNames)
            EXPECT_EQ(sheet.text(name), model.text(name)) << "field " << name;
        EXPECT_EQ(messages, model.messages);
    }
};

// Copper 61.37 %, zinc and nickel 7.25 %, on an off-round deposit: every column complete.
void enterThreeElements(Both& both) {
    both.choose("Element1", copper);
    both.choose("Element2", zinc);
    both.choose("Element3", nickel);
    for (const auto& [field, text] : Texts{{"v1", "2"},
                                           {"p1", "61.37"},
                                           {"v2", "2"},
                                           {"p3", "7.25"},
                                           {"v3", "3"},
                                           {"W", "1.2345"},
                                           {"t", "1234.5"},
                                           {"Area", "37.8"},
                                           {"I", "0.873"},
                                           {"Volt", "2.61"}})
        both.retype(field, text);
}

struct StageAGaps {
    const char* tag;
    Texts gaps;       // each emptied, or typed over, before Calculate
    const char* mark; // the field that gets the "?"
    const char* message;
};

class FirstColumnGaps : public ::testing::TestWithParam<StageAGaps> {};

TEST_P(FirstColumnGaps, MarkTheFirstInTheOrderOfTheChecks) {
    Both both;
    enterThreeElements(both);
    for (const auto& [field, text] : GetParam().gaps)
        both.retype(field, text);
    both.calculate();
    EXPECT_EQ(both.sheet.text(GetParam().mark), "?");
    ASSERT_EQ(both.messages.size(), 1u);
    EXPECT_EQ(both.messages[0], GetParam().message);
    // The later gaps were not checked: none of them got the mark.
    for (const auto& [field, text] : GetParam().gaps) {
        if (field != GetParam().mark) {
            EXPECT_NE(both.sheet.text(field), "?") << field;
        }
    }
    // Column 1's pass did not run.
    for (const char* result : {"c1", "w1", "I1", "w4", "Wh1", "t1", "cd1", "Ee1"})
        EXPECT_EQ(both.sheet.text(result), "") << result;
    both.expectEveryFieldAsTheModel();
}

constexpr const char* valency = "Enter valency of element #1";
constexpr const char* percentage = "Enter percentage of element #1 in weight %";
constexpr const char* weight = "Enter weight  of the deposit in grams";
constexpr const char* duration = "Enter deposition duration in seconds";
constexpr const char* area = "Enter deposition area in cm^2";
constexpr const char* current = "Enter applied current in amperes";
constexpr const char* voltage = "Enter cell voltage in volts";

INSTANTIATE_TEST_SUITE_P(
    Checks, FirstColumnGaps,
    ::testing::Values(
        StageAGaps{"valency_before_percent", {{"p1", ""}, {"v1", ""}}, "v1", valency},
        StageAGaps{"zero_valency_before_weight", {{"W", ""}, {"v1", "0"}}, "v1", valency},
        StageAGaps{"percent_before_weight", {{"W", ""}, {"p1", ""}}, "p1", percentage},
        StageAGaps{"weight_before_time", {{"t", ""}, {"W", ""}}, "W", weight},
        StageAGaps{"time_before_area", {{"Area", ""}, {"t", ""}}, "t", duration},
        StageAGaps{"area_before_current", {{"I", ""}, {"Area", ""}}, "Area", area},
        StageAGaps{"current_before_voltage", {{"Volt", ""}, {"I", ""}}, "I", current},
        StageAGaps{"weight_before_voltage", {{"Volt", ""}, {"W", ""}}, "W", weight},
        StageAGaps{
            "time_before_current_and_voltage", {{"Volt", ""}, {"I", ""}, {"t", ""}}, "t", duration},
        StageAGaps{"percent_before_area_and_voltage",
                   {{"Volt", ""}, {"Area", ""}, {"p1", ""}},
                   "p1",
                   percentage},
        StageAGaps{
            "weight_before_area_and_current", {{"I", ""}, {"Area", ""}, {"W", ""}}, "W", weight},
        StageAGaps{"zero_valency_before_time_and_area",
                   {{"Area", ""}, {"t", ""}, {"v1", "0"}},
                   "v1",
                   valency},
        // Only the valency is tested for 0: a zero elsewhere is no gap.
        StageAGaps{"zero_percent_is_no_gap_before_weight", {{"p1", "0"}, {"W", ""}}, "W", weight},
        StageAGaps{"zero_weight_is_no_gap_before_time", {{"W", "0"}, {"t", ""}}, "t", duration},
        StageAGaps{"zero_area_is_no_gap_before_current", {{"Area", "0"}, {"I", ""}}, "I", current}),
    [](const auto& info) { return std::string(info.param.tag); });

// Columns 2 and 3. The branch shows in the fields the reset writes and those it keeps: the field
// that showed the gap keeps its text. The weight percentages are rewritten by their reactions, so
// the valencies, names and atomic weights tell the branches apart.
struct LaterGaps {
    const char* tag;
    Texts gaps;
    Texts after; // the texts that tell the branch
};

class LaterColumnGaps : public ::testing::TestWithParam<LaterGaps> {};

TEST_P(LaterColumnGaps, ResetByTheFirstGapInTheirOrder) {
    Both both;
    enterThreeElements(both);
    for (const auto& [field, text] : GetParam().gaps)
        both.retype(field, text);
    both.calculate();
    EXPECT_TRUE(both.messages.empty());
    for (const auto& [field, text] : GetParam().after)
        EXPECT_EQ(both.sheet.text(field), text) << "field " << field;
    EXPECT_NE(both.sheet.text("c1"), ""); // column 1 ran
    both.expectEveryFieldAsTheModel();
}

INSTANTIATE_TEST_SUITE_P(
    Branches, LaterColumnGaps,
    ::testing::Values(
        // B1: the name is tested first; B1 empties the valency and keeps the missing name.
        LaterGaps{"B1_before_B2", {{"p2", ""}, {"Element2", ""}}, {{"v2", ""}, {"Combo2", ""}}},
        LaterGaps{"B1_before_B5",
                  {{"v2", "0"}, {"Element2", ""}},
                  {{"v2", ""}, {"Element2", ""}, {"p1", "100"}}},
        // B3 before B5: the weight % is tested before the valency, whose '0' the reset empties.
        LaterGaps{"B3_before_B5",
                  {{"v2", "0"}, {"p2", "0"}},
                  {{"v2", ""}, {"Element2", ""}, {"p1", "100"}}},
        LaterGaps{"B2_before_B5",
                  {{"v2", "0"}, {"p2", ""}},
                  {{"v2", ""}, {"Element2", ""}, {"Element3", ""}}},
        LaterGaps{"B1_before_B3_and_B5",
                  {{"v2", "0"}, {"p2", "0"}, {"Element2", ""}},
                  {{"v2", ""}, {"Combo2", ""}, {"Combo3", ""}, {"v3", ""}}},
        // B5 alone keeps the '0'.
        LaterGaps{"B5_alone", {{"v2", "0"}}, {{"v2", "0"}, {"Element2", ""}}},
        // Column 3, with column 2 complete.
        LaterGaps{"C1_before_C3",
                  {{"p3", "0"}, {"Element3", ""}},
                  {{"v3", ""}, {"Combo3", ""}, {"Element2", "Zinc"}}},
        LaterGaps{"C1_before_C5", {{"v3", "0"}, {"Element3", ""}}, {{"v3", ""}, {"Combo3", ""}}},
        LaterGaps{"C3_before_C5",
                  {{"v3", "0"}, {"p3", "0"}},
                  {{"v3", ""}, {"Element3", ""}, {"Combo3", ""}, {"Element2", "Zinc"}}},
        LaterGaps{"C5_alone", {{"v3", "0"}}, {{"v3", "0"}, {"Element3", ""}, {"Combo3", ""}}},
        LaterGaps{"C1_before_C3_and_C5",
                  {{"v3", "0"}, {"p3", "0"}, {"Element3", ""}},
                  {{"v3", ""}, {"Combo3", ""}, {"p1", "61.37"}}},
        // A gap in column 2 resets column 3 too, whatever column 3 lacks.
        LaterGaps{"B3_resets_column_3_with_its_own_gap",
                  {{"v3", "0"}, {"p2", "0"}},
                  {{"v2", ""}, {"v3", ""}, {"Element3", ""}, {"Element2", ""}}}),
    [](const auto& info) { return std::string(info.param.tag); });

} // namespace
} // namespace ionvale::reference
