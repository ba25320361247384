// The form's tables against the window's description, row by row: a misplaced control, a swapped
// tooltip, a wrong Tab stop or Enter target shows here before any window is built.
#include "form/control_table.h"
#include "form/geometry.h"

#include "expected_window.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace ionvale {
namespace {

const expected::Window& description() {
    return expected::window();
}

// The wording must match a key exactly; at() throws std::out_of_range for an unknown one, which
// fails the test instead of yielding some default kind.
ControlKind kindWorded(const std::string& kind) {
    static const std::map<std::string, ControlKind> kinds = {
        {"picker", ControlKind::Picker},
        {"input", ControlKind::Input},
        {"output", ControlKind::Output},
        {"button, green face", ControlKind::CalculateButton},
        {"button, orange face", ControlKind::ClearButton},
        {"title", ControlKind::Title},
        {"heading", ControlKind::Heading},
        {"input caption", ControlKind::InputCaption},
        {"result caption", ControlKind::ResultCaption},
        {"credit label", ControlKind::CreditLabel},
        {"address label", ControlKind::AddressLabel},
        {"hot area", ControlKind::HotArea},
    };
    return kinds.at(kind);
}

// An unknown name gets the table's size, one past the last position, so a missing Label58 cannot
// pass for a control that lies beneath the others.
std::size_t positionOf(std::string_view name) {
    const ControlRow* row = controlNamed(name);
    return row ? indexOf(row->control) : controlTable.size();
}

TEST(ControlTable, HoldsEveryDescribedControlAsDescribed) {
    for (const expected::Control& want : description().controls) {
        SCOPED_TRACE(want.name);
        const ControlRow* row = controlNamed(want.name);
        // Has to be an ASSERT, as the lines below dereference the row.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, kindWorded(want.kind));
        EXPECT_EQ(row->left, want.left);
        EXPECT_EQ(row->top, want.top);
        EXPECT_EQ(row->widthOfCaption, want.width == expected::fitsCaption);
        // fitsCaption is a marker, -1, and no width in twips, so the widths are compared only
        // where the table gives a fixed one.
        if (!row->widthOfCaption) {
            EXPECT_EQ(row->width, want.width);
        }
        EXPECT_EQ(row->height, want.height);
        EXPECT_EQ(row->caption, want.caption);
        EXPECT_EQ(row->tooltip, want.tooltip);
    }
    // The loop goes from the description to the table and would not notice a surplus row in the
    // table; the equal counts do.
    EXPECT_EQ(controlTable.size(), description().controls.size());
}

// Stacking is read from the order of controlTable: the hot area's row must come before those of
// the two buttons and two labels, so that it lies beneath them.
TEST(ControlTable, StacksTheHotAreaBeneathTheControlsInsideIt) {
    for (const char* inside : {"Command1", "Command2", "Label36", "Label48"})
        EXPECT_LT(positionOf("Label58"), positionOf(inside)) << inside;
}

TEST(ControlTable, DrawsEveryDescribedLine) {
    ASSERT_EQ(lineTable.size(), description().lines.size());
    for (const expected::Line& want : description().lines) {
        SCOPED_TRACE(want.name);
        // Lines are matched by name, so the two lists may hold them in different orders.
        const auto row = std::find_if(lineTable.begin(), lineTable.end(),
                                      [&](const LineRow& line) { return line.name == want.name; });
        ASSERT_NE(row, lineTable.end());
        // Comparing arrays checks the five numbers at once and prints them together on a failure.
        // The outer parentheses keep the commas within the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::array{row->x1, row->y1, row->x2, row->y2, row->widthPixels}),
                  (std::array{want.x1, want.y1, want.x2, want.y2, want.widthPixels}));
    }
}

TEST(ControlTable, TabsThroughTheDescribedStopsInOrder) {
    // One empty slot for each described stop: a control with tabStop 3 puts its name into slot 2,
    // and a stop that no row claims stays empty and so differs from the description. A tabStop of
    // 0 leaves the control out.
    std::vector<std::string> order(description().tabOrder.size());
    for (const ControlRow& row : controlTable)
        if (row.tabStop != 0) {
            // Stops the test before a stop beyond the described number would write past the end of
            // the vector.
            ASSERT_LE(row.tabStop, static_cast<int>(order.size())) << row.name;
            order[static_cast<std::size_t>(row.tabStop - 1)] = row.name;
        }
    EXPECT_EQ(order, description().tabOrder);
}

TEST(ControlTable, LeadsEnterToTheDescribedTargets) {
    // An unknown field and a field without a target both give nullopt, which equals no described
    // target, so either one fails the first loop below.
    const auto targetOf = [](std::string_view name) -> std::optional<std::string_view> {
        const ControlRow* row = controlNamed(name);
        if (!row || !row->enterTarget)
            return std::nullopt;
        return rowOf(*row->enterTarget).name;
    };
    for (const auto& [field, target] : description().enterTargets)
        EXPECT_EQ(targetOf(field), target) << field;
    // No other control takes the focus on from Enter.
    for (const ControlRow& row : controlTable) {
        // Looks for the row among the fields that Enter leaves, the first of each pair, not among
        // the targets.
        const bool described =
            std::any_of(description().enterTargets.begin(), description().enterTargets.end(),
                        [&](const auto& entry) { return entry.first == row.name; });
        if (!described) {
            EXPECT_EQ(targetOf(row.name), std::nullopt) << row.name;
        }
    }
}

// Comparing the flag with membership in the list catches both a described label that lacks the
// link and another control that has it.
TEST(ControlTable, OpensTheWebPageFromTheDescribedLabelsOnly) {
    const std::vector<std::string>& links = description().linkLabels;
    for (const ControlRow& row : controlTable)
        EXPECT_EQ(row.opensWebPage, std::find(links.begin(), links.end(), row.name) != links.end())
            << row.name;
}

// Goes through the whole table, so a control outside the three named labels fails if its kind
// scrolls the tooltip.
TEST(ControlTable, ScrollsTheTooltipsOfTheCreditAddressAndHotArea) {
    for (const ControlRow& row : controlTable) {
        const bool scrolls =
            row.name == "Label36" || row.name == "Label48" || row.name == "Label58";
        EXPECT_EQ(kindOf(row.kind).scrollsTooltip, scrolls) << row.name;
        // The element pickers share the custom pointer with the three.
        EXPECT_EQ(kindOf(row.kind).customPointer, scrolls || row.kind == ControlKind::Picker)
            << row.name;
    }
}

TEST(ControlTable, ClientAreaIsItsDescribedSizeInPixels) {
    // At 15 twips a pixel, a described 12375 by 8655 twips makes 825 by 577 pixels. The second
    // check pins these numbers apart from the description, so changing table and description
    // together still fails.
    EXPECT_EQ(clientSize, (Size{description().clientWidth / 15, description().clientHeight / 15}));
    EXPECT_EQ(clientSize, (Size{825, 577}));
}

} // namespace
} // namespace ionvale
