// Ends the program once its window has painted its first frame: the start-up benchmark times
// process start to first paint, plus the exit.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace ionvale::bench {

class QuitOnFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    // The window and all its children are painted in one pass of the backing store; the zero
    // timer fires after that pass, once the frame is complete.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};

} // namespace ionvale::bench
