// Every change reaction with its operands typed in every order, and edited afterwards, checked
// after every keystroke. A reaction bound to the wrong field can still end with the right value
// when a later keystroke happens to run the right one; only the keystroke in between shows it.
#include "sheet/field_sheet.h"

#include "sheet_model.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace ionvale::reference {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

constexpr char backspace = '\b';

template <class Sheet>
void press(Sheet& sheet, const std::string& field, char key) {
    std::string text = sheet.text(field);
    if (key == backspace) {
        if (!text.empty())
            text.pop_back();
    } else {
        text.push_back(key);
    }
    sheet.write(field, text);
}

struct Keystroke {
    std::string field;
    char key;
    Texts after; // what the fields show after it
};

// The current density by hand: cd = I / (Area / 100), rounded to 6 decimals, after every key.
TEST(ReactionOrders, TheCurrentDensityFollowsEveryKeystrokeInEitherOrder) {
    const std::vector<std::vector<Keystroke>> sessions = {
        // The current first: without an area every keystroke faults and cd keeps its text.
        {{"I", '0', {{"cd", ""}}},
         {"I", '.', {{"cd", ""}}},
         {"I", '3', {{"cd", ""}}},
         {"I", '7', {{"cd", ""}}},
         {"Area", '1', {{"cd", "37"}}},
         {"Area", '2', {{"cd", "3.083333"}}},
         {"Area", '.', {{"cd", "3.083333"}}},
         {"Area", '5', {{"cd", "2.96"}}},
         // Later edits of either operand.
         {"Area", backspace, {{"cd", "3.083333"}}},
         {"Area", '7', {{"cd", "2.913386"}}},
         {"I", backspace, {{"cd", "2.362205"}}},
         {"I", '9', {{"cd", "3.070866"}}},
         {"I", backspace, {{"cd", "2.362205"}}}},
        // The area first: without a current the density is 0.
        {{"Area", '1', {{"cd", "0"}}},
         {"Area", '2', {{"cd", "0"}}},
         {"Area", '.', {{"cd", "0"}}},
         {"Area", '5', {{"cd", "0"}}},
         {"I", '0', {{"cd", "0"}}},
         {"I", '.', {{"cd", "0"}}},
         {"I", '3', {{"cd", "2.4"}}},
         {"I", '7', {{"cd", "2.96"}}},
         {"I", backspace, {{"cd", "2.4"}}},
         {"Area", backspace, {{"cd", "2.5"}}},
         {"Area", backspace, {{"cd", "2.5"}}},
         {"Area", backspace, {{"cd", "30"}}},
         {"Area", backspace, {{"cd", "30"}}}},
    };
    for (const auto& session : sessions) {
        FieldSheet sheet;
        for (std::size_t i = 0; i < session.size(); ++i) {
            const Keystroke& key = session[i];
            press(sheet, key.field, key.key);
            for (const auto& [field, text] : key.after)
                EXPECT_EQ(sheet.text(field), text)
                    << "after keystroke " << i + 1 << " into " << key.field << " (now '"
                    << sheet.text(key.field) << "')";
        }
    }
}

struct Operand {
    std::string field, text;
};

struct OrderCase {
    const char* tag;
    std::vector<Operand> operands;
    std::vector<std::string> watched; // the operands and what their reactions write
    // The texts at the end of each order, written as "p1 p3 p2": the order of typing.
    std::vector<std::pair<std::string, Texts>> ends;
    // Later edits after the first order, with the texts after each keystroke.
    std::vector<Keystroke> edits;
};

class EveryOrder : public ::testing::TestWithParam<OrderCase> {};

// Every order of typing the operands, each typed over its field's text, each key checked against
// the reference model, each order's end against the hand-worked texts; then later edits, checked
// against both.
TEST_P(EveryOrder, AgreesAfterEveryKeystroke) {
    const OrderCase& order = GetParam();
    std::vector<std::size_t> sequence(order.operands.size());
    std::iota(sequence.begin(), sequence.end(), 0);
    bool first = true;
    do {
        std::string name;
        for (std::size_t i : sequence)
            name += (name.empty() ? "" : " ") + order.operands[i].field;
        SCOPED_TRACE("typed in the order " + name);
        FieldSheet sheet;
        SheetModel model;
        const auto expectAsModel = [&](const std::string& after) {
            for (const std::string& field : order.watched)
                EXPECT_EQ(sheet.text(field), model.text(field)) << field << " after " << after;
        };
        // Each operand typed over what its field holds: the first key replaces the selection.
        for (std::size_t i : sequence) {
            const Operand& operand = order.operands[i];
            for (std::size_t k = 0; k < operand.text.size(); ++k) {
                const std::string first(1, operand.text[0]);
                if (k == 0) {
                    sheet.write(operand.field, first);
                    model.write(operand.field, first);
                } else {
                    press(sheet, operand.field, operand.text[k]);
                    press(model, operand.field, operand.text[k]);
                }
                expectAsModel(std::string("'") + operand.text[k] + "' into " + operand.field);
            }
        }
        const auto end = std::find_if(order.ends.begin(), order.ends.end(),
                                      [&](const auto& entry) { return entry.first == name; });
        ASSERT_NE(end, order.ends.end()) << "no end written down for this order";
        for (const auto& [field, text] : end->second)
            EXPECT_EQ(sheet.text(field), text) << field;

        if (!first)
            continue;
        first = false;
        for (const Keystroke& key : order.edits) {
            press(sheet, key.field, key.key);
            press(model, key.field, key.key);
            expectAsModel("the edit of " + key.field);
            for (const auto& [field, text] : key.after)
                EXPECT_EQ(sheet.text(field), text) << field << " after the edit of " << key.field;
        }
    } while (std::next_permutation(sequence.begin(), sequence.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, EveryOrder,
    ::testing::Values(
        // A percentage typed while p1 is empty is removed at once; p1 completes p2 and p3.
        OrderCase{"weight_percent_complement",
                  {{"p1", "12.5"}, {"p2", "30.25"}, {"p3", "7.125"}},
                  {"p1", "p2", "p3"},
                  {{"p1 p2 p3", {{"p1", "12.5"}, {"p2", "80.375"}, {"p3", "7.125"}}},
                   {"p1 p3 p2", {{"p1", "12.5"}, {"p2", "30.25"}, {"p3", "57.25"}}},
                   {"p2 p1 p3", {{"p1", "12.5"}, {"p2", "80.375"}, {"p3", "7.125"}}},
                   {"p2 p3 p1", {{"p1", "12.5"}, {"p2", "87.5"}, {"p3", "0"}}},
                   {"p3 p1 p2", {{"p1", "12.5"}, {"p2", "30.25"}, {"p3", "57.25"}}},
                   {"p3 p2 p1", {{"p1", "12.5"}, {"p2", "87.5"}, {"p3", "0"}}}},
                  {{"p1", backspace, {{"p2", "80.875"}, {"p3", "7.125"}}},
                   {"p1", '7', {{"p2", "80.175"}, {"p3", "7.125"}}},
                   {"p3", backspace, {{"p2", "80.18"}, {"p3", "7.12"}}},
                   {"p2", backspace, {{"p2", "80.1"}, {"p3", "7.2"}}},
                   {"p1", backspace, {{"p2", "80.8"}, {"p3", "7.2"}}},
                   {"p1", backspace, {{"p2", "80.8"}, {"p3", "7.2"}}},
                   {"p1", backspace, {{"p2", "91.8"}, {"p3", "7.2"}}},
                   {"p1", backspace, {{"p2", ""}, {"p3", ""}}},
                   {"p2", '4', {{"p2", ""}, {"p3", ""}}}}},
        // A valency typed while v1 is empty is removed at once, with the other one.
        OrderCase{"valency_guard",
                  {{"v1", "2"}, {"v2", "3.5"}, {"v3", "1.25"}},
                  {"v1", "v2", "v3"},
                  {{"v1 v2 v3", {{"v1", "2"}, {"v2", "3.5"}, {"v3", "1.25"}}},
                   {"v1 v3 v2", {{"v1", "2"}, {"v2", "3.5"}, {"v3", "1.25"}}},
                   {"v2 v1 v3", {{"v1", "2"}, {"v2", ""}, {"v3", "1.25"}}},
                   {"v2 v3 v1", {{"v1", "2"}, {"v2", ""}, {"v3", ""}}},
                   {"v3 v1 v2", {{"v1", "2"}, {"v2", "3.5"}, {"v3", ""}}},
                   {"v3 v2 v1", {{"v1", "2"}, {"v2", ""}, {"v3", ""}}}},
                  {{"v1", backspace, {{"v2", "3.5"}, {"v3", "1.25"}}},
                   {"v3", backspace, {{"v2", ""}, {"v3", ""}}},
                   {"v1", '4', {{"v2", ""}, {"v3", ""}}},
                   {"v2", '6', {{"v2", "6"}, {"v3", ""}}},
                   {"v3", '7', {{"v2", "6"}, {"v3", "7"}}}}},
        OrderCase{"applied_current_density",
                  {{"I", "0.37"}, {"Area", "12.5"}},
                  {"I", "Area", "cd"},
                  {{"I Area", {{"cd", "2.96"}}}, {"Area I", {{"cd", "2.96"}}}},
                  {{"Area", backspace, {{"cd", "3.083333"}}},
                   {"I", '1', {{"cd", "3.091667"}}},
                   {"Area", '7', {{"cd", "2.92126"}}}}}),
    [](const auto& info) { return std::string(info.param.tag); });

} // namespace
} // namespace ionvale::reference
