// The bare floor: a Qt Widgets window of the same size that draws nothing, started and ended the
// same way.
#include "quit_on_first_paint.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(IONVALE_APP_ID));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Ionvale"));
    window.setFixedSize(825, 577);
    ionvale::bench::QuitOnFirstPaint quit;
    window.installEventFilter(&quit);
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();
    return QApplication::exec();
}
