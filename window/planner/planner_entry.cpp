/*
 * Finds the planner among the main window's direct children, or makes it there on first use and
 * connects it to the sheet's calculations and to the journal, which supplies baths and curves on
 * request. That child is the sole record that a planner exists, so the two functions share no
 * variable.
 */
#include "window/planner/planner_entry.h"

#include "window/journal/journal_session.h"
#include "window/main/main_window.h"
#include "window/planner/planner_window.h"

namespace ionvale {

PlannerWindow* plannerOf(const MainWindow& window) {
    return window.findChild<PlannerWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

// The first opening takes the sheet; later ones keep the plan as the person left it, and the
// planner offers the sheet's newer runs.
void openPlanner(MainWindow& window) {
    PlannerWindow* planner = plannerOf(window);
    if (!planner) {
        planner = new PlannerWindow(window.sheet(), &window);
        // A calculation made before the planner existed sent its signal to nobody, so its time is
        // handed over here, ahead of takeFromSheet, which records it as the run taken.
        if (const std::optional<QTime> at = window.lastCalculation())
            planner->sheetCalculated(*at);
        QObject::connect(&window, &MainWindow::calculated, planner, [&window, planner] {
            if (const std::optional<QTime> at = window.lastCalculation())
                planner->sheetCalculated(*at);
        });
        JournalSession& journal = journalSessionOf(window);
        planner->setBathSource(
            {[&journal] {
                 journal.open(false);
                 return journal.journal() ? journal.journal()->baths() : std::vector<std::string>{};
             },
             [&journal](const std::string& bath) {
                 journal.open(false);
                 return journal.journal() ? journal.journal()->curve(bath) : journal::BathCurve{};
             }});
        QObject::connect(&journal, &JournalSession::changed, planner,
                         &PlannerWindow::journalChanged);
        planner->takeFromSheet();
        planner->resize(planner->sizeHint());
    }
    planner->show();
    planner->raise();
    planner->activateWindow();
}

} // namespace ionvale
