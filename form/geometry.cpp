#include "form/geometry.h"

#include <algorithm>

namespace ionvale {

Rect placeOf(const ControlRow& row, Size captionSize) {
    if (row.widthOfCaption)
        return {pixelsOf(row.left), pixelsOf(row.top), captionSize.width, pixelsOf(row.height)};
    const Rect tabled = tabledRect(row);
    if (!kindOf(row.kind).sizesToCaption)
        return tabled;
    // An odd pixel goes to the left: the captions sit left of the fields they name, and Label9
    // must not reach t4.
    const int wider = std::max(0, captionSize.width - tabled.width);
    const int taller = std::max(0, captionSize.height - tabled.height);
    return {tabled.left - (wider + 1) / 2, tabled.top - (taller + 1) / 2, tabled.width + wider,
            tabled.height + taller};
}

Rect lineRect(const LineRow& line) {
    const int before = line.widthPixels / 2;
    const int left = pixelsOf(std::min(line.x1, line.x2)) - before;
    const int top = pixelsOf(std::min(line.y1, line.y2)) - before;
    const int right = pixelsOf(std::max(line.x1, line.x2)) - before + line.widthPixels;
    const int bottom = pixelsOf(std::max(line.y1, line.y2)) - before + line.widthPixels;
    return {left, top, right - left, bottom - top};
}

} // namespace ionvale
