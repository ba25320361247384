// How the planner writes its figures and units, shared by the window and its job sheet.
#pragma once

#include "plan/figures.h"
#include "plan/plan_units.h"
#include "window/qt_text.h"

#include <QComboBox>
#include <QString>

namespace ionvale::planner_text {

inline QString figure(double value) {
    return qtText(plan::figureText(value));
}

inline QString symbolOf(plan::UnitId unit) {
    return qtText(plan::unitOf(unit).symbol);
}

inline plan::UnitId unitChosen(const QComboBox* box) {
    return static_cast<plan::UnitId>(box->currentData().toInt());
}

inline void choose(QComboBox* box, plan::UnitId unit) {
    box->setCurrentIndex(box->findData(int(unit)));
}

} // namespace ionvale::planner_text
