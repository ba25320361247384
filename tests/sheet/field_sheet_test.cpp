/*
 * Drives a sheet through its public calls and checks what reaches the fields: texts written by
 * name, rows chosen in pickers, and the reactions these set off in other fields. Tests built on
 * SheetTest start from a new sheet, change it with write or choose, then compare it through text,
 * listIndex or expectTexts. A change observer records the order of changes or answers them with
 * further writes. The table tests hold elementTable against literal rows and against what the
 * pickers list.
 */
#include "sheet/element_table.h"
#include "sheet/fields.h"

#include "sheet_fixture.h"

#include <set>
#include <stdexcept>

namespace ionvale::testing {
namespace {

TEST_F(SheetTest, StartsEmptyButForOneBlankInElement2) {
    for (const FieldInfo& info : fieldCatalogue) {
        EXPECT_EQ(sheet.text(info.name), info.field == Field::Element2 ? " " : "") << info.name;
        if (isPicker(info.kind)) {
            EXPECT_EQ(sheet.listIndex(info.name), -1) << info.name;
        }
    }
}

TEST(FieldCatalogue, HasFiftyNineUniqueNamesAndFindsEachByName) {
    std::set<std::string_view> names;
    for (const FieldInfo& info : fieldCatalogue) {
        names.insert(info.name);
        EXPECT_EQ(fieldNamed(info.name), info.field);
    }
    // The set drops duplicates, so a name listed twice would bring the count below the number of
    // entries.
    EXPECT_EQ(names.size(), 59u);
    EXPECT_FALSE(fieldNamed("P1")) << "names are case-sensitive";
}

TEST_F(SheetTest, UnknownNamesAndNonPickersAreRefused) {
    EXPECT_THROW(sheet.text("p4"), std::out_of_range);
    EXPECT_THROW(sheet.write("", "1"), std::out_of_range);
    EXPECT_THROW(sheet.rows("p1"), std::out_of_range);
    EXPECT_THROW(sheet.listIndex("W"), std::out_of_range);
    // With 111 rows the valid choices run from 0 to 110, with -1 for no row, so 111 and -2 are the
    // nearest values beyond either end.
    EXPECT_THROW(sheet.choose("Element1", 111), std::out_of_range);
    EXPECT_THROW(sheet.choose("Element1", -2), std::out_of_range);
    EXPECT_EQ(sheet.listIndex("Element1"), -1) << "a refused choice selects nothing";
}

TEST_F(SheetTest, AWriteThatChangesNothingRunsNoReactionAndNotifiesNobody) {
    std::vector<Field> changes;
    sheet.setChangeObserver([&](Field field) { changes.push_back(field); });
    sheet.write("p1", "40");
    EXPECT_EQ(changes, (std::vector<Field>{Field::p1, Field::p2, Field::p3}));
    changes.clear();
    // With p1 at 40, the 7 makes p3 53 and the 60 makes it 0 again. The sheet is then as the first
    // write left it, so the last write repeats a text that p1 already holds.
    sheet.write("p2", "7");  // p3 follows
    sheet.write("p2", "60"); // p3 back to '0'
    changes.clear();
    sheet.write("p1", "40");
    EXPECT_TRUE(changes.empty());
    expectTexts({{"p1", "40"}, {"p2", "60"}, {"p3", "0"}});
}

TEST_F(SheetTest, TextsAreKeptByteForByte) {
    const std::string pasted = "Zinc \xE2\x80\x94 \xC3\xA9t\xC3\xA9\t\n";
    sheet.write("Element1", pasted);
    // The length is given because a string built from the bare literal would end at the NUL and be
    // empty.
    sheet.write("Volt", std::string("\0x", 2));
    EXPECT_EQ(sheet.text("Element1"), pasted);
    EXPECT_EQ(sheet.text("Volt"), std::string("\0x", 2));
}

TEST(ElementTable, PickersCarryTheTableRowForRow) {
    FieldSheet sheet;
    const struct {
        const char* picker;
        // A pointer to member picks the column of elementTable that this picker has to list.
        std::string_view Element::*column;
    } pickers[] = {{"Element1", &Element::name},       {"Element2", &Element::name},
                   {"Element3", &Element::name},       {"Combo1", &Element::atomicWeight},
                   {"Combo2", &Element::atomicWeight}, {"Combo3", &Element::atomicWeight},
                   {"Combo4", &Element::density},      {"Combo5", &Element::density},
                   {"Combo6", &Element::density}};
    for (const auto& picker : pickers) {
        const auto& rows = sheet.rows(picker.picker);
        // Asserted before the loop, because the same index goes into elementTable and must not run
        // past its end.
        ASSERT_EQ(rows.size(), 111u) << picker.picker;
        for (std::size_t row = 0; row < rows.size(); ++row)
            EXPECT_EQ(rows[row], elementTable[row].*picker.column)
                << picker.picker << " row " << row;
    }
}

TEST(ElementTable, KeepsItsOrderSpellingAndRepeatedRows) {
    const struct {
        std::size_t row;
        const char* name;
        const char* atomicWeight;
        const char* density;
    } rows[] = {{0, "Actinium", "227", "10.06"},         {6, "Astatine", "210", ""},
                {14, "Cesium", "132.91", "1.873"},       {15, "Calcium", "40.08", "1.55"},
                {22, "Copper", "63.55", "8.96"},         {38, "Hydrogen", "1.008", "0.0000899"},
                {50, "Manganse", "54.94", "7.44"},       {51, "Mendelevium", "258", ""},
                {52, "Mecury", "200.59", "13.546"},      {64, "Phosphorous", "30.97", "2.69"},
                {69, "Praseodymiun", "140.91", "6.773"}, {85, "Sulphur", "32.07", "2.07"},
                {100, "Xenon", "131.29", "0.0058971"},   {103, "Zinc", "65.39", "7.133"},
                {105, "Actinium", "227", "10.06"},       {110, "Arsenic", "74.92", "5.78"}};
    for (const auto& expected : rows) {
        const Element& element = elementTable[expected.row];
        EXPECT_EQ(element.name, expected.name) << "row " << expected.row;
        EXPECT_EQ(element.atomicWeight, expected.atomicWeight) << "row " << expected.row;
        EXPECT_EQ(element.density, expected.density) << "row " << expected.row;
    }
    // Rows 105 to 110 repeat rows 0 to 5, so a name alone does not identify a row: Actinium is
    // both 0 and 105.
    for (std::size_t row = 0; row < 6; ++row) {
        EXPECT_EQ(elementTable[105 + row].name, elementTable[row].name);
        EXPECT_EQ(elementTable[105 + row].atomicWeight, elementTable[row].atomicWeight);
        EXPECT_EQ(elementTable[105 + row].density, elementTable[row].density);
    }
    std::size_t withoutDensity = 0;
    for (const Element& element : elementTable)
        withoutDensity += element.density.empty();
    EXPECT_EQ(withoutDensity, 10u);
}

// One choice and its outcome. The tag becomes part of the test's name, so it must be unique and
// hold just letters, digits and underscores; row -1 chooses no row; expected lists the fields to
// check, not the whole sheet.
struct Choice {
    const char* tag;
    const char* picker;
    int row;
    Texts expected;
};

class ChoosingAnElement : public SheetTest, public ::testing::WithParamInterface<Choice> {};

// The six hidden pickers are first filled with distinct letters, so that a column left alone can
// be told from one that was emptied or overwritten. Copper in Element1 replaces a and d, while b,
// c, e and f must survive.
TEST_P(ChoosingAnElement, CopiesTheRowToTheColumnsHiddenPickersOnly) {
    writeAll({{"Combo1", "a"},
              {"Combo2", "b"},
              {"Combo3", "c"},
              {"Combo4", "d"},
              {"Combo5", "e"},
              {"Combo6", "f"}});
    sheet.choose(GetParam().picker, GetParam().row);
    expectTexts(GetParam().expected);
    EXPECT_EQ(sheet.listIndex(GetParam().picker), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ChoosingAnElement,
    ::testing::Values(
        Choice{"copper_in_column_1",
               "Element1",
               copper,
               {{"Element1", "Copper"},
                {"Combo1", "63.55"},
                {"Combo4", "8.96"},
                {"Combo2", "b"},
                {"Combo3", "c"},
                {"Combo5", "e"},
                {"Combo6", "f"}}},
        Choice{"zinc_in_column_2",
               "Element2",
               zinc,
               {{"Element2", "Zinc"},
                {"Combo2", "65.39"},
                {"Combo5", "7.133"},
                {"Combo1", "a"},
                {"Combo4", "d"}}},
        Choice{"repeated_actinium",
               "Element3",
               105,
               {{"Element3", "Actinium"}, {"Combo3", "227"}, {"Combo6", "10.06"}}},
        Choice{
            "astatine_has_no_density", "Element1", astatine, {{"Combo1", "210"}, {"Combo4", ""}}},
        Choice{"hydrogen_density_as_tabled", "Element2", 38, {{"Combo5", "0.0000899"}}},
        Choice{"no_row_empties_all_three",
               "Element1",
               -1,
               {{"Element1", ""}, {"Combo1", ""}, {"Combo4", ""}, {"Combo2", "b"}}}),
    [](const auto& info) { return std::string(info.param.tag); });

TEST_F(SheetTest, ArrowingThroughTheListRunsTheReactionPerMove) {
    std::vector<std::string> weights;
    // Reading the sheet inside the observer shows that the new text is already in place when the
    // notice arrives.
    sheet.setChangeObserver([&](Field field) {
        if (field == Field::Combo3)
            weights.push_back(sheet.text("Combo3"));
    });
    sheet.choose("Element3", 34); // Gold
    sheet.choose("Element3", 35); // Down: Hafnium
    EXPECT_EQ(weights, (std::vector<std::string>{"196.97", "178.49"}));
    expectTexts({{"Element3", "Hafnium"}, {"Combo3", "178.49"}, {"Combo6", "13.31"}});
}

TEST_F(SheetTest, TypingANameChoosesNothing) {
    sheet.choose("Element1", copper);
    // Zinc is also the name of row 103, yet a write changes the text alone: the chosen row and the
    // hidden pickers stay copper's.
    sheet.write("Element1", "Zinc");
    expectTexts({{"Element1", "Zinc"}, {"Combo1", "63.55"}, {"Combo4", "8.96"}});
    EXPECT_EQ(sheet.listIndex("Element1"), copper);
}

TEST_F(SheetTest, ChoosingAHiddenPickerRunsNoReaction) {
    sheet.choose("Combo1", copper);
    expectTexts({{"Combo1", "63.55"}, {"Combo4", ""}, {"Element1", ""}});
}

} // namespace
} // namespace ionvale::testing

namespace ionvale::testing {
namespace {

TEST_F(SheetTest, NestingOfReactionsIsBounded) {
    // A window that answered every change of p2 with a new p1 would recurse for ever.
    int rewrites = 0;
    // Each new p1 gives a different p2, which calls the observer again inside the write still
    // running: 0 gives 100, 1 gives 99, and so on. The chain has no end of its own, so the sheet
    // must cut it off.
    sheet.setChangeObserver([&](Field field) {
        if (field == Field::p2)
            sheet.write("p1", std::to_string(++rewrites));
    });
    sheet.write("p1", "0");
    EXPECT_GT(rewrites, 30);
    EXPECT_LE(rewrites, 64);
    // The observer refers to the local counter, and the sheet outlives this function body, so it
    // is removed here. Left in place, it would also answer the writes below.
    sheet.setChangeObserver(nullptr);
    writeAll({{"p3", "0"}, {"p1", "40"}}); // and the sheet works on afterwards
    expectTexts({{"p2", "60"}, {"p3", "0"}});
}

} // namespace
} // namespace ionvale::testing
