// Save run…: the run in the window written to a run file, atomically.
#pragma once

namespace ionvale {

class MainWindow;

void saveRun(MainWindow& window);

} // namespace ionvale
