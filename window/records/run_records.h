// The form menu's commands for keeping and sharing a run: copy the results table, save the run to
// a file, open a saved run, and the About box.
#pragma once

namespace ionvale {

class MainWindow;

void copyResults(MainWindow& window);
void saveRun(MainWindow& window);
void openRun(MainWindow& window);
void showAbout(MainWindow& window);

} // namespace ionvale
