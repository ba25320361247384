// Open run…: a run file read whole, checked, and replayed into the window as a person would type
// it; a file refused for any reason leaves the window as it was.
#pragma once

class QString;

namespace ionvale {

class MainWindow;

// Asks first where a Calculate's results are not saved, then for the file.
void openRun(MainWindow& window);
// Opens the run in this file, as Open run… does once a file is chosen: what is refused is said in
// a message box and leaves the window as it was.
void openRunFile(MainWindow& window, const QString& path);

} // namespace ionvale
