// The form menu's way into the planner.
#pragma once

namespace ionvale {

class MainWindow;
class PlannerWindow;

// Shows the planner, made the first time it is asked for and then kept with the main window.
// Each time it opens from hidden it takes the sheet afresh.
void openPlanner(MainWindow& window);

// The planner, or nullptr before it was first opened.
PlannerWindow* plannerOf(const MainWindow& window);

} // namespace ionvale
