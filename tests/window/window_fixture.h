// What every window suite shares: the environment pinned once, a fresh window per test, and the
// ways a person reaches it: keys to the focused control, clicks and moves at points of the window.
#pragma once

#include "tests/common/typical_run.h"
#include "window/main/element_picker.h"
#include "window/main/main_window.h"

#include "expected_window.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <clocale>
#include <functional>
#include <memory>

namespace ionvale::test {

// The window as its description gives it.
inline const expected::Window& description() {
    return expected::window();
}

// On Windows: the comma-decimal locale by the C runtime's name for it, and the folder of the
// system's fonts, which the offscreen platform reads there.
inline void pinWindowsEnvironment() {
#ifdef Q_OS_WIN
    std::setlocale(LC_ALL, "German_Germany.1252");
    qputenv("QT_QPA_FONTDIR", qgetenv("SystemRoot") + "\\Fonts");
#endif
}

// A fresh working folder for as long as it lives, removed with all it holds. The window's file
// dialogs start in the documents folder, which the fixture puts in here on Linux, so that a run a
// suite saves through them, by name or by the monkey's random Ctrl+S and Return, leaves nothing
// behind. (Under wine, they start in the documents of the tests' own prefix.)
class ScratchFolder {
public:
    ScratchFolder() : left_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    ~ScratchFolder() { QDir::setCurrent(left_); } // Windows removes no folder that is in use
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    QString path() const { return folder_.path(); }

private:
    QString left_;
    QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/ionvale-window-test-XXXXXX")};
};

class WindowFixture : public QObject {
public:
    // Before QApplication exists: the offscreen platform needs no display (its screen is a common
    // desktop's, which the window fits), and a locale whose
    // decimal point is ',' shows that no field reads or writes numbers the locale's way.
    static void initMain() {
        qputenv("QT_QPA_PLATFORM", IONVALE_OFFSCREEN_PLATFORM);
        qputenv("LC_ALL", "de_DE.UTF-8");
        std::setlocale(LC_ALL, "de_DE.UTF-8"); // falls back to "C" where it is not installed
        pinWindowsEnvironment();
    }

    // The suite works in a scratch folder of its own while Qt still runs. Qt's file dialog
    // writes its own state (last folder, history) to the user's settings when it closes: where
    // settings are files, as on Linux, into the scratch folder too, and so does a journal kept
    // in the user's data folder, so that no suite touches the user's files.
    WindowFixture() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch_.path());
        pinDocumentsFolder();
        watchForUnexpectedBoxes();
    }

    // While one lives, message boxes are expected: a step of the test answers them.
    class ExpectingMessageBoxes {
    public:
        ExpectingMessageBoxes() { ++expectedBoxScopes; }
        ~ExpectingMessageBoxes() { --expectedBoxScopes; }
        ExpectingMessageBoxes(const ExpectingMessageBoxes&) = delete;
        ExpectingMessageBoxes& operator=(const ExpectingMessageBoxes&) = delete;
    };

    // The user's documents, where the file dialogs start, on Linux: the scratch folder's own
    // Documents, named as the desktop names it, in user-dirs.dirs of a private XDG_CONFIG_HOME.
    QString documentsFolder() const { return scratch_.path() + QStringLiteral("/Documents"); }

private:
    void pinDocumentsFolder();

    // A message box that no step of the test expects fails the test that opened it, with its
    // text; only then is it closed, so that the suite goes on instead of hanging in it.
    void watchForUnexpectedBoxes();

    ScratchFolder scratch_;
    QTimer unexpectedBoxes_;
    static inline int expectedBoxScopes = 0;

protected:
    // Shows a new window as start-up does and makes it the active one, so that keys go to its
    // focused control; offscreen has no window manager to do that.
    bool openWindow() {
        window = std::make_unique<MainWindow>();
        window->showCentred();
        QApplication::setActiveWindow(window.get());
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
    void closeWindow() { window.reset(); }

    QWidget* control(const char* name) const { return window->control(name); }
    template <class Widget>
    Widget* controlAs(const char* name) const {
        return qobject_cast<Widget*>(control(name));
    }
    // The text field that shows a field: an input, an output, or a picker's text field.
    QLineEdit* textField(const char* name) const;
    QString shown(const char* name) const { return textField(name)->text(); }
    QString sheetText(const char* name) const {
        return QString::fromStdString(window->sheet().text(name));
    }

    // The table name of the control that has the focus (a picker for its text field).
    QString focusedControl() const;

    // Keys as a person types them: each goes to whichever control has the focus at that moment.
    void type(const QString& keys) {
        for (const QChar key : keys)
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The platform's first chord for a standard editing shortcut.
    static QKeySequence shortcut(QKeySequence::StandardKey key) {
        return QKeySequence::keyBindings(key).value(0);
    }
    void press(const QKeySequence& sequence) {
        QTest::keySequence(QApplication::focusWidget(), sequence);
    }
    // A click into a field, as a person gives it the focus, then the keys over its whole text,
    // selected with the platform's select-all chord.
    void typeInto(const char* name, const QString& keys) {
        click(textField(name));
        press(shortcut(QKeySequence::SelectAll));
        type(keys);
    }

    // The deposit of the typical use: 1.5 g in 3600 s on 100 cm^2 at 2 A and 3 V.
    void typeDeposit() {
        for (const auto& [field, text] : typical::deposit)
            typeInto(field, QString::fromLatin1(text));
    }
    // The typical use by mouse and keys: Copper clicked in the first picker's list, its valency
    // and weight %, then the deposit; Calculate is the test's own step.
    void typeTypicalRun() {
        chooseByClick("Element1", typical::copperRow);
        for (const auto& [field, text] : typical::element1)
            typeInto(field, QString::fromLatin1(text));
        typeDeposit();
    }
    // Walks the list of the focused picker with Down from no row to the given row, one choice
    // per key.
    void chooseByKeyboard(int row) {
        for (int step = 0; step <= row; ++step)
            press(Qt::Key_Down);
    }
    // A click on a row of a picker's list, scrolled into view first as a person scrolls to it
    // with the wheel; the click reaches the window as any other (see click()).
    void chooseByClick(const char* picker, int row) {
        QListView* list = controlAs<ElementPicker>(picker)->list();
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index, QAbstractItemView::PositionAtTop);
        QTest::qWait(0);
        click(list->viewport(), list->visualRect(index).center());
    }

    // The mouse acts on the window as a whole, so the control under the pointer receives it, as
    // on a screen: a click at a point inside Label58 reaches a button only if the button is there.
    void click(QWidget* widget, QPoint at = {}) {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          widget->mapTo(window.get(), at.isNull() ? widget->rect().center() : at));
    }
    void moveMouse(QWidget* widget, QPoint at) {
        QTest::mouseMove(window->windowHandle(), widget->mapTo(window.get(), at));
    }

    // Runs an action that opens message boxes; each box, once open, is handed to `inspect`
    // (which may check the window behind it), then closed by a click on its OK button. Returns
    // how many boxes opened. A box left open after `inspect` fails the test rather than hang it.
    int closingMessageBoxes(const std::function<void()>& action,
                            const std::function<void(QMessageBox*)>& inspect = {});

    std::unique_ptr<MainWindow> window;
};

} // namespace ionvale::test
