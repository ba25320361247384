// What a control and a dividing line of the window are, as data: one row per control with its
// name, kind, place, size, caption and tooltip, in twips from the top-left corner of the client
// area. The tables themselves are in form/control_table.h; a front end walks them, and nothing
// else places a control.
#pragma once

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

struct LineRow {
    std::string_view name;
    int x1, y1, x2, y2; // twips; every line is horizontal or vertical
    int widthPixels;
};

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

} // namespace ionvale
