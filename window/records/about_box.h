// About Ionvale: the version, the licence, the web page, where to report bugs and the Qt it runs
// on, in a box made the first time it is asked for.
#pragma once

namespace ionvale {

class MainWindow;

void showAbout(MainWindow& window);

} // namespace ionvale
