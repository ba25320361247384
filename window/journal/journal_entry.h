// The form menu's ways into the journal: keeping the run on screen, and the journal window.
#pragma once

namespace ionvale {

class JournalWindow;
class MainWindow;

// After a Calculate: asks for the bath and the run's labels, then keeps the run in the journal.
void addToJournal(MainWindow& window);

// Shows the journal window, made the first time it is asked for and then kept with the main
// window. The journal is opened then, not at start-up.
void openJournal(MainWindow& window);

// The journal window, or nullptr before it was first opened.
JournalWindow* journalWindowOf(const MainWindow& window);

} // namespace ionvale
