/*
 * Checks Calculate by the texts it leaves in the fields, the message boxes it shows and the fault
 * it returns. A run goes through a check of the inputs, a pass for column 1, columns 2 and 3 in
 * turn, each of which is either computed or reset, and last the totals. All stages work on the
 * same field texts, so a result left by an earlier run can enter a later sum. A missing input
 * skips column 1 but lets the other stages run, while a fault ends the run where it stands.
 */
#include "sheet_fixture.h"

namespace ionvale::testing {
namespace {

class Calculate : public SheetTest {
protected:
    // Copper, valency 2, 100 %, with the worked example's deposit.
    void enterCopper(const char* percent = "100") {
        sheet.choose("Element1", copper);
        // The reaction to p1 completes the other percentages: "70" leaves p2 at 30 and p3 at 0.
        // "100" leaves p2 at 0, and the run then resets column 2.
        writeAll({{"v1", "2"}, {"p1", percent}});
        enterDeposit();
    }
    // Needs v1 filled first, since writing v2 while v1 is empty empties v2 again. p2 is not
    // written here: it keeps the rest that p1's reaction gave it.
    void enterZincAsElement2() {
        sheet.choose("Element2", zinc);
        sheet.write("v2", "2");
    }
    // Marks every output so that a test can see which ones a run left untouched.
    void markOutputs() {
        // Call this after enterDeposit, whose current and area make a reaction write cd and so
        // would replace the mark. The mark has no leading number, so a total that sums a marked
        // column reads it as 0.
        for (const FieldInfo& info : fieldCatalogue)
            if (info.kind == FieldKind::Output)
                sheet.write(info.name, "old");
    }
};

TEST_F(Calculate, CopperAloneGivesTheWorkedExample) {
    enterCopper();
    sheet.calculate();
    EXPECT_TRUE(messages.empty());
    // The deposit weighs 1.5 out of a possible 2.370777, so c1 is 100 * 1.5 / 2.370777 =
    // 63.270391. I1 is that percentage of the 2 A applied, and Ee1 is 3.796224 / 1.5 = 2.530816.
    // The totals repeat column 1 except for Wh and cd, which count the whole applied current.
    expectTexts({{"f1", "1"},
                 {"e1", "0.000329274611398964"},
                 {"c1", "63.270391"},
                 {"w1", "2.370777"},
                 {"I1", "1.265408"},
                 {"w4", "1.5"},
                 {"Wh1", "3.796224"},
                 {"t1", "16.741071"},
                 {"cd1", "1.265408"},
                 {"Ee1", "2.530816"},
                 // stage B found p2 at '0' and reset column 2
                 {"p1", "100"},
                 {"p2", "0"},
                 {"p3", ""},
                 {"Element2", ""},
                 {"c", "63.270391"},
                 {"wt", "2.370777"},
                 {"It", "1.265408"},
                 {"w7", "1.5"},
                 {"Wh", "6"},
                 {"t4", "16.741071"},
                 {"cd", "2"},
                 {"cd4", "1.265408"},
                 {"Eet", "2.530816"}});
}

TEST_F(Calculate, CopperWithZincSumsBothColumns) {
    enterCopper("70");
    enterZincAsElement2();
    EXPECT_EQ(sheet.text("p2"), "30");
    sheet.calculate();
    // c is 44.289274 + 18.44701 = 62.736284, and It is that percentage of 2 A, 1.254725.
    expectTexts({{"c1", "44.289274"},
                 {"c2", "18.44701"},
                 {"c", "62.736284"},
                 {"wt", "2.39137"},
                 {"It", "1.254725"},
                 {"w7", "1.5"},
                 {"t4", "18.027456"}});
    // The deposit's energy per gram, not the sum of the elements' own.
    EXPECT_EQ(sheet.text("Eet"), "2.50945");
    EXPECT_EQ(sheet.text("Ee1"), "2.530814");
    EXPECT_EQ(sheet.text("Ee2"), "2.4596");
}

// With copper in both columns at 50 %, energy and weight halve together, so each column's ratio
// and the deposit's are the same. Adding the two columns would give 5.061632 instead.
TEST_F(Calculate, AnAlloyOfOneElementReportsThatElementsEnergyPerGram) {
    enterCopper("50");
    sheet.choose("Element2", copper);
    sheet.write("v2", "2");
    sheet.calculate();
    EXPECT_EQ(sheet.text("Eet"), "2.530816");
    EXPECT_EQ(sheet.text("Ee1"), "2.530816");
    EXPECT_EQ(sheet.text("Ee2"), "2.530816");
}

TEST_F(Calculate, AZeroNetWeightLeavesTheNetEnergyPerGram) {
    enterCopper();
    writeAll({{"Volt", ""}, {"Eet", "kept"}}); // column 1 then never runs, and w7 reads 0
    sheet.calculate();
    EXPECT_EQ(messages, std::vector<std::string>{"Enter cell voltage in volts"});
    // cd comes from the applied current and area, so it does not depend on column 1, while cd4
    // follows the net current, 0. Eet would divide by w7 and is left unwritten when that is 0.
    expectTexts({{"w7", "0"}, {"cd", "2"}, {"cd4", "0"}, {"Eet", "kept"}});
}

TEST_F(Calculate, OnTheFreshSheetMarksV1AndStillRunsTheOtherStages) {
    std::string v1WhileShown;
    // The hook runs while the box is up, which is the only moment that shows the mark is written
    // before the message and not after it.
    sheet.setMessageHook([&](const std::string& text, const std::string& title) {
        messages.push_back(text);
        EXPECT_EQ(title, "Ionvale");
        v1WhileShown = sheet.text("v1");
    });
    EXPECT_EQ(sheet.calculate(), Fault::Kind::InvalidOperation); // the message is no fault
    // Every input of the check is empty here, yet only the valency is reported: the check stops at
    // the first gap.
    EXPECT_EQ(messages, std::vector<std::string>{"Enter valency of element #1"});
    EXPECT_EQ(v1WhileShown, "?");
    expectTexts({{"p1", "100"},
                 {"p2", "0"},
                 {"p3", ""},
                 {"Element2", ""},
                 {"c", "0"},
                 {"wt", "0"},
                 {"It", "0"},
                 {"w7", "0"},
                 {"Wh", "0"},
                 {"t4", "0"},
                 // cd faults on 0 / 0 and stage D ends there
                 {"cd", ""},
                 {"cd4", ""},
                 {"Eet", ""}});
}

struct MissingInput {
    const char* tag;
    const char* field;
    const char* text;
    const char* message;
};

class StageAChecks : public Calculate, public ::testing::WithParamInterface<MissingInput> {};

// Each case spoils one field of a complete entry. Comparing the whole list of messages also
// catches a second box.
TEST_P(StageAChecks, MarkTheFirstMissingInputAndSayWhatToEnter) {
    enterCopper();
    sheet.write(GetParam().field, GetParam().text);
    std::string markWhileShown;
    sheet.setMessageHook([&](const std::string& text, const std::string&) {
        messages.push_back(text);
        markWhileShown = sheet.text(GetParam().field);
    });
    sheet.calculate();
    EXPECT_EQ(messages, std::vector<std::string>{GetParam().message});
    EXPECT_EQ(markWhileShown, "?");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, StageAChecks,
    ::testing::Values(MissingInput{"valency_empty", "v1", "", "Enter valency of element #1"},
                      MissingInput{"valency_zero", "v1", "0.0", "Enter valency of element #1"},
                      MissingInput{"valency_minus", "v1", "-", "Enter valency of element #1"},
                      MissingInput{"percent", "p1", "",
                                   "Enter percentage of element #1 in weight %"},
                      MissingInput{"weight", "W", "", "Enter weight  of the deposit in grams"},
                      MissingInput{"time", "t", "", "Enter deposition duration in seconds"},
                      MissingInput{"area", "Area", "", "Enter deposition area in cm^2"},
                      MissingInput{"current", "I", "", "Enter applied current in amperes"},
                      MissingInput{"voltage", "Volt", "", "Enter cell voltage in volts"}),
    [](const auto& info) { return std::string(info.param.tag); });

TEST_F(Calculate, ABlankTextIsNotMissing) {
    enterCopper();
    // The check asks whether the text is empty, and one blank is not. It then reads as 0, and
    // since the voltage is only multiplied, the energies become 0 without a fault.
    sheet.write("Volt", " ");
    EXPECT_EQ(sheet.calculate(), std::nullopt); // ran to its end
    EXPECT_TRUE(messages.empty());
    expectTexts({{"Wh1", "0"}, {"Wh", "0"}, {"Ee1", "0"}});
}

// Where a run ends: the first field the failing step would have written keeps its text.
struct Stop {
    const char* tag;
    Texts inputs;
    // Results of the steps before the fault, which stay in place because nothing is rolled back.
    Texts written;
    std::vector<std::string> untouched;
};

class FaultingRuns : public Calculate, public ::testing::WithParamInterface<Stop> {};

TEST_P(FaultingRuns, EndSilentlyWithEarlierResultsInPlace) {
    enterCopper();
    // The marks go in before the run and after the deposit, so that an "old" found afterwards
    // proves that the step was not reached.
    markOutputs();
    writeAll(GetParam().inputs);
    EXPECT_TRUE(sheet.calculate().has_value()) << "Calculate does not say that a fault ended it";
    expectTexts(GetParam().written);
    for (const std::string& field : GetParam().untouched)
        EXPECT_EQ(sheet.text(field), "old") << "field " << field;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, FaultingRuns,
    ::testing::Values(Stop{"question_mark_in_weight_at_observed_weight",
                           {{"W", "?"}},
                           {{"c1", "0"}, {"w1", "2.370777"}, {"I1", "0"}},
                           {"w4", "Wh1", "c", "Eet"}},
                      Stop{"lone_minus_in_weight", {{"W", "-"}}, {{"I1", "0"}}, {"w4", "c"}},
                      Stop{"question_mark_in_time_at_efficiency",
                           {{"t", "?"}},
                           {{"f1", "1"}, {"e1", "0.000329274611398964"}},
                           {"c1", "w1", "c"}},
                      Stop{"no_current_at_efficiency", {{"I", "0"}}, {}, {"c1", "c"}},
                      Stop{"question_mark_in_area_at_thickness",
                           {{"Area", "?"}},
                           {{"Wh1", "3.796224"}},
                           {"t1", "cd1", "c"}},
                      Stop{"zero_weight_at_energy_per_gram",
                           {{"W", "0"}},
                           {{"c1", "0"},
                            {"w1", "2.370777"},
                            {"I1", "0"},
                            {"w4", "0"},
                            {"Wh1", "0"},
                            {"t1", "0"},
                            {"cd1", "0"}},
                           {"Ee1", "c", "wt"}},
                      Stop{"zero_percent_at_energy_per_gram",
                           {{"p1", "0"}},
                           {{"w1", "0"}, {"w4", "0"}, {"p2", "100"}},
                           {"Ee1", "c"}},
                      Stop{"overflowing_product_at_efficiency",
                           {{"W", "1e300"}, {"p1", "1e300"}},
                           {{"f1", "1E+298"}},
                           {"c1", "c"}}),
    [](const auto& info) { return std::string(info.param.tag); });

TEST_F(Calculate, AnElementWithoutDensityEndsAtItsThickness) {
    enterCopper();
    // The new row replaces copper's, while valency, percentage and deposit stay. Wh1 needs no
    // density and is still written; t1 divides by it and faults.
    sheet.choose("Element1", astatine);
    markOutputs();
    sheet.calculate();
    EXPECT_NE(sheet.text("Wh1"), "old");
    for (const char* field : {"t1", "cd1", "Ee1", "c"})
        EXPECT_EQ(sheet.text(field), "old") << field;
}

TEST_F(Calculate, QuestionMarkInVoltageCompletesWithZeroEnergies) {
    enterCopper();
    sheet.write("Volt", "?");
    sheet.calculate();
    EXPECT_TRUE(messages.empty());
    // c keeps the value of the worked example because the efficiency does not use the voltage.
    expectTexts({{"Wh1", "0"}, {"Ee1", "0"}, {"Wh", "0"}, {"Eet", "0"}, {"c", "63.270391"}});
}

TEST_F(Calculate, AMissingAreaIsMarkedAndTheTotalsStopAtTheCurrentDensity) {
    enterCopper();
    sheet.write("Area", "");
    markOutputs();
    sheet.calculate();
    EXPECT_EQ(messages, std::vector<std::string>{"Enter deposition area in cm^2"});
    // The "?" that the check wrote into Area reads as 0. c and t4 are 0 because column 1 was
    // skipped, and Wh needs no area, so the totals get as far as cd, where 2 is divided by 0.
    expectTexts({{"Area", "?"},
                 {"c", "0"},
                 {"t4", "0"},
                 {"Wh", "6"},
                 {"cd", "old"},
                 {"cd4", "old"},
                 {"Eet", "old"}});
}

TEST_F(Calculate, ANegativeValencyIsNoFault) {
    enterCopper();
    sheet.write("v1", "-2");
    sheet.calculate();
    // Only a valency of 0 is refused. The sign passes through e1 to everything derived from it,
    // while w4 and t1 depend on the deposit's weight and stay positive.
    expectTexts({{"e1", "-0.000329274611398964"},
                 {"c1", "-63.270391"},
                 {"w1", "-2.370777"},
                 {"I1", "-1.265408"},
                 {"w4", "1.5"},
                 {"Wh1", "-3.796224"},
                 {"t1", "16.741071"},
                 {"cd1", "-1.265408"},
                 {"Ee1", "-2.530816"}});
}

TEST_F(Calculate, EmptyingElement2AfterAnAlloyRunResetsWithB1AndKeepsOldColumn2Results) {
    enterCopper("70");
    enterZincAsElement2();
    sheet.calculate();
    sheet.write("Element2", "");
    sheet.calculate();
    // Column 1 computes with 70 % before the reset writes p1 as 100, so c1 does not change. The
    // reset leaves c2 alone, and the total still adds it: 44.289274 + 18.44701.
    expectTexts({{"p1", "100"},
                 {"p2", "0"},
                 {"p3", ""},
                 {"c1", "44.289274"},
                 {"c2", "18.44701"},
                 {"c", "62.736284"}});
}

TEST_F(Calculate, StageCResetRewritesP2AfterColumn2UsedItsOldPercent) {
    enterCopper("70");
    enterZincAsElement2();
    sheet.write("p2", "20"); // p3 follows with 10
    EXPECT_EQ(sheet.text("p3"), "10");
    sheet.calculate();
    // Column 2 has used 20 % when stage C finds no third element and empties p3. That makes p2
    // take 100 - (0 + 70) = 30 and p3 the remaining 0, but f2 is not computed again.
    expectTexts({{"p1", "70"}, {"p2", "30"}, {"p3", "0"}, {"f2", "0.2"}});
}

TEST_F(Calculate, ATypedNameWithoutAChosenRowFaultsAtColumn2sEfficiency) {
    enterCopper("70");
    sheet.write("Element2", "Zinc");
    sheet.write("v2", "2");
    markOutputs();
    sheet.calculate();
    // The typed name passes the test for an empty Element2, but with no row chosen e2 becomes 0,
    // and c2 faults on dividing by it. The fault ends the whole run, so c stays unwritten although
    // column 1 is complete.
    expectTexts({{"f2", "0.3"}, {"e2", "0"}, {"c1", "44.289274"}, {"c2", "old"}, {"c", "old"}});
}

TEST_F(Calculate, ATypedNameAfterAChoiceUsesTheChosenElement) {
    enterCopper("70");
    enterZincAsElement2();
    // Typing replaces the name only. The atomic weight of the chosen row stays, so c2 is the
    // result for 30 % zinc.
    sheet.write("Element2", "Gold");
    sheet.calculate();
    EXPECT_EQ(sheet.text("c2"), "18.44701");
}

TEST_F(Calculate, ThreeElementsRunAllThreePasses) {
    enterCopper("60");
    enterZincAsElement2();
    // p1 left p2 at 40. Lowering it to 30 gives p3 the other 10, so the third column needs no
    // write of its own percentage.
    sheet.write("p2", "30");
    sheet.choose("Element3", 57); // Nickel
    sheet.write("v3", "2");
    EXPECT_EQ(sheet.text("p3"), "10");
    sheet.calculate();
    EXPECT_TRUE(messages.empty());
    for (const char* field : {"c1", "c2", "c3", "Ee3", "t3"})
        EXPECT_FALSE(sheet.text(field).empty()) << field;
    // The net weights share out 1.5 by percentage: 60 % is 0.9, 30 % is 0.45 and 10 % is 0.15.
    expectTexts({{"w4", "0.9"}, {"w5", "0.45"}, {"w6", "0.15"}, {"w7", "1.5"}});
}

} // namespace
} // namespace ionvale::testing
