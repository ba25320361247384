// Ends the program once its window has painted its first frame, and tells the start-up benchmark
// when that was: a line "painted" on the standard output, which the benchmark times as it
// arrives (on Windows the C runtime writes it as "painted\r\n"). The benchmark times the exit from
// the process's end. Under callgrind, the benchmark has the counts dumped as announce() is
// entered, which splits the instructions to the first frame from those of the exit.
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
                announce();
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Kept a call of its own, so that callgrind's --dump-before finds it by name.
    [[gnu::noinline]] static void announce() {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
    }

    bool quitting_ = false;
};

} // namespace ionvale::bench
