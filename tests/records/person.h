// A person at the sheet, apart from the code under test: keystroke by keystroke, and random
// sessions of what a person does, seeded so that a failure repeats.
#pragma once

#include "sheet/element_table.h"
#include "sheet/field_sheet.h"

#include <random>
#include <string>

namespace ionvale::test {

inline void type(FieldSheet& sheet, std::string_view field, std::string_view text) {
    for (char c : text)
        sheet.write(field, sheet.text(field) + c);
}

// Selects the field's text and types over it, as a person enters a new value.
// An empty text is the field's text selected and deleted.
inline void typeOver(FieldSheet& sheet, std::string_view field, std::string_view text) {
    if (text.empty()) {
        sheet.write(field, "");
        return;
    }
    sheet.write(field, text.substr(0, 1));
    type(sheet, field, text.substr(1));
    if (sheet.text(field) != text) // a complement rewrote it under the keys: paste it right
        sheet.write(field, text);
}

inline const char* const inputNames[] = {"v1", "v2", "v3",   "p1", "p2",  "p3",
                                         "W",  "t",  "Area", "I",  "Volt"};

// An off-round number as a person types it, sometimes with a sign, an exponent or blanks.
inline std::string randomNumber(std::mt19937& random) {
    std::uniform_int_distribution<int> digits(0, 9), shape(0, 19);
    std::string text;
    const int kind = shape(random);
    if (kind == 0)
        return "";
    if (kind == 1)
        text += '-';
    const int whole = 1 + shape(random) % 3;
    for (int i = 0; i < whole; ++i)
        text += char('0' + digits(random));
    if (kind % 3 != 0) {
        text += '.';
        for (int i = 0; i < 1 + shape(random) % 4; ++i)
            text += char('0' + digits(random));
    }
    if (kind == 2)
        text += "E-1";
    if (kind == 3)
        text = " " + text;
    return text;
}

// A session: choices, typing, backspaces, Calculate and Clear in any order, and Calculate at the
// end unless `mayEndTyping`.
inline void randomSession(FieldSheet& sheet, std::mt19937& random, bool mayEndTyping = false,
                          bool calculates = true, bool typesOver = false) {
    std::uniform_int_distribution<int> action(0, 9), row(-1, int(elementCount) - 1), column(1, 3),
        input(0, 10);
    const int steps = 5 + action(random) * 4;
    for (int step = 0; step < steps; ++step) {
        const std::string picker = "Element" + std::to_string(column(random));
        const char* field = inputNames[input(random)];
        switch (action(random)) {
        case 0:
        case 1:
            sheet.choose(picker, row(random));
            break;
        case 2:
        case 3:
        case 4:
        case 5:
            if (typesOver)
                typeOver(sheet, field, randomNumber(random));
            else
                type(sheet, field, randomNumber(random));
            break;
        case 6:
            if (!sheet.text(field).empty())
                sheet.write(field, sheet.text(field).substr(0, sheet.text(field).size() - 1));
            break;
        case 7:
        case 8:
            if (calculates)
                sheet.calculate();
            break;
        default:
            if (calculates && action(random) == 0)
                sheet.clear();
            else
                sheet.write(field, ""); // select all, Delete
        }
    }
    if (calculates && (!mayEndTyping || action(random) < 7))
        sheet.calculate();
}

} // namespace ionvale::test
