// The fonts of the window, by what they are used for.
#pragma once

#include "form/control_kinds.h"

#include <QFont>

namespace ionvale::fonts {

struct FontStyle {
    double points;
    bool bold;
    bool underline;
};

// Every font of the window is "Times New Roman". Where the Microsoft font is absent, Liberation
// Serif stands in: it has the same metrics, so the captions keep the sizes the layout gives them.
inline constexpr const char* family = "Times New Roman";
inline constexpr const char* standInFamily = "Liberation Serif";

inline constexpr FontStyle window{12.0, true, false}; // every control without a font of its own
inline constexpr FontStyle title{14.25, true, true};  // "Element # 1" above each column
inline constexpr FontStyle heading{12.0, true, true}; // the heading of each result panel
inline constexpr FontStyle button{14.25, true, false};

// The style of the font that the form names; nothing for the window's own, which a control
// inherits.
constexpr const FontStyle* styleOf(Font font) {
    switch (font) {
    case Font::Window:
        return nullptr;
    case Font::Title:
        return &title;
    case Font::Heading:
        return &heading;
    case Font::Button:
        return &button;
    }
    return nullptr;
}

QFont fontOf(const FontStyle& style);

} // namespace ionvale::fonts
