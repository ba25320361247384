// The scrolling tooltip of the credit, address and hot-area labels: each move of the pointer over
// one of them rotates its tooltip by one character, so that the text runs like a ticker.
#pragma once

#include <string>
#include <string_view>

namespace ionvale {

// The text rotated one character to the left: its first character moves to the end. A character
// outside the Basic Multilingual Plane moves whole, both halves of its surrogate pair together.
// An empty text stays empty, and so does a one-character text stay as it is.
std::u16string rotatedLeft(std::u16string_view text);

} // namespace ionvale
