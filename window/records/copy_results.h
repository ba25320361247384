// Copy results: the inputs and results of the window as a table on the clipboard, as
// tab-separated text and as HTML, for a spreadsheet.
#pragma once

namespace ionvale {

class MainWindow;

void copyResults(MainWindow& window);

} // namespace ionvale
