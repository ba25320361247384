// What both floors share: a window titled and sized as the program's own, centred on its screen
// as the program centres its window, and run until it has painted its first frame.
#pragma once

#include "quit_on_first_paint.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace ionvale::bench {

inline int runFloorUntilFirstPaint(QWidget& window) {
    window.setWindowTitle(QStringLiteral("Ionvale"));
    window.setFixedSize(825, 577);
    QuitOnFirstPaint quit;
    window.installEventFilter(&quit);
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();
    return QApplication::exec();
}

} // namespace ionvale::bench
