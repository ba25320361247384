#include "window/input_field.h"

#include "window/key_filter.h"
#include "window/typed_character.h"

#include <QKeyEvent>

namespace ionvale {

InputField::InputField(QWidget* parent) : QLineEdit(parent) {
    // Input methods commit text without a key press, past the filter; a field for numbers needs
    // none, so every character arrives as a key that the filter sees.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void InputField::keyPressEvent(QKeyEvent* event) {
    const std::optional<char16_t> typed = typedCharacter(*event);
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const char16_t code = filterKey(*typed);
    if (code == enterCode)
        navigateOnEnter();

    // The key goes on to the field as the code the filter left, even after the focus has moved:
    // an admitted key as it came, a refused one as a Backspace without modifiers (Ctrl+Backspace
    // would delete a word). A key whose text holds more than its one character brings no more.
    if (code == *typed && event->text().size() <= 1) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool backspace = code == backspaceCode;
    QKeyEvent filtered(QEvent::KeyPress, backspace ? Qt::Key_Backspace : event->key(),
                       backspace ? Qt::NoModifier : event->modifiers(), QString(QChar(code)));
    QLineEdit::keyPressEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

void InputField::navigateOnEnter() {
    switch (enterStep(text().toStdString())) {
    case EnterStep::Nothing:
        break;
    case EnterStep::StayInField:
        setFocus(Qt::OtherFocusReason);
        break;
    case EnterStep::MoveOn:
        if (enterTarget_)
            enterTarget_->setFocus(Qt::OtherFocusReason);
        break;
    }
}

} // namespace ionvale
