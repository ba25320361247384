// The window as it must be, read from tests/data/expected_window.txt: a description written down
// independently of the program's own tables, so that a wrong row in them fails a test. Standard
// library only, for the form suite and the window suites alike.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ionvale::expected {

inline constexpr int fitsCaption = -1;

struct Control {
    std::string name;
    std::string kind; // as the description words it: "input", "result caption", "hot area", ...
    int left, top, width, height; // twips; a width of fitsCaption sizes the label to its caption
    std::string caption, tooltip;
};

struct Line {
    std::string name;
    int x1, y1, x2, y2; // twips
    int widthPixels;
};

struct Window {
    int clientWidth, clientHeight; // twips
    std::vector<Control> controls;
    std::vector<Line> lines;
    std::vector<std::string> tabOrder;
    std::vector<std::pair<std::string, std::string>> enterTargets; // field, target
    std::vector<std::string> linkLabels;

    const Control& control(std::string_view name) const; // throws std::out_of_range
};

// Parses the description once; a malformed line throws std::runtime_error naming it. The texts that
// it names as settings ("setting contact tooltip" and so on) are the configured ones.
const Window& window();

// The kinds that are labels, and of those the ones that size themselves to their caption.
bool isLabel(std::string_view kind);
bool sizesToCaption(std::string_view kind);

} // namespace ionvale::expected
