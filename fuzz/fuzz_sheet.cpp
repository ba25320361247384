// Fuzz bytes as a session: writes of any text into any field, keystrokes, choices of rows,
// Calculate and Clear, in any order. After every step the sheet must still be whole.
#include "sheet/element_table.h"
#include "sheet/field_sheet.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace ionvale;

namespace {

void check(bool holds) {
    if (!holds)
        std::abort();
}

// Reads the session from the fuzz bytes; past the end every read gives 0.
struct Bytes {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;

    bool done() const { return pos >= size; }
    std::uint8_t next() { return pos < size ? data[pos++] : 0; }
};

// Texts mostly of the characters numbers are made of, so that the reactions and the passes are
// reached, with any byte now and then.
std::string textFrom(Bytes& bytes) {
    static constexpr char alphabet[] = "0123456789.-+eEdD ?\t\n";
    std::string text;
    const std::size_t length = bytes.next() % 24;
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t b = bytes.next();
        text.push_back(b < 200 ? alphabet[b % (sizeof alphabet - 1)] : static_cast<char>(b));
    }
    if (bytes.next() == 255)
        text.append(400, '9'); // a pasted number far beyond the range of a double
    return text;
}

void checkRowsUnchanged(const FieldSheet& sheet) {
    for (const char* picker : {"Element1", "Combo2", "Combo6"}) {
        const auto& rows = sheet.rows(picker);
        check(rows.size() == elementCount);
    }
    check(sheet.rows("Element3")[52] == "Mecury" && sheet.rows("Combo1")[22] == "63.55" &&
          sheet.rows("Combo5")[6].empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FieldSheet sheet;
    long changes = 0;
    int messages = 0;
    sheet.setChangeObserver([&](Field) { ++changes; });
    sheet.setMessageHook([&](const std::string&, const std::string& title) {
        ++messages;
        check(title == "Ionvale");
    });

    Bytes bytes{data, size};
    for (int step = 0; step < 200 && !bytes.done(); ++step) {
        changes = 0;
        messages = 0;
        const std::uint8_t action = bytes.next() % 8;
        const Field field = fieldCatalogue[bytes.next() % fieldCount].field;
        const std::string name(nameOf(field));
        switch (action) {
        case 0:
        case 1:
            sheet.write(name, textFrom(bytes));
            break;
        case 2: { // a keystroke: one character more, or Backspace
            std::string text = sheet.text(name);
            if (bytes.next() % 3 == 0) {
                if (!text.empty())
                    text.pop_back();
            } else {
                text += textFrom(bytes).substr(0, 1);
            }
            sheet.write(name, text);
            break;
        }
        case 3:
        case 4: {
            static constexpr const char* pickers[] = {"Element1", "Element2", "Element3"};
            const int row = static_cast<int>(bytes.next() % (elementCount + 1)) - 1;
            sheet.choose(pickers[bytes.next() % 3], row);
            break;
        }
        case 5:
        case 6:
            sheet.calculate();
            check(messages <= 1);
            break;
        case 7:
            sheet.clear();
            for (const FieldInfo& info : fieldCatalogue) {
                check(sheet.text(info.name).empty());
                check(!isPicker(info.kind) || sheet.listIndex(info.name) == -1);
            }
            break;
        }
        // Every handler returned, and no chain of reactions ran away: a step changes each field
        // a bounded number of times.
        check(changes < 20000);
        checkRowsUnchanged(sheet);
    }
    return 0;
}
