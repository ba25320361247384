// A second, independent worksheet: Calculate, the change reactions, the element pickers and Clear,
// written out step by step from the rules of the calculation, with its own field list and the
// element table read from tests/data/elements.txt. It shares with the program only the four
// conversions between text and number, which have tests of their own. Where the two agree on
// every field's text after every step of a session, the program follows the rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ionvale::reference {

struct ElementRow {
    int row;
    std::string name, atomicWeight, density;
};

// The 111 rows of tests/data/elements.txt, in their order. Throws std::runtime_error on a
// malformed line.
const std::vector<ElementRow>& elementRows();

// A field of an element column by its name's stem: numbered("Combo", 4) is "Combo4".
std::string numbered(std::string_view stem, int k);

// Every field, in the order of the field catalogue: the nine pickers first.
extern const std::vector<std::string> fieldNames;
bool isPickerName(std::string_view name);

class SheetModel {
public:
    SheetModel(); // the start-up state: every text empty but Element2 (one blank), no row selected

    const std::string& text(std::string_view name) const;
    const std::string& text(std::size_t index) const { return texts_[index]; } // of fieldNames
    int listIndex(std::string_view picker) const;
    void write(std::string_view name, std::string_view text); // runs the field's reaction
    void choose(std::string_view picker, int row);            // the user's choice of a row
    void calculate();
    void clear();

    std::vector<std::string> messages; // every message box, in order, with its title checked

private:
    void select(const std::string& picker, int row);
    double value(std::string_view name) const; // the leading-number value of the text
    void react(const std::string& name);
    void complement(const std::string& target, const std::string& a, const std::string& b);
    void elementPass(int k);
    void laterColumn(int k);

    std::vector<std::string> texts_; // in the order of fieldNames
    std::vector<int> rows_;          // of the nine pickers
    int depth_ = 0;
};

} // namespace ionvale::reference
