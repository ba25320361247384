#include "window/main/link_label.h"

#include "form/tooltip_rotation.h"

#include <QMouseEvent>
#include <QToolTip>

namespace ionvale {

LinkLabel::LinkLabel(Tooltip tooltip, QWidget* parent)
    : QLabel(parent), scrolls_(tooltip == Tooltip::Scrolling) {
    // Without tracking, a label hears of the pointer's moves only while a button is down.
    setMouseTracking(scrolls_);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

// A click is a left press and a release over the label, as a button's is.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

// Every move counts, whatever the buttons, the modifiers and the position.
void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    if (scrolls_)
        rotateTooltip();
    QLabel::mouseMoveEvent(event);
}

void LinkLabel::rotateTooltip() {
    const QString old = toolTip();
    if (old.isEmpty())
        return;
    const QString rotated = QString::fromStdU16String(rotatedLeft(old.toStdU16String()));
    setToolTip(rotated);
    // A tooltip already on screen follows at once, so that it scrolls while the pointer moves.
    if (QToolTip::isVisible() && QToolTip::text() == old)
        QToolTip::showText(QCursor::pos(), rotated, this);
}

} // namespace ionvale
