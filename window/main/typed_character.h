// Which character code a key press gives a text field, as the key filter judges it.
#pragma once

#include <QKeyEvent>

#include <optional>

namespace ionvale {

// The code of the character the key types: 13 for Enter and Return, 8 for Backspace, 27 for
// Escape, the control code of a Ctrl+letter chord (Ctrl+B is 2), otherwise the first UTF-16 unit
// of the event's text; '.' for a decimal key (below), whatever the layout gives it. Nothing for
// keys that type no character (arrows, Delete, Home, End, Tab, function keys, a modifier alone) and
// for the platform's standard editing shortcuts (copy, cut, paste, select all, undo, redo), which
// keep their editing function: copying a value must never delete a character of it.
std::optional<char16_t> typedCharacter(const QKeyEvent& event);

// Whether the key is one of the user's decimal keys, which type '.' in every number field: the
// keypad's decimal key in every layout, and, where the locale's decimal separator is ','
// (QLocale()), the main keyboard's ','. A German user types "1,5" for 1.5; refused, the comma
// would delete the 1 and leave 5, a wrong number without a word.
bool isDecimalKey(const QKeyEvent& event);

} // namespace ionvale
