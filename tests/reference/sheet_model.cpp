/*
 * Keeps a sheet of named fields as plain texts and recomputes dependent fields whenever a text
 * changes. SheetModel::write stores the new text and runs react, which may call write again for
 * the fields that depend on it, so one keystroke can set off a chain. Values are read back from
 * the texts at each step, so a later formula sees what earlier ones displayed, rounding included.
 * The calculation passes and clear go through the same write, so the order of their calls matters.
 * Pickers are filled from the parsed element table by select, which sets texts without reactions.
 * An arithmetic fault is thrown and ends the nearest enclosing faultAbort, leaving earlier writes
 * in place.
 */
#include "sheet_model.h"

#include "sheet/numeric_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <stdexcept>

namespace ionvale::reference {

extern const std::string_view elementsText; // tests/data/elements.txt, embedded by CMake

// Parses the table on the first call and returns the same vector afterwards, so references to its
// rows stay valid. A malformed line throws out of the initialiser; the static then counts as
// uninitialised and the next call parses again.
const std::vector<ElementRow>& elementRows() {
    static const std::vector<ElementRow> rows = [] {
        std::vector<ElementRow> parsed;
        std::istringstream in{std::string(elementsText)};
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            // Starting with one empty cell makes n bars give n + 1 cells, so "a||b" has three and
            // a trailing bar still adds an empty last one.
            std::vector<std::string> cells(1);
            for (char ch : line) {
                if (ch == '|')
                    cells.emplace_back();
                else
                    cells.back().push_back(ch);
            }
            if (cells.size() != 4)
                throw std::runtime_error("elements.txt: not four cells: " + line);
            parsed.push_back({std::stoi(cells[0]), cells[1], cells[2], cells[3]});
        }
        return parsed;
    }();
    return rows;
}

// A name's position here is its index in texts_, and for the pickers in rows_ too. The nine
// pickers must stay first, because rows_ has just nine entries.
const std::vector<std::string> fieldNames = {
    "Element1", "Element2", "Element3", "Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6",
    "v1",       "v2",       "v3",       "p1",     "p2",     "p3",     "W",      "t",      "Area",
    "I",        "Volt",     "f1",       "f2",     "f3",     "e1",     "e2",     "e3",     "c1",
    "c2",       "c3",       "I1",       "I2",     "I3",     "w1",     "w2",     "w3",     "w4",
    "w5",       "w6",       "Wh1",      "Wh2",    "Wh3",    "t1",     "t2",     "t3",     "cd1",
    "cd2",      "cd3",      "Ee1",      "Ee2",    "Ee3",    "c",      "It",     "wt",     "w7",
    "Wh",       "t4",       "cd",       "cd4",    "Eet",
};

namespace {
// The name must be one of fieldNames, since the result of find is dereferenced directly. The
// transparent comparator lets a string_view be looked up without building a string.
std::size_t indexOf(std::string_view name) {
    static const std::map<std::string, std::size_t, std::less<>> indices = [] {
        std::map<std::string, std::size_t, std::less<>> byName;
        for (std::size_t i = 0; i < fieldNames.size(); ++i)
            byName.emplace(fieldNames[i], i);
        return byName;
    }();
    return indices.find(name)->second;
}
} // namespace

// Appending, rather than "stem" + text: GCC 12 warns falsely about the operator's copy when it
// inlines it at -O2.
std::string numbered(std::string_view stem, int k) {
    std::string name(stem);
    name += std::to_string(k);
    return name;
}

bool isPickerName(std::string_view name) {
    return name.starts_with("Element") || name.starts_with("Combo");
}

namespace {

// Ends the running handler, like the program's faults.
struct ModelFault {};

// Double arithmetic that faults where the result is not a finite number.
struct Num {
    // Braces store the operand unchecked; only the operators pass their results through finite.
    double v;
};
// Turns overflow and NaN into a fault, so a product such as 1e200 * 1e200 ends the handler instead
// of being written as a text.
Num finite(double r) {
    if (!std::isfinite(r))
        throw ModelFault{};
    return {r};
}
Num operator+(Num a, Num b) {
    return finite(a.v + b.v);
}
Num operator*(Num a, Num b) {
    return finite(a.v * b.v);
}
Num operator/(Num a, Num b) {
    if (b.v == 0)
        throw ModelFault{}; // x / 0, and 0 / 0
    return finite(a.v / b.v);
}

// Nothing is rolled back: the writes made before the throw stay. Exceptions of other types pass
// through to the caller.
template <class Handler>
void faultAbort(Handler&& handler) {
    try {
        handler();
    } catch (const ModelFault&) {
    } catch (const Fault&) { // a conversion's overflow or a failed strict value
    }
}

// Exact decimal arithmetic on the shortest decimal of a double, for the weight-% complement,
// which the program takes in exact decimals of the values as displayed.
struct Exact {
    // Zero is sign 0 with no digits. As an example, 12.5 is sign 1, digits {5, 2, 1} and exponent
    // -1.
    int sign = 0;            // -1, 0, +1
    std::vector<int> digits; // least significant first, no leading zeros
    long exponent = 0;       // value = sign * digits * 10^exponent
};

Exact exactOf(double value) {
    Exact x;
    if (value == 0)
        return x;
    // Forty characters are ample for the shortest scientific form of a double, so the error code
    // of to_chars is not consulted.
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific)
                         .ptr;
    const std::string text(buffer, end); // d.ddde+XX
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    x.sign = value < 0 ? -1 : 1;
    for (auto it = mantissa.rbegin(); it != mantissa.rend(); ++it)
        x.digits.push_back(*it - '0');
    // Dropping the point turns the mantissa into an integer, so the exponent falls by the number
    // of decimals: 1.25e+01 becomes 125 with exponent 1 - 2 = -1.
    x.exponent = std::stol(text.substr(e + 1)) - static_cast<long>(mantissa.size() - 1);
    return x;
}

// The requested exponent must not be above x.exponent, or the size would wrap to a huge unsigned
// value. The zeros go in front because the least significant digit comes first: 100, held as {1}
// with exponent 2, becomes {0, 0, 0, 1} at exponent -1.
std::vector<int> shifted(const Exact& x, long exponent) { // digits scaled to a lower exponent
    std::vector<int> d(static_cast<std::size_t>(x.exponent - exponent), 0);
    d.insert(d.end(), x.digits.begin(), x.digits.end());
    return d;
}

// Comparing sizes first is valid only because neither number has zeros at its most significant
// end.
int compareMagnitude(const std::vector<int>& a, const std::vector<int>& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

void trim(std::vector<int>& d) {
    while (!d.empty() && d.back() == 0)
        d.pop_back();
}

// Brings both numbers to the lower exponent, so no digit is lost, then adds digit by digit for
// equal signs or subtracts the smaller magnitude from the larger.
Exact add(const Exact& x, const Exact& y) {
    if (x.sign == 0)
        return y;
    if (y.sign == 0)
        return x;
    const long exponent = std::min(x.exponent, y.exponent);
    std::vector<int> a = shifted(x, exponent), b = shifted(y, exponent);
    Exact r;
    r.exponent = exponent;
    if (x.sign == y.sign) {
        r.sign = x.sign;
        int carry = 0;
        // The loop runs on while a carry remains, so 7 + 5 gets its second digit.
        for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
            const int s = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0) + carry;
            r.digits.push_back(s % 10);
            carry = s / 10;
        }
    } else {
        const int order = compareMagnitude(a, b);
        if (order == 0)
            return {};
        // With the larger magnitude in a, the last borrow is always 0. The sign below uses the
        // order found before the swap.
        if (order < 0)
            std::swap(a, b);
        r.sign = order > 0 ? x.sign : y.sign;
        int borrow = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            int s = a[i] - (i < b.size() ? b[i] : 0) - borrow;
            borrow = s < 0;
            r.digits.push_back(s < 0 ? s + 10 : s);
        }
    }
    // Subtraction can leave zeros at the top: 100000 - 19625 gives 080375, and compareMagnitude
    // relies on their absence.
    trim(r.digits);
    return r;
}

// Writes the digits as an integer with an exponent, such as 80375e-3, and lets from_chars choose
// the nearest double, so rounding happens once.
double toDouble(const Exact& x) {
    if (x.sign == 0)
        return 0;
    std::string text;
    if (x.sign < 0)
        text.push_back('-');
    for (auto it = x.digits.rbegin(); it != x.digits.rend(); ++it)
        text.push_back(static_cast<char>('0' + *it));
    text.push_back('e');
    text += std::to_string(x.exponent);
    double value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        // The same error code reports overflow and underflow. Digit count plus exponent is
        // positive for a magnitude of at least 1, which must have overflowed; otherwise the value
        // was too small and becomes 0.
        if (static_cast<long>(x.digits.size()) + x.exponent > 0)
            throw ModelFault{};
        return 0;
    }
    return value;
}

std::string rounded(Num n) {
    return numberText(round6(n.v));
}

} // namespace

// Element2 starts as a single space, which is not empty, so on a fresh sheet laterColumn(2) passes
// its element test and stops at the percentage instead. After clear the field is really empty.
SheetModel::SheetModel() : texts_(fieldNames.size()), rows_(9, -1) {
    texts_[indexOf("Element2")].assign(1, ' ');
}

const std::string& SheetModel::text(std::string_view name) const {
    return texts_[indexOf(name)];
}

int SheetModel::listIndex(std::string_view picker) const {
    return rows_[indexOf(picker)];
}

double SheetModel::value(std::string_view name) const {
    return leadingValue(text(name));
}

void SheetModel::write(std::string_view name, std::string_view newText) {
    const std::size_t field = indexOf(name);
    // An unchanged text runs no reaction, which is what ends the mutual completion of p2 and p3.
    // With p1 at 12.5, writing 30.25 to p2 sets p3 to 57.25, whose reaction computes 30.25 for p2
    // and stops here.
    if (texts_[field] == newText)
        return;
    texts_[field] = std::string(newText);
    // The program declines to nest reactions deeper than 64 levels, so that no input exhausts its
    // stack; ordinary chains end within a few.
    ++depth_;
    // Beyond the limit the text is still stored, only its reaction is skipped. Faults are caught
    // inside this call, so the depth is restored and the caller goes on with its next write.
    if (depth_ <= 64)
        faultAbort([&] { react(fieldNames[field]); });
    --depth_;
}

void SheetModel::react(const std::string& name) {
    const auto emptiedWithoutP1 = [&] {
        if (!text("p1").empty())
            return false;
        write("p2", "");
        write("p3", "");
        return true;
    };
    if (name == "p1") {
        if (emptiedWithoutP1())
            return;
        // p2 takes up the change first and p3 is then computed from the new p2. With p3 at 7.125,
        // changing p1 from 12.5 to 12 moves p2 from 80.375 to 80.875 and leaves p3 alone.
        complement("p2", "p3", "p1");
        complement("p3", "p2", "p1");
    } else if (name == "p2") {
        if (!emptiedWithoutP1())
            complement("p3", "p2", "p1");
    } else if (name == "p3") {
        if (!emptiedWithoutP1())
            complement("p2", "p3", "p1");
    } else if (name == "v2" || name == "v3") {
        // Emptying v1 has no reaction of its own; the other valencies stay until one of them is
        // next edited.
        if (text("v1").empty()) {
            write("v2", "");
            write("v3", "");
        }
    } else if (name == "Area" || name == "I") {
        const Num current{value("I")};
        const Num area{value("Area")};
        // A current of 0.37 on an area of 12.5 gives 0.37 / 0.125 = 2.96. A zero area faults
        // before the write, so cd keeps its former text.
        write("cd", rounded(current / (area / Num{100})));
    }
}

// target := 100 - (a + b)
void SheetModel::complement(const std::string& target, const std::string& a, const std::string& b) {
    // Works on the shortest decimals of the two values, so 12.5 and 7.125 leave exactly 80.375
    // with no binary residue. The result is not clamped: a sum above 100 gives a negative target.
    const double va = value(a), vb = value(b);
    Exact sum = add(exactOf(va), exactOf(vb));
    sum.sign = -sum.sign;
    write(target, numberText(toDouble(add(exactOf(100), sum))));
}

// Sets the row and the text directly, so no reaction runs. A negative row empties the picker; any
// other must index elementRows(). The string comparison splits Combo1 to Combo3 from Combo4 to
// Combo6.
void SheetModel::select(const std::string& picker, int row) {
    rows_[indexOf(picker)] = row;
    const ElementRow* element = row < 0 ? nullptr : &elementRows()[static_cast<std::size_t>(row)];
    std::string rowText;
    if (element)
        rowText = picker.starts_with("Element") ? element->name
                  : picker <= "Combo3"          ? element->atomicWeight
                                                : element->density;
    texts_[indexOf(picker)] = rowText;
}

void SheetModel::choose(std::string_view picker, int row) {
    const std::string name(picker);
    select(name, row);
    if (!name.starts_with("Element"))
        return;
    // Element2, for example, takes Combo2 and Combo5 along to its row, while choosing a Combo
    // changes that picker alone.
    const int k = name.back() - '0';
    select(numbered("Combo", k), listIndex(name));
    select(numbered("Combo", k + 3), listIndex(name));
}

void SheetModel::elementPass(int k) {
    const auto at = [&](const char* stem) { return numbered(stem, k); };
    const auto val = [&](const std::string& name) { return Num{value(name)}; };
    const std::string observed = numbered("w", k + 3);
    const std::string atomicWeight = numbered("Combo", k), density = numbered("Combo", k + 3);

    write(at("f"), numberText((val(at("p")) / Num{100}).v));
    write(at("e"), numberText((val(atomicWeight) / (val(at("v")) * Num{96500})).v));
    write(at("c"), rounded((val("W") * val(at("p"))) / ((val("I") * val(at("e"))) * val("t"))));
    write(at("w"), rounded(((val(at("e")) * val(at("f"))) * val("I")) * val("t")));
    write(at("I"), rounded((val(at("f")) * val("W")) / (val("t") * val(at("e")))));
    // W is read through strictValue here, unlike in the other formulas, so a text it rejects ends
    // the pass at this point.
    write(observed, rounded(Num{strictValue(text("W"))} * val(at("f"))));
    write(at("Wh"), rounded((val("Volt") * val(at("I"))) * (val("t") / Num{3600})));
    write(at("t"), rounded(((val(at("p")) * val("W")) * Num{100}) / (val("Area") * val(density))));
    write(at("cd"), rounded(val(at("I")) / (val("Area") / Num{100})));
    write(at("Ee"), rounded(val(at("Wh")) / val(observed)));
}

// Columns 2 and 3: the first gap decides the reset; a complete column runs its pass.
void SheetModel::laterColumn(int k) {
    const std::string element = numbered("Element", k), p = numbered("p", k), v = numbered("v", k);
    // A value of 0 counts as a gap, so the 0 that complement writes when the other two percentages
    // make 100 marks a column as missing.
    const auto missing = [&](const std::string& f) { return text(f).empty() || value(f) == 0; };
    std::vector<std::string> writes;
    if (k == 2) {
        if (text(element).empty())
            writes = {"p2", "p3", "v2", "v3", "Element3", "Combo2", "Combo3"};
        else if (missing(p))
            writes = {"p3", "v2", "v3", "Element2", "Element3", "Combo2", "Combo3"};
        else if (missing(v))
            writes = {"p2", "p3", "v3", "Element2", "Element3", "Combo2", "Combo3"};
        if (!writes.empty())
            write("p1", "100");
    } else {
        if (text(element).empty())
            writes = {"v3", "p3", "Combo3"};
        else if (missing(p))
            writes = {"v3", "Element3", "Combo3"};
        else if (missing(v))
            writes = {"p3", "Element3", "Combo3"};
    }
    if (writes.empty())
        return elementPass(k);
    // These writes run reactions too, so a cleared percentage can come back: with p1 at 100 and p2
    // empty, clearing p3 writes 100 - (0 + 100) = 0 into p2.
    for (const std::string& field : writes)
        write(field, "");
}

void SheetModel::calculate() {
    faultAbort([&] {
        // Stage A: the first gap gets "?" and its message.
        static const std::pair<const char*, const char*> checks[] = {
            {"v1", "Enter valency of element #1"},
            {"p1", "Enter percentage of element #1 in weight %"},
            {"W", "Enter weight  of the deposit in grams"},
            {"t", "Enter deposition duration in seconds"},
            {"Area", "Enter deposition area in cm^2"},
            {"I", "Enter applied current in amperes"},
            {"Volt", "Enter cell voltage in volts"},
        };
        bool complete = true;
        for (const auto& [field, message] : checks) {
            // The test for a lower-case v applies the zero check to v1 but not to Volt, which like
            // the rest only has to be non-empty.
            const bool gap = text(field).empty() || (field[0] == 'v' && value(field) == 0);
            if (gap) {
                write(field, "?");
                messages.emplace_back(message);
                complete = false;
                break;
            }
        }
        // A gap skips just the first column's pass; the later columns and the totals still run.
        if (complete)
            elementPass(1);
        laterColumn(2);
        laterColumn(3);

        // Stage D: the totals, as the fields now read.
        const auto val = [&](const std::string& name) { return Num{value(name)}; };
        // Adds three consecutive fields as displayed, so sum("w", 4) is w4 + w5 + w6 from their
        // rounded texts.
        const auto sum = [&](const char* prefix, int first) {
            const auto f = [&](int k) { return numbered(prefix, first + k); };
            return (val(f(0)) + val(f(1))) + val(f(2));
        };
        write("c", rounded(sum("c", 1)));
        write("wt", rounded(sum("w", 1)));
        write("It", rounded(sum("I", 1)));
        // Must come before the last total, which divides by w7; a zero there faults and leaves Eet
        // unchanged.
        write("w7", rounded(sum("w", 4)));
        write("Wh", rounded((val("Volt") * val("I")) * (val("t") / Num{3600})));
        write("t4", rounded(sum("t", 1)));
        const Num current = val("I");
        write("cd", rounded(current / (val("Area") / Num{100})));
        write("cd4", rounded(sum("cd", 1)));
        // The energy of the whole deposit per gram of it.
        write("Eet", rounded(sum("Wh", 1) / val("w7")));
    });
}

// p1 goes first because clearing p2 or p3 while p1 has a text would make complement refill the
// other. cd comes after Area and I, whose reactions may write it.
void SheetModel::clear() {
    static const char* const order[] = {
        "p1",     "p2",       "p3",       "v1",       "v2",     "v3",     "e1",     "e2",
        "e3",     "Element1", "Element2", "Element3", "Combo1", "Combo2", "Combo3", "Combo4",
        "Combo5", "Combo6",   "W",        "t",        "Area",   "I",      "Volt",   "c",
        "c1",     "c2",       "c3",       "t1",       "t2",     "t3",     "t4",     "wt",
        "w1",     "w2",       "w3",       "w4",       "w5",     "w6",     "w7",     "It",
        "I1",     "I2",       "I3",       "f1",       "f2",     "f3",     "cd1",    "cd2",
        "cd3",    "cd4",      "cd",       "Ee1",      "Ee2",    "Ee3",    "Eet",    "Wh1",
        "Wh2",    "Wh3",      "Wh",
    };
    faultAbort([&] {
        for (const char* field : order)
            write(field, "");
        // The writes above empty the picker texts but leave rows_ as it was, so listIndex would
        // still report the old choice without this.
        for (const char* picker : {"Element1", "Element2", "Element3", "Combo1", "Combo2", "Combo3",
                                   "Combo4", "Combo5", "Combo6"})
            select(picker, -1);
    });
}

} // namespace ionvale::reference
