/*
 * Moves the leading character, one UTF-16 unit or a surrogate pair, to the end of a copy.
 */
#include "form/tooltip_rotation.h"

namespace ionvale {

namespace {
constexpr bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
} // namespace

std::u16string rotatedLeft(std::u16string_view text) {
    if (text.size() < 2)
        return std::u16string(text);
    // A surrogate without its partner counts as one character and moves alone.
    const std::size_t first = isHighSurrogate(text[0]) && isLowSurrogate(text[1]) ? 2 : 1;
    std::u16string rotated(text.substr(first));
    rotated.append(text.substr(0, first));
    return rotated;
}

} // namespace ionvale
