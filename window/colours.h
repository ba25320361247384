// The colours of the window, by what they are used for. Colours that the desktop decides (the
// selection highlight behind the window and its labels, the white behind text fields, the button
// text) are not here: the window takes them from the application palette.
#pragma once

#include "form/control_kinds.h"

#include <QRgb>

#include <optional>

namespace ionvale::colours {

inline constexpr QRgb darkRed = 0xC00000;  // output text; face of the element pickers
inline constexpr QRgb darkBlue = 0x0000C0; // input text
inline constexpr QRgb green = 0x00FF00;    // result captions and headings; the Calculate face
inline constexpr QRgb cyan = 0x00FFFF;     // input captions; the shown address
inline constexpr QRgb white = 0xFFFFFF;    // column titles; text of the element pickers
inline constexpr QRgb yellow = 0xFFFF00;   // the dividing lines; the credit text
inline constexpr QRgb orange = 0xFF8000;   // the Clear face

// The colour that the form names; nothing for the desktop's own.
constexpr std::optional<QRgb> rgbOf(Colour colour) {
    switch (colour) {
    case Colour::Desktop:
        return std::nullopt;
    case Colour::DarkRed:
        return darkRed;
    case Colour::DarkBlue:
        return darkBlue;
    case Colour::Green:
        return green;
    case Colour::Cyan:
        return cyan;
    case Colour::White:
        return white;
    case Colour::Yellow:
        return yellow;
    case Colour::Orange:
        return orange;
    }
    return std::nullopt;
}

} // namespace ionvale::colours
