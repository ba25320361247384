/*
 * Finds the main window's planner by its object name, or makes it on first use, and brings it to
 * the front.
 */
#include "window/planner_entry.h"

#include "window/main_window.h"
#include "window/planner_window.h"

namespace ionvale {

PlannerWindow* plannerOf(const MainWindow& window) {
    return window.findChild<PlannerWindow*>(QStringLiteral("planner"), Qt::FindDirectChildrenOnly);
}

void openPlanner(MainWindow& window) {
    PlannerWindow* planner = plannerOf(window);
    if (!planner) {
        planner = new PlannerWindow(window.sheet(), &window);
        planner->resize(planner->sizeHint());
    }
    // A planner already on show keeps its inputs; a new or hidden one reads the sheet afresh.
    if (!planner->isVisible())
        planner->takeFromSheet();
    planner->show();
    planner->raise();
    planner->activateWindow();
}

} // namespace ionvale
