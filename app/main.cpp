// Ionvale: one window over one worksheet. Closing the window ends the program; nothing is kept.
#include "app/platform_choice.h"
#include "window/main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ionvale::keepToLinkedPlatforms();
    QApplication application(argc, argv);
    // The desktop matches the window to its entry, icon and metainfo by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Ionvale"));

    ionvale::MainWindow window;
    window.showCentred();
    return QApplication::exec();
}
