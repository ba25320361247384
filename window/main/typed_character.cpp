#include "window/main/typed_character.h"

#include "form/key_decision.h"

#include <QKeySequence>
#include <QLocale>

#include <array>

namespace ionvale {

namespace {

constexpr std::array editingShortcuts = {
    QKeySequence::Copy,      QKeySequence::Cut,  QKeySequence::Paste,
    QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo,
};

bool isEditingShortcut(const QKeyEvent& event) {
    for (const QKeySequence::StandardKey shortcut : editingShortcuts)
        if (event.matches(shortcut))
            return true;
    return false;
}

// Platforms disagree on the text of a Ctrl+letter chord ("\x02", "b" or nothing); the code it
// types is the same everywhere.
std::optional<char16_t> controlChordCode(const QKeyEvent& event) {
    const Qt::KeyboardModifiers chord = event.modifiers() & ~Qt::KeypadModifier;
    if (chord != Qt::ControlModifier && chord != (Qt::ControlModifier | Qt::ShiftModifier))
        return std::nullopt;
    if (event.key() < Qt::Key_A || event.key() > Qt::Key_Z)
        return std::nullopt;
    return static_cast<char16_t>(event.key() - Qt::Key_A + 1);
}

// The keypad's decimal key types the decimal point in every layout: a German or French layout
// gives it the text ',' (Qt::Key_Comma or Qt::Key_Period, marked as a keypad key), which the
// filter would refuse as a comma.
bool isKeypadDecimalKey(const QKeyEvent& event) {
    return event.modifiers() == Qt::KeypadModifier &&
           (event.key() == Qt::Key_Comma || event.key() == Qt::Key_Period) &&
           !event.text().isEmpty();
}

// Shift may come with a layout's comma; a chord with Ctrl, Alt or Meta is no decimal key.
bool isLocaleDecimalComma(const QKeyEvent& event) {
    const Qt::KeyboardModifiers chord =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return chord == Qt::NoModifier && !event.modifiers().testFlag(Qt::KeypadModifier) &&
           event.text() == QStringLiteral(",") && QLocale().decimalPoint() == QStringLiteral(",");
}

} // namespace

bool isDecimalKey(const QKeyEvent& event) {
    return isKeypadDecimalKey(event) || isLocaleDecimalComma(event);
}

std::optional<char16_t> typedCharacter(const QKeyEvent& event) {
    if (isEditingShortcut(event))
        return std::nullopt;
    if (isDecimalKey(event))
        return u'.';
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return enterCode;
    case Qt::Key_Backspace:
        return backspaceCode;
    case Qt::Key_Escape:
        return escapeCode;
    case Qt::Key_Delete: // some platforms give it the text "\x7f"; it types no character
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return std::nullopt;
    default:
        break;
    }
    if (const std::optional<char16_t> code = controlChordCode(event))
        return code;
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    return text.front().unicode();
}

} // namespace ionvale
