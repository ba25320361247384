// Which character code a key press gives a text field, as the key filter judges it.
#pragma once

#include <QKeyEvent>

#include <optional>

namespace ionvale {

// The code of the character the key types: 13 for Enter and Return, 8 for Backspace, 27 for
// Escape, the control code of a Ctrl+letter chord (Ctrl+B is 2), otherwise the first UTF-16 unit
// of the event's text; '.' for the keypad's decimal key, whatever the layout gives it. Nothing for
// keys that type no character (arrows, Delete, Home, End, Tab, function keys, a modifier alone) and
// for the platform's standard editing shortcuts (copy, cut, paste, select all, undo, redo), which
// keep their editing function: copying a value must never delete a character of it.
std::optional<char16_t> typedCharacter(const QKeyEvent& event);

} // namespace ionvale
