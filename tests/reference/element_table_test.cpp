// The element table against tests/data/elements.txt, which was typed from the table of the deposit
// data and not generated from the program: the program's table and all nine pickers, row by row.
#include "sheet/element_table.h"
#include "sheet/field_sheet.h"

#include "sheet_model.h"

#include <gtest/gtest.h>

namespace ionvale::reference {
namespace {

TEST(ElementTable, HoldsEveryTypedRowInOrder) {
    const std::vector<ElementRow>& typed = elementRows();
    ASSERT_EQ(typed.size(), 111u);
    ASSERT_EQ(elementTable.size(), typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i) + " " + typed[i].name);
        EXPECT_EQ(typed[i].row, static_cast<int>(i)) << "elements.txt is out of order";
        EXPECT_EQ(elementTable[i].name, typed[i].name);
        EXPECT_EQ(elementTable[i].atomicWeight, typed[i].atomicWeight);
        EXPECT_EQ(elementTable[i].density, typed[i].density);
    }
}

TEST(ElementTable, FillsEveryPickerWithTheTypedRows) {
    const FieldSheet sheet;
    const std::vector<ElementRow>& typed = elementRows();
    const auto column = [&](int picker) -> std::string ElementRow::* {
        return picker < 3   ? &ElementRow::name
               : picker < 6 ? &ElementRow::atomicWeight
                            : &ElementRow::density;
    };
    for (int picker = 0; picker < 9; ++picker) {
        const std::string& name = fieldNames[static_cast<std::size_t>(picker)];
        const std::vector<std::string>& rows = sheet.rows(name);
        ASSERT_EQ(rows.size(), typed.size()) << name;
        for (std::size_t i = 0; i < typed.size(); ++i)
            EXPECT_EQ(rows[i], typed[i].*column(picker)) << name << " row " << i;
    }
}

// Choosing a row gives its column the typed atomic weight and density.
TEST(ElementTable, ChoosingEveryRowGivesItsTypedNumbers) {
    FieldSheet sheet;
    const std::vector<ElementRow>& typed = elementRows();
    for (int k = 1; k <= 3; ++k)
        for (const ElementRow& row : typed) {
            sheet.choose(numbered("Element", k), row.row);
            ASSERT_EQ(sheet.text(numbered("Element", k)), row.name);
            EXPECT_EQ(sheet.text(numbered("Combo", k)), row.atomicWeight) << row.name;
            EXPECT_EQ(sheet.text(numbered("Combo", k + 3)), row.density) << row.name;
        }
}

} // namespace
} // namespace ionvale::reference
