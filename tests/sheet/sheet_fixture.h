// A sheet with the means to use it as a person does: keystroke by keystroke.
#pragma once

#include "sheet/field_sheet.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace ionvale::testing {

using Texts = std::vector<std::pair<std::string, std::string>>;

class SheetTest : public ::testing::Test {
protected:
    SheetTest() {
        sheet.setMessageHook([this](const std::string& text, const std::string& title) {
            messages.push_back(text);
            EXPECT_EQ(title, "Ionvale");
        });
    }

    // Types `text` at the end of the field, one write per character, as keystrokes arrive.
    void type(const std::string& field, const std::string& text) {
        for (char c : text)
            sheet.write(field, sheet.text(field) + c);
    }
    // Deletes the last character, as Backspace at the end of the field does.
    void backspace(const std::string& field) {
        std::string shorter = sheet.text(field);
        shorter.pop_back();
        sheet.write(field, shorter);
    }
    void writeAll(const Texts& texts) {
        for (const auto& [field, text] : texts)
            sheet.write(field, text);
    }
    void expectTexts(const Texts& texts) const {
        for (const auto& [field, text] : texts)
            EXPECT_EQ(sheet.text(field), text) << "field " << field;
    }
    // The deposit of the worked example: 1.5 g in 3600 s on 100 cm^2 at 2 A and 3 V.
    void enterDeposit() {
        writeAll({{"W", "1.5"}, {"t", "3600"}, {"Area", "100"}, {"I", "2"}, {"Volt", "3"}});
    }

    FieldSheet sheet;
    std::vector<std::string> messages;
};

inline constexpr int copper = 22, zinc = 103, astatine = 6;

} // namespace ionvale::testing
