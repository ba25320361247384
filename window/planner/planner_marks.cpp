#include "window/planner/planner_marks.h"

#include <QPalette>
#include <QWidget>

namespace ionvale {

void markInput(QWidget* input, const QString& reasons, bool blocking) {
    // A tint of the palette's own base colour, which stays readable over the light and the dark
    // palettes alike.
    QPalette colours = input->parentWidget() ? input->parentWidget()->palette() : QPalette();
    if (blocking) {
        const QColor base = colours.color(QPalette::Base);
        const QColor red(220, 40, 40);
        colours.setColor(QPalette::Base, QColor((base.red() * 2 + red.red()) / 3,
                                                (base.green() * 2 + red.green()) / 3,
                                                (base.blue() * 2 + red.blue()) / 3));
    }
    input->setPalette(colours);
    input->setProperty("invalid", blocking);
    input->setToolTip(reasons);
    input->setAccessibleDescription(reasons);
}

} // namespace ionvale
