// Every reset branch of the element-2 and element-3 stages of Calculate, the order in which a reset
// writes, and a run of three elements that pins every per-column result and all nine totals.
#include "sheet_fixture.h"

namespace ionvale::testing {
namespace {

inline constexpr int nickel = 57;

class CalculateBranches : public SheetTest {
protected:
    // Copper 60 %, zinc 30 % and nickel 10 % (p3 completed), all of valency 2, with the worked
    // example's deposit: every column complete.
    void enterThreeElements() {
        sheet.choose("Element1", copper);
        sheet.choose("Element2", zinc);
        sheet.choose("Element3", nickel);
        writeAll({{"v1", "2"}, {"p1", "60"}, {"v2", "2"}, {"p2", "30"}, {"v3", "2"}});
        enterDeposit();
    }
};

// One branch: the writes that make a column incomplete, and the texts after Calculate of the
// fields that a reset or a pass may write. A field marked "kept" before the run must keep it.
struct Branch {
    const char* tag;
    Texts makeIncomplete;
    Texts after;
};

class ResetBranches : public CalculateBranches, public ::testing::WithParamInterface<Branch> {};

TEST_P(ResetBranches, WriteEmptyAndKeepTheFieldsOfTheirBranch) {
    enterThreeElements();
    writeAll(GetParam().makeIncomplete);
    // Column 2's and 3's scratch and results, and a total, so that the run shows what it wrote.
    writeAll({{"f2", "kept"},
              {"e2", "kept"},
              {"c2", "kept"},
              {"f3", "kept"},
              {"e3", "kept"},
              {"c3", "kept"},
              {"Wh", "kept"}});
    const std::string density2 = sheet.text("Combo5"), density3 = sheet.text("Combo6");
    sheet.calculate();
    EXPECT_TRUE(messages.empty());
    expectTexts(GetParam().after);
    // No branch touches the densities, and every branch goes on to the totals.
    expectTexts({{"Combo5", density2}, {"Combo6", density3}, {"Wh", "6"}});
    EXPECT_EQ(sheet.listIndex("Element2"), zinc);
    EXPECT_EQ(sheet.listIndex("Combo3"), nickel);
}

// After a reset of column 2 element 1 is the whole deposit: p1 '100', and the complements leave
// p2 at '0' and p3 empty, whatever order of writes brought them there.
const Texts column2Reset = {{"p1", "100"},    {"p2", "0"},      {"p3", ""},     {"v3", ""},
                            {"Element2", ""}, {"Element3", ""}, {"Combo2", ""}, {"Combo3", ""},
                            {"f2", "kept"},   {"e2", "kept"},   {"c2", "kept"}, {"f3", "kept"},
                            {"e3", "kept"},   {"c3", "kept"}};

// After a reset of column 3 alone, column 2 keeps its element and has run its pass.
const Texts column3Reset = {{"p1", "60"},     {"v2", "2"},         {"Element2", "Zinc"},
                            {"Element3", ""}, {"Combo2", "65.39"}, {"Combo3", ""},
                            {"f3", "kept"},   {"e3", "kept"},      {"c3", "kept"}};

Texts with(Texts texts, const Texts& more) {
    texts.insert(texts.end(), more.begin(), more.end());
    return texts;
}

INSTANTIATE_TEST_SUITE_P(
    Stages, ResetBranches,
    ::testing::Values(
        Branch{"B1_element2_empty", {{"Element2", ""}}, with(column2Reset, {{"v2", ""}})},
        Branch{"B2_p2_empty", {{"p2", ""}}, with(column2Reset, {{"v2", ""}})},
        Branch{"B3_p2_reads_0", {{"p2", "0"}}, with(column2Reset, {{"v2", ""}})},
        Branch{"B3_p2_a_lone_minus", {{"p2", "-"}}, with(column2Reset, {{"v2", ""}})},
        Branch{"B4_v2_empty", {{"v2", ""}}, with(column2Reset, {{"v2", ""}})},
        // The valency that showed the gap is not written.
        Branch{"B5_v2_reads_0", {{"v2", "0"}}, with(column2Reset, {{"v2", "0"}})},
        // Column 2 runs its pass with 30 %; emptying p3 then makes p2 take the rest.
        Branch{"C1_element3_empty",
               {{"Element3", ""}},
               with(column3Reset,
                    {{"p2", "40"}, {"p3", "0"}, {"v3", ""}, {"f2", "0.3"}, {"c2", "18.44701"}})},
        // p2 first takes the rest, so that emptying p3 leaves it empty.
        Branch{"C2_p3_empty",
               {{"p2", "40"}, {"p3", ""}},
               with(column3Reset, {{"p2", "40"}, {"p3", ""}, {"v3", ""}, {"f2", "0.4"}})},
        Branch{"C3_p3_reads_0",
               {{"p2", "40"}},
               with(column3Reset, {{"p2", "40"}, {"p3", "0"}, {"v3", ""}, {"f2", "0.4"}})},
        Branch{"C4_v3_empty",
               {{"v3", ""}},
               with(column3Reset, {{"p2", "40"}, {"p3", "0"}, {"v3", ""}, {"f2", "0.3"}})},
        Branch{"C5_v3_reads_0",
               {{"v3", "0"}},
               with(column3Reset, {{"p2", "40"}, {"p3", "0"}, {"v3", "0"}, {"f2", "0.3"}})}),
    [](const auto& info) { return std::string(info.param.tag); });

// The writes of a reset, in the order of its table, with the writes its reactions make in
// between: the input fields and pickers of columns 1 to 3 as a run changes them.
class ResetOrder : public CalculateBranches {
protected:
    Texts inputWritesOfCalculate() {
        Texts writes;
        sheet.setChangeObserver([&](Field field) {
            const FieldKind kind = infoOf(field).kind;
            if (kind == FieldKind::Input || isPicker(kind))
                writes.emplace_back(std::string(nameOf(field)), sheet.text(field));
        });
        sheet.calculate();
        sheet.setChangeObserver(nullptr);
        return writes;
    }
};

TEST_F(ResetOrder, ColumnTwoEmptiesItsFieldsInOrderAndColumnThreeFindsNothingLeft) {
    enterThreeElements();
    sheet.write("Element2", "");
    const Texts expected = {
        // p1 := '100': p2 takes 100 - (10 + 100), and p3 stays 10.
        {"p1", "100"},
        {"p2", "-10"},
        // p2 := empty: p3 takes the rest, 0, and p2 in turn.
        {"p2", ""},
        {"p3", "0"},
        {"p2", "0"},
        {"p3", ""},
        {"v2", ""},
        {"v3", ""},
        {"Element3", ""},
        {"Combo2", ""},
        {"Combo3", ""},
    };
    EXPECT_EQ(inputWritesOfCalculate(), expected);
}

TEST_F(ResetOrder, ColumnThreeWithoutValencyEmptiesP3FirstAndKeepsV3) {
    enterThreeElements();
    sheet.write("v3", "");
    const Texts expected = {
        // p3 := empty: p2 takes 100 - (0 + 60), and p3 then the rest of that, 0.
        {"p3", ""}, {"p2", "40"}, {"p3", "0"}, {"Element3", ""}, {"Combo3", ""},
    };
    EXPECT_EQ(inputWritesOfCalculate(), expected);
}

TEST_F(CalculateBranches, ThreeElementsGiveEveryResultAndEveryTotal) {
    enterThreeElements();
    EXPECT_EQ(sheet.text("p3"), "10");
    sheet.calculate();
    EXPECT_TRUE(messages.empty());
    // Column by column: copper 60 %, zinc 30 %, nickel 10 %.
    expectTexts({{"f1", "0.6"},
                 {"e1", "0.000329274611398964"},
                 {"c1", "37.962234"},
                 {"w1", "1.422466"},
                 {"I1", "0.759245"},
                 {"w4", "0.9"},
                 {"Wh1", "2.277735"},
                 {"t1", "10.044643"},
                 {"cd1", "0.759245"},
                 {"Ee1", "2.530817"}});
    expectTexts({{"f2", "0.3"},
                 {"e2", "0.00033880829015544"},
                 {"c2", "18.44701"},
                 {"w2", "0.731826"},
                 {"I2", "0.36894"},
                 {"w5", "0.45"},
                 {"Wh2", "1.10682"},
                 {"t2", "6.308706"},
                 {"cd2", "0.36894"},
                 {"Ee2", "2.4596"}});
    expectTexts({{"f3", "0.1"},
                 {"e3", "0.000304093264248705"},
                 {"c3", "6.850968"},
                 {"w3", "0.218947"},
                 {"I3", "0.137019"},
                 {"w6", "0.15"},
                 {"Wh3", "0.411057"},
                 {"t3", "1.685015"},
                 {"cd3", "0.137019"},
                 {"Ee3", "2.74038"}});
    expectTexts({{"c", "63.260212"},
                 {"wt", "2.373239"},
                 {"It", "1.265204"},
                 {"w7", "1.5"},
                 {"Wh", "6"},
                 {"t4", "18.038364"},
                 {"cd", "2"},
                 {"cd4", "1.265204"},
                 {"Eet", "2.530408"}});
    // Nothing was reset.
    expectTexts({{"p1", "60"}, {"p2", "30"}, {"p3", "10"}, {"Element3", "Nickel"}});
}

} // namespace
} // namespace ionvale::testing
