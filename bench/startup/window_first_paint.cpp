// The real window, started as the program starts it, ended on its first painted frame.
#include "window/main/main_window.h"

#include "quit_on_first_paint.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(IONVALE_APP_ID));

    ionvale::MainWindow window;
    ionvale::bench::QuitOnFirstPaint quit;
    window.installEventFilter(&quit);
    window.showCentred();
    return QApplication::exec();
}
