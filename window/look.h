// The colours and fonts of the window, by what they are used for. Colours that the desktop decides
// (the selection highlight behind the window and its labels, the white behind text fields, the
// button text) are not here: the window takes them from the application palette.
#pragma once

#include <QFont>
#include <QRgb>

namespace ionvale::look {

inline constexpr QRgb darkRed = 0xC00000;  // output text; face of the element pickers
inline constexpr QRgb darkBlue = 0x0000C0; // input text
inline constexpr QRgb green = 0x00FF00;    // result captions and headings; the Calculate face
inline constexpr QRgb cyan = 0x00FFFF;     // input captions; the shown address
inline constexpr QRgb white = 0xFFFFFF;    // column titles; text of the element pickers
inline constexpr QRgb yellow = 0xFFFF00;   // the dividing lines; the credit text
inline constexpr QRgb orange = 0xFF8000;   // the Clear face

struct FontStyle {
    double points;
    bool bold;
    bool underline;
};

// Every font of the window is "Times New Roman". Where the Microsoft font is absent, Liberation
// Serif stands in: it has the same metrics, so the captions keep the sizes the layout gives them.
inline constexpr const char* fontFamily = "Times New Roman";
inline constexpr const char* standInFontFamily = "Liberation Serif";

inline constexpr FontStyle windowFont{12.0, true, false}; // every control without a font of its own
inline constexpr FontStyle titleFont{14.25, true, true};  // "Element # 1" above each column
inline constexpr FontStyle headingFont{12.0, true, true}; // the heading of each result panel
inline constexpr FontStyle buttonFont{14.25, true, false};

QFont fontOf(const FontStyle& row);

} // namespace ionvale::look
