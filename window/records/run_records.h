// The form menu's commands for keeping and sharing a run: copy the results table, save the run to
// a file, open a saved run, and the About box.
#pragma once

class QString;

namespace ionvale {

class MainWindow;

void copyResults(MainWindow& window);
void saveRun(MainWindow& window);
void openRun(MainWindow& window);
// Opens the run in this file, as Open run… does once a file is chosen: what is refused is said in
// a message box and leaves the window as it was.
void openRunFile(MainWindow& window, const QString& path);
void showAbout(MainWindow& window);

} // namespace ionvale
