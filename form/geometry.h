// Where the controls and lines lie, in pixels, as plain rectangles: the tables give twips, and
// 15 twips make one pixel on a screen of 96 dots per inch. A toolkit scales these logical pixels
// by its screen's device pixel ratio.
#pragma once

#include "form/controls.h"

namespace ionvale {

struct Size {
    int width = 0, height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    constexpr int right() const { return left + width; } // one past the last column
    constexpr int bottom() const { return top + height; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

inline constexpr int twipsPerPixel = 15;
constexpr int pixelsOf(int twips) {
    return twips / twipsPerPixel;
}

// Every input and output field is this high; so is the text field of an element picker.
inline constexpr int fieldHeightTwips = 375;

inline constexpr Size clientSize{pixelsOf(12375), pixelsOf(8655)};

// The place and size a row gives, converted as they stand.
constexpr Rect tabledRect(const ControlRow& row) {
    return {pixelsOf(row.left), pixelsOf(row.top), pixelsOf(row.width), pixelsOf(row.height)};
}

// Where a control lies, given the size of its caption in the font this machine sets it in. The
// tabled sizes of the labels are those of their captions in "Times New Roman"; where this
// machine's font sets a caption wider or taller, the label grows about the centre of its tabled
// rectangle, so that the caption is not cut and stays centred where it was placed. A label that
// is as wide as its caption (Label36, Label48) takes the caption's width. Other controls ignore the
// size.
Rect placeOf(const ControlRow& row, Size captionSize);

// Where a line of the given width lies: centred on its tabled coordinates and running past its
// ends by half its width, as a pen of that width draws it.
Rect lineRect(const LineRow& line);

} // namespace ionvale
