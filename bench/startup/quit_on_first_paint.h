// Ends the program once its window has painted its first frame, and tells the start-up benchmark
// when that was: a line "painted" on the standard output, which the benchmark times as it
// arrives. The benchmark times the exit from the process's end.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>

namespace ionvale::bench {

class QuitOnFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    // The window and all its children are painted in one pass of the backing store; the zero
    // timer fires after that pass, once the frame is complete and flushed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};

} // namespace ionvale::bench
