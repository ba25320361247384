/*
 * Finds the fields that tests read and type into, pins the user's folders and deals with message
 * boxes. Both box watchers are 5 ms timers that look at the active modal widget, since timers go
 * on firing inside a box's own event loop. The count expectedBoxScopes decides between them: at
 * zero the suite's watcher fails the test, above zero it leaves the box to the test.
 */
#include "window_fixture.h"

#include "window/main/element_picker.h"

#include <QAbstractButton>
#include <QFile>

namespace ionvale::test {

QLineEdit* WindowFixture::textField(const char* name) const {
    QWidget* widget = control(name);
    if (auto* picker = qobject_cast<ElementPicker*>(widget))
        return picker->textField();
    return qobject_cast<QLineEdit*>(widget);
}

QString WindowFixture::focusedControl() const {
    QWidget* focused = QApplication::focusWidget();
    // Climbs to the window's direct child, so a picker's inner text field gives the picker's name.
    // Focus outside the window ends in null and an empty name.
    while (focused && focused->parentWidget() != window.get())
        focused = focused->parentWidget();
    return focused ? focused->objectName() : QString();
}

void WindowFixture::pinDocumentsFolder() {
#ifndef Q_OS_WIN
    const QString config = scratch_.path() + QStringLiteral("/config");
    QDir().mkpath(config);
    QDir().mkpath(documentsFolder());
    QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documentsFolder()) + "\"\n");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    // The user's data folder too, where a journal is kept by default.
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch_.path() + QStringLiteral("/data")));
#endif
}

void WindowFixture::watchForUnexpectedBoxes() {
    unexpectedBoxes_.setInterval(5);
    QObject::connect(&unexpectedBoxes_, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || expectedBoxScopes > 0)
            return;
        QTest::qFail(
            qPrintable(
                QStringLiteral("a message box that no step expected: \"%1\"").arg(box->text())),
            __FILE__, __LINE__);
        box->done(0);
    });
    unexpectedBoxes_.start();
}

int WindowFixture::closingMessageBoxes(const std::function<void()>& action,
                                       const std::function<void(QMessageBox*)>& inspect) {
    // Keeps the suite's own watcher off these boxes until this returns.
    const ExpectingMessageBoxes expecting;
    int opened = 0;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ++opened;
        if (inspect)
            inspect(box);
        const QList<QAbstractButton*> buttons = box->buttons();
        if (buttons.size() == 1)
            QTest::mouseClick(buttons.front(), Qt::LeftButton);
        // A box with several buttons gets no click, so it also ends here as a failure.
        if (box->isVisible()) {
            QTest::qFail("a message box did not close on its OK button", __FILE__, __LINE__);
            box->done(0);
        }
    });
    watcher.start();
    action();
    watcher.stop();
    return opened;
}

} // namespace ionvale::test
