#include "window/main/input_field.h"

#include "form/key_decision.h"
#include "window/main/typed_character.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace ionvale {

namespace {

// A key whose text is the character it types goes on as it came. One whose text differs (the
// keypad's decimal key, ',' in a German layout, types '.') or holds more goes on as a new key.
bool typesAsItCame(const QKeyEvent& event, char16_t typed) {
    return event.text().isEmpty() || event.text() == QString(QChar(typed));
}

} // namespace

InputField::InputField(QWidget* parent) : QLineEdit(parent) {
    // A field for numbers needs no input method. Text that one commits all the same (a compose
    // sequence, a dead key, an on-screen keyboard) goes through the filter below.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

// Committed text arrives without a key press, so a line edit would insert it past the filter.
// Each of its characters is typed here as a key of its own; text still being composed is not
// shown, as no key has typed it yet.
void InputField::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    QInputMethodEvent nothing;
    QLineEdit::inputMethodEvent(&nothing); // ends what an earlier event was composing
    for (const QChar character : committed) {
        const char16_t unit = character.unicode();
        const bool plain = unit >= u' ' && unit < 0x7f;
        QKeyEvent key(QEvent::KeyPress,
                      plain ? static_cast<int>(character.toUpper().unicode()) : Qt::Key_unknown,
                      Qt::NoModifier, QString(character));
        keyPressEvent(&key);
    }
    event->accept();
}

void InputField::keyPressEvent(QKeyEvent* event) {
    const std::optional<char16_t> typed = typedCharacter(*event);
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const char16_t code = filterKey(*typed);
    if (code == enterCode)
        emit enterTyped();

    // The key goes on to the field as the filter left it, even after the focus has moved: an
    // admitted key as it types, a refused one as a Backspace without modifiers (Ctrl+Backspace
    // would delete a word). A key whose text holds more than its one character brings no more.
    if (code == *typed && typesAsItCame(*event, *typed)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool backspace = code == backspaceCode;
    QKeyEvent filtered(QEvent::KeyPress, backspace ? Qt::Key_Backspace : event->key(),
                       backspace ? Qt::NoModifier : event->modifiers(), QString(QChar(code)));
    QLineEdit::keyPressEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

} // namespace ionvale
