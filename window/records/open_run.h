// Open run…: a run file read whole, checked, and replayed into the window as a person would type
// it; a file refused for any reason leaves the window as it was.
#pragma once

#include <string_view>

class QString;

namespace ionvale {

class MainWindow;

// Asks first where a Calculate's results are not saved, then for the file.
void openRun(MainWindow& window);
// Opens the run in this file, as Open run… does once a file is chosen: what is refused is said in
// a message box and leaves the window as it was.
void openRunFile(MainWindow& window, const QString& path);

// Whether the run on screen may give way to another: it may when its results are kept (saved,
// opened or never calculated), or when the person says so.
bool mayReplaceTheRun(MainWindow& window);
// Replays a run file's text that comes from elsewhere than a file (the journal's runs), with the
// checks and messages of a file, `name` naming it in them. Returns whether it was replayed.
bool openRunText(MainWindow& window, std::string_view text, const QString& name);

} // namespace ionvale
