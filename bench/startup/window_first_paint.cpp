// The real window, started as the program starts it, ended on its first painted frame.
#include "window/font_warm_up.h"
#include "window/main_window.h"

#include <QApplication>

#include "quit_on_first_paint.h"

int main(int argc, char* argv[]) {
    ionvale::FontWarmUp fonts;
    QApplication application(argc, argv);
    fonts.finish();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Ionvale"));

    ionvale::MainWindow window;
    ionvale::bench::QuitOnFirstPaint quit;
    window.installEventFilter(&quit);
    window.showCentred();
    return QApplication::exec();
}
