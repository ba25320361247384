// What Save run… and Open run… share: the file dialog, which keeps no history and starts in the
// documents or in the folder of the last run kept in this session; the message box that tells
// what became of a run; and what the window remembers of the run last saved or opened.
#pragma once

#include <QFileDialog>
#include <QString>

#include <functional>

namespace ionvale {

class MainWindow;

// A message about a run, over the window, which waits for OK.
void tellAboutRun(MainWindow& window, const QString& text);

// A run file dialog already shown comes to the front instead of a second one: true when there
// was one.
bool raiseShownRunDialog(MainWindow& window);

// Asks for a run file in a dialog of the window's own that does not block: the window stays live
// behind it (its key shortcuts too, which must not open a second one), and `then` runs with the
// chosen file.
void askForRunFile(MainWindow& window, QFileDialog::AcceptMode mode,
                   std::function<void(const QString&)> then);

// A run saved or opened: its folder is where the next dialog starts, and the sheet's results so
// far are kept in a file (or in the journal, for an empty path, which leaves the folder).
void runKept(MainWindow& window, const QString& path);

// Whether a Calculate has run since the run on screen was last saved or opened.
bool calculatedSinceKept(const MainWindow& window);

} // namespace ionvale
