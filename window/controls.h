// The window's controls and dividing lines as data: one row per control with its name, kind,
// place, size, caption and tooltip, in twips from the top-left corner of the client area. The
// window walks these tables; nothing else places a control.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ionvale {

enum class ControlKind : std::uint8_t {
    Picker,          // element picker: a text field with its list always open beneath it
    Input,           // one-line text field the user types into
    Output,          // one-line text field the program writes, read-only for the user
    CalculateButton, // push button with a green face
    ClearButton,     // push button with an orange face
    Title,           // white column title
    Heading,         // green heading of a result panel
    InputCaption,    // cyan caption of an input
    ResultCaption,   // green caption of a result
    CreditLabel,     // Label36: the credit text, a link with a scrolling tooltip
    AddressLabel,    // Label48: the shown address, a link with a scrolling tooltip
    HotArea,         // Label58: a captionless link area beneath the buttons and the two labels
};

// The width of a label that sizes itself to its caption in its font.
inline constexpr int fitsCaption = -1;

struct ControlRow {
    std::string_view name;
    ControlKind kind;
    int left, top, width, height; // twips
    std::string_view caption;     // labels and buttons
    std::string_view tooltip;
};

// In creation order, which is also the stacking order: Label58 comes before the buttons and the two
// labels inside it, so that they lie over it and take the mouse over their own rectangles.
extern const std::array<ControlRow, 107> controlTable;

struct LineRow {
    std::string_view name;
    int x1, y1, x2, y2; // twips; every line is horizontal or vertical
    int widthPixels;
};

extern const std::array<LineRow, 13> lineTable;

// The sixteen Tab stops, in the order Tab walks them; Shift+Tab walks them backwards, and both
// wrap around.
extern const std::array<std::string_view, 16> tabOrder;

// Labels whose click opens the web page: the result caption Label35, and the three labels that
// also scroll their tooltips (the credit, address and hot-area kinds).
extern const std::array<std::string_view, 4> linkLabels;

constexpr bool scrollsTooltip(ControlKind kind) {
    return kind == ControlKind::CreditLabel || kind == ControlKind::AddressLabel ||
           kind == ControlKind::HotArea;
}

// Every label but the captionless hot area sizes itself to its caption.
constexpr bool sizesToCaption(ControlKind kind) {
    switch (kind) {
    case ControlKind::Title:
    case ControlKind::Heading:
    case ControlKind::InputCaption:
    case ControlKind::ResultCaption:
    case ControlKind::CreditLabel:
    case ControlKind::AddressLabel:
        return true;
    default:
        return false;
    }
}

// The element pickers and the three scrolling labels show the program's own pointer.
constexpr bool showsCustomPointer(ControlKind kind) {
    return kind == ControlKind::Picker || scrollsTooltip(kind);
}

// 15 twips make one logical pixel; Qt scales logical pixels by the screen's device pixel ratio.
inline constexpr int twipsPerPixel = 15;
constexpr int pixelsOf(int twips) {
    return twips / twipsPerPixel;
}

// Every input and output field is this high; so is the text field of an element picker.
inline constexpr int fieldHeightTwips = 375;

inline constexpr int clientWidthTwips = 12375;
inline constexpr int clientHeightTwips = 8655;

} // namespace ionvale
