// What each kind of control is, as one row: how the window binds it to the sheet, its colours,
// its font, its alignment, and whether it sizes itself to its caption, scrolls its tooltip and
// shows the program's own pointer. The window's builder and binder read a control's kind here and
// nowhere else, so a new kind is its enumerator and its row.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

// What the window makes of a control and connects it to.
enum class Binding : std::uint8_t {
    Picker,    // a picker: its edits are written to its field, a chosen row is the sheet's choice
    Input,     // a text field: its edits are written to its field, Enter moves the focus on
    Output,    // a read-only text field that shows what the program writes to its field
    Calculate, // a push button that runs Calculate
    Clear,     // a push button that runs Clear
    Caption,   // a label; a click opens the web page where its row makes it a link
};

// The colours of the window by name; the window's own header gives each its value. `Desktop`
// leaves the colour to the desktop's palette.
enum class Colour : std::uint8_t { Desktop, DarkRed, DarkBlue, Green, Cyan, White, Yellow, Orange };

// The fonts of the window by what they are used for; `Window` is the window's own, inherited.
enum class Font : std::uint8_t { Window, Title, Heading, Button };

enum class Alignment : std::uint8_t {
    Centre,
    Left, // on the left, centred from top to bottom
};

struct ControlKindRow {
    ControlKind kind;
    Binding binding;
    Colour text; // a label's caption, a field's text
    Colour face; // a button's face, a field's background
    Font font;
    Alignment alignment;
    bool sizesToCaption; // the label is as large as its caption in the font this machine has
    bool scrollsTooltip; // the tooltip scrolls on its own while the pointer is over it
    bool customPointer;  // the program's own mouse pointer shows over it
};

// In enumerator order (form/control_table_checks.cpp proves it), each row with the members of
// ControlKindRow in their order.
// clang-format off
inline constexpr auto controlKindTable = [] {
    using enum ControlKind;
    using enum Colour;
    return std::to_array<ControlKindRow>({
    {Picker,          Binding::Picker,     White,    DarkRed, Font::Window,  Alignment::Centre, false, false, true},
    {Input,           Binding::Input,      DarkBlue, Desktop, Font::Window,  Alignment::Centre, false, false, false},
    {Output,          Binding::Output,     DarkRed,  Desktop, Font::Window,  Alignment::Centre, false, false, false},
    {CalculateButton, Binding::Calculate,  Desktop,  Green,   Font::Button,  Alignment::Centre, false, false, false},
    {ClearButton,     Binding::Clear,      Desktop,  Orange,  Font::Button,  Alignment::Centre, false, false, false},
    {Title,           Binding::Caption,    White,    Desktop, Font::Title,   Alignment::Centre, true,  false, false},
    {Heading,         Binding::Caption,    Green,    Desktop, Font::Heading, Alignment::Centre, true,  false, false},
    {InputCaption,    Binding::Caption,    Cyan,     Desktop, Font::Window,  Alignment::Centre, true,  false, false},
    {ResultCaption,   Binding::Caption,    Green,    Desktop, Font::Window,  Alignment::Centre, true,  false, false},
    {CreditLabel,     Binding::Caption,    Yellow,   Desktop, Font::Window,  Alignment::Left,   true,  true,  true},
    {AddressLabel,    Binding::Caption,    Cyan,     Desktop, Font::Window,  Alignment::Left,   true,  true,  true},
    {HotArea,         Binding::Caption,    Green,    Desktop, Font::Window,  Alignment::Centre, false, true,  true},
    });
}();
// clang-format on

constexpr const ControlKindRow& kindOf(ControlKind kind) {
    return controlKindTable[static_cast<std::size_t>(kind)];
}

} // namespace ionvale
