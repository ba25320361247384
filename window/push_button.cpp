#include "window/push_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace ionvale {

namespace {

// Enter and Return, of the keypad too, without Ctrl, Alt or Shift.
bool isEnter(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Inside the face, clear of the style's border and of its own focus outline, which is drawn in
// the highlight colour and is lost on the window's background of the same colour.
constexpr int focusMarkInset = 4;

} // namespace

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

// Neither button is a default button, so Qt's button leaves Enter to the window, which ignores
// it; Enter presses the focused button only.
void PushButton::keyPressEvent(QKeyEvent* event) {
    if (!isEnter(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        click();
}

// A dotted rectangle in the caption's colour, which contrasts with both faces as the caption
// does; the face and the caption stay as the style paints them.
void PushButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        rect().adjusted(focusMarkInset, focusMarkInset, -focusMarkInset - 1, -focusMarkInset - 1));
}

} // namespace ionvale
