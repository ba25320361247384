// The bare floor: a Qt Widgets window of the same size that draws nothing, started and ended the
// same way.
#include "floor_window.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(IONVALE_APP_ID));

    QWidget window;
    return ionvale::bench::runFloorUntilFirstPaint(window);
}
