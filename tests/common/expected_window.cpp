/*
 * Turns the embedded text description of the window into one Window object that the tests compare
 * against. The first call of window() runs parse, which walks the text line by line, remembers the
 * last bracketed section header and splits each row below it into cells. Small converters then
 * turn cells into numbers, points and texts. What they cannot read ends in malformed, which throws
 * with the whole line in its message, so a caller gets either a complete description or an
 * exception. The result is then shared, read-only, by later callers.
 */
#include "expected_window.h"

#include "form/settings.h"

#include <charconv>
#include <optional>
#include <stdexcept>

namespace ionvale::expected {

// Declared outside the unnamed namespace below, which would give the name internal linkage and cut
// it off from its definition in another translation unit.
extern const std::string_view descriptionText; // tests/data/expected_window.txt, embedded

namespace {

// Cuts blanks only: a tab or a carriage return stays part of the text. A text of nothing but
// blanks comes back empty, which parse uses to skip blank lines.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Gives one cell more than there are separators, empty ones included: "a | | c" gives "a", "" and
// "c". Quotes are not looked at, so a separator inside a quoted text splits it too. The cells are
// views into the line and copy nothing.
std::vector<std::string_view> cells(std::string_view line, char separator) {
    std::vector<std::string_view> result;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        // For the last cell end is npos, and substr clamps the huge count to the rest of the line.
        result.push_back(trimmed(line.substr(start, end - start)));
        if (end == std::string_view::npos)
            return result;
        start = end + 1;
    }
}

// Being noreturn, it can stand as the last statement of text(), which has no value to return
// there.
[[noreturn]] void malformed(std::string_view line, std::string_view why) {
    throw std::runtime_error("expected_window.txt: " + std::string(why) + ": " + std::string(line));
}

int number(std::string_view cell, std::string_view line) {
    int value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // Both checks are needed: the error covers a cell without digits or beyond int, the end
    // pointer covers trailing characters, as in "12x".
    if (error != std::errc() || end != cell.data() + cell.size())
        malformed(line, "not a number");
    return value;
}

std::string text(std::string_view cell, std::string_view line) {
    // The length check keeps a lone quote from counting as both the opening and the closing one;
    // two quotes with nothing between them give an empty text.
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
        return std::string(cell.substr(1, cell.size() - 2));
    if (cell == "setting contact tooltip")
        return std::string(settings::contactTooltip);
    if (cell == "setting credit text")
        return std::string(settings::creditText);
    if (cell == "setting shown address")
        return std::string(settings::shownAddress);
    malformed(line, "a text is neither quoted nor a setting");
}

// "x, y" in twips.
std::pair<int, int> point(std::string_view cell, std::string_view line) {
    const std::vector<std::string_view> xy = cells(cell, ',');
    if (xy.size() != 2)
        malformed(line, "not a point");
    return {number(xy[0], line), number(xy[1], line)};
}

Window parse(std::string_view description) {
    Window window{};
    std::string_view section;
    bool sizeSeen = false;
    for (std::size_t start = 0; start < description.size();) {
        std::size_t end = description.find('\n', start);
        if (end == std::string_view::npos)
            end = description.size();
        const std::string_view line = description.substr(start, end - start);
        // Steps over the line feed. After a last line without one, start lies past the size, which
        // ends the loop.
        start = end + 1;
        // The blank check comes first because front() must not be called on an empty line. A
        // comment has its # in the first column.
        if (trimmed(line).empty() || line.front() == '#')
            continue;
        if (line.front() == '[') {
            section = line;
            continue;
        }
        const std::vector<std::string_view> row = cells(line, '|');
        // Has to run before a row's cells are indexed, since operator[] does not check the range.
        const auto needs = [&](std::size_t count) {
            if (row.size() != count)
                malformed(line, "wrong number of cells");
        };
        if (section == "[window]") {
            needs(2);
            window.clientWidth = number(row[0], line);
            window.clientHeight = number(row[1], line);
            sizeSeen = true;
        } else if (section == "[controls]") {
            needs(8);
            const int width = row[4] == "fits the caption" ? fitsCaption : number(row[4], line);
            window.controls.push_back({std::string(row[0]), std::string(row[1]),
                                       number(row[2], line), number(row[3], line), width,
                                       number(row[5], line), text(row[6], line),
                                       text(row[7], line)});
        } else if (section == "[lines]") {
            needs(4);
            const auto [x1, y1] = point(row[1], line);
            const auto [x2, y2] = point(row[2], line);
            window.lines.push_back({std::string(row[0]), x1, y1, x2, y2, number(row[3], line)});
        } else if (section == "[tab order]") {
            needs(2);
            // Positions count from 1 without a gap: with two stops read, the next row must begin
            // with 3.
            if (number(row[0], line) != static_cast<int>(window.tabOrder.size()) + 1)
                malformed(line, "Tab positions out of order");
            window.tabOrder.emplace_back(row[1]);
        } else if (section == "[enter targets]") {
            needs(2);
            window.enterTargets.emplace_back(row[0], row[1]);
        } else if (section == "[link labels]") {
            needs(1);
            window.linkLabels.emplace_back(row[0]);
        } else {
            malformed(line, "outside a known section");
        }
    }
    // The size needs a flag of its own, because a Window starts with zeros there and has no empty
    // list to show that the section never came.
    if (!sizeSeen || window.controls.empty() || window.lines.empty() || window.tabOrder.empty() ||
        window.enterTargets.empty() || window.linkLabels.empty())
        throw std::runtime_error("expected_window.txt: a section is missing");
    return window;
}

} // namespace

const Control& Window::control(std::string_view name) const {
    for (const Control& control : controls)
        if (control.name == name)
            return control;
    throw std::out_of_range("expected_window.txt has no control " + std::string(name));
}

const Window& window() {
    // If parse throws, the static stays uninitialised and the next call parses again, so each test
    // that asks for the window meets the error itself.
    static const Window parsed = parse(descriptionText);
    return parsed;
}

// A hot area counts as a label but keeps its described rectangle, hence it is added here and not
// in sizesToCaption.
bool isLabel(std::string_view kind) {
    return sizesToCaption(kind) || kind == "hot area";
}

bool sizesToCaption(std::string_view kind) {
    return kind == "title" || kind == "heading" || kind == "input caption" ||
           kind == "result caption" || kind == "credit label" || kind == "address label";
}

} // namespace ionvale::expected
