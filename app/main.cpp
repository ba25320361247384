// Ionvale: one window over one worksheet. Closing the window ends the program; nothing is kept.
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/language.h"
#include "app/platform_choice.h"
#include "form/settings.h"
#include "window/main/font_check.h"
#include "window/main/main_window.h"
#include "window/qt_text.h"
#include "window/records/open_run.h"

#include <QApplication>
#include <QTimer>

#include <optional>

int main(int argc, char* argv[]) {
    // --help, --version and a refused command line answer without a window, or a display.
    QString language;
    if (int status = 0; ionvale::answeredWithoutWindow(argc, argv, &status, &language)) {
        return status;
    }
    ionvale::keepToLinkedPlatforms();
    if (!ionvale::displayAvailable()) {
        return 1;
    }
    QApplication application(argc, argv);
    // The desktop matches the window to its entry, icon and metainfo by this id.
    QGuiApplication::setDesktopFileName(ionvale::qtText(ionvale::settings::appId));
    // English, the texts' own language, loads no catalogue: the window starts as fast as ever.
    std::optional<ionvale::Catalogues> catalogues;
    if (language != QLatin1StringView(ionvale::englishLanguage)) {
        catalogues.emplace(language);
    }

    ionvale::MainWindow window;
    ionvale::warnAboutFont(window.font()); // once, in the font the window has just laid out
    window.showCentred();
    // A run file given to open, as a file manager gives it, opens once the window shows, with
    // Open run…'s checks and messages. Read again from Qt's arguments, which on Windows come
    // from the command line's own UTF-16 rather than the code page's argv.
    if (const QString runFile = ionvale::readCommandLine(QCoreApplication::arguments()).runFile;
        !runFile.isEmpty()) {
        QTimer::singleShot(0, &window,
                           [&window, runFile] { ionvale::openRunFile(window, runFile); });
    }
    return QApplication::exec();
}
