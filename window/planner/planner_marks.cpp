#include "window/planner/planner_marks.h"

#include <QPalette>
#include <QWidget>

namespace ionvale {

void markInput(QWidget* input, const QString& reasons, bool blocking) {
    // The palette's own base colour a third of the way to a fixed red: the text stays readable
    // over the light and the dark palettes alike, as the base colour is two thirds of the mix.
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
