// Thousands of random real events on the window: keys of every kind to whatever has the focus,
// pastes, clicks and moves over every control and picker row, Calculate and Clear in any order.
// The window must neither crash nor hang, and at the end every control shows its field's text.
// IONVALE_MONKEY_SEED and IONVALE_MONKEY_EVENTS replay or lengthen a run.
#include "form/control_table.h"
#include "window/main/element_picker.h"

#include "window_fixture.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QListView>
#include <QUrl>

#include <random>

namespace ionvale::test {

// Takes every address the link labels open, so that no browser starts.
class UrlSink : public QObject {
    Q_OBJECT

public:
    // Only reported at the end of the run; no check depends on it.
    int opened = 0;

public slots:
    void open(const QUrl&) { ++opened; }
};

class MonkeyTest : public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomEventsLeaveTheWindowWholeAndBoundToTheSheet();

private:
    // An unset, negative or non-numeric variable fails the conversion and gives the fallback. "0"
    // converts, so an event count of 0 runs no events.
    unsigned environmentNumber(const char* name, unsigned fallback) const {
        bool ok = false;
        const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
        return ok ? value : fallback;
    }
    // Gives 0 to bound - 1, so the bound must be at least 1. Each call advances the one generator:
    // a draw added, removed or reordered anywhere changes what a recorded seed replays.
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    QWidget* anyControl() {
        return control(
            controlTable[static_cast<std::size_t>(below(controlTable.size()))].name.data());
    }
    // A widget without width or height still gives below() a valid bound, and the coordinate is
    // then 0. The braces fix the order of the draws, x before y.
    QPoint anyPointOf(QWidget* widget) {
        return {below(std::max(1, widget->width())), below(std::max(1, widget->height()))};
    }
    // The focus is lost when the window is not the active one, so the window is activated first.
    // If nothing takes the focus even then, the window itself gets the key, and the result is
    // never null.
    QWidget* keyTarget() {
        if (!QApplication::focusWidget()) {
            QApplication::setActiveWindow(window.get());
            window->activateWindow();
        }
        return QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    }

    void randomEvent();
    void pasteSomething();
    // Every visible field as its control shows it, against the sheet; empty when they agree.
    QString disagreements() const;

    std::mt19937 random_;
    UrlSink sink_;
};

void MonkeyTest::initTestCase() {
    // Qt calls the handler by its slot name, so "open" must match the slot in UrlSink.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink_, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &sink_, "open");
    QVERIFY(openWindow());
}

void MonkeyTest::cleanupTestCase() {
    closeWindow();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void MonkeyTest::pasteSomething() {
    // The long ones strain number parsing: 400 nines and the huge exponent lie beyond a double's
    // range of about 1.8e308, while 300 zeros before the 1 make 1e-301, which a double still
    // holds.
    static const QString pastes[] = {
        QString(400, u'9'),
        QStringLiteral("1e") + QString(400, u'9'),
        QStringLiteral("0.") + QString(300, u'0') + QStringLiteral("1"),
        QStringLiteral("µΩ²° \u00e9t\u00e9 \u2014 \U0001F9EA"),
        QStringLiteral("12.5\t\n-3,4"),
        QStringLiteral("99.9999999999999"),
        QStringLiteral("?"),
    };
    QApplication::clipboard()->setText(pastes[below(std::size(pastes))]);
    QTest::keySequence(keyTarget(), shortcut(QKeySequence::Paste));
}

void MonkeyTest::randomEvent() {
    static const char typed[] = "0123456789.-+eE ?,aZ";
    static const Qt::Key keys[] = {
        Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Up,
        Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Home,    Qt::Key_End,
        Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Space,   Qt::Key_PageDown};
    switch (below(12)) {
    case 0:
    case 1:
    case 2:
        // The size counts the terminating null, which the - 1 leaves out: 21 bytes, so indexes 0
        // to 19.
        QTest::keyClick(keyTarget(), typed[below(sizeof typed - 1)]);
        break;
    case 3: // a control character: Ctrl with a letter
        QTest::keyClick(keyTarget(), static_cast<Qt::Key>(Qt::Key_A + below(26)),
                        Qt::ControlModifier);
        break;
    case 4:
    case 5:
        QTest::keyClick(keyTarget(), keys[below(std::size(keys))]);
        break;
    case 6:
        pasteSomething();
        break;
    case 7:
    case 8:
        click(anyControl(), QPoint());
        break;
    case 9: {
        QWidget* widget = anyControl();
        moveMouse(widget, anyPointOf(widget));
        break;
    }
    case 10: { // a row of a picker's list
        // Each picker has an even chance: one third for the first, then half of the remaining two
        // thirds for each of the others.
        auto* picker = qobject_cast<ElementPicker*>(control(below(3) == 0   ? "Element1"
                                                            : below(2) == 0 ? "Element2"
                                                                            : "Element3"));
        QWidget* rows = picker->list()->viewport();
        click(rows, anyPointOf(rows));
        break;
    }
    case 11:
        click(control(below(2) == 0 ? "Command1" : "Command2"));
        break;
    }
}

// Compares whole texts but quotes only 40 characters of each, since a pasted text can be hundreds
// long. A picker's row is compared as well, because equal texts do not prove that the same row is
// selected.
QString MonkeyTest::disagreements() const {
    QString found;
    for (const ControlRow& row : controlTable) {
        if (row.kind != ControlKind::Input && row.kind != ControlKind::Output &&
            row.kind != ControlKind::Picker)
            continue;
        const QString shownText = shown(row.name.data());
        const QString fieldText = sheetText(row.name.data());
        if (shownText != fieldText)
            found += QStringLiteral("%1 shows '%2', the sheet holds '%3'; ")
                         .arg(row.name.data(), shownText.left(40), fieldText.left(40));
        if (row.kind == ControlKind::Picker) {
            auto* picker = qobject_cast<ElementPicker*>(control(row.name.data()));
            if (picker->shownRow() != window->sheet().listIndex(row.name))
                found += QStringLiteral("%1 shows row %2, the sheet selects %3; ")
                             .arg(row.name.data())
                             .arg(picker->shownRow())
                             .arg(window->sheet().listIndex(row.name));
        }
    }
    return found;
}

void MonkeyTest::randomEventsLeaveTheWindowWholeAndBoundToTheSheet() {
    const unsigned seed = environmentNumber("IONVALE_MONKEY_SEED", 20261222);
    const unsigned events = environmentNumber("IONVALE_MONKEY_EVENTS", 4000);
    // Must come before the first draw, or the seed would not replay the run.
    random_.seed(seed);
    qInfo("seed %u, %u events", seed, events);

    unsigned done = 0;
    const int boxes = closingMessageBoxes([&] {
        for (; done < events; ++done) {
            randomEvent();
            // Checks after the 500th event, the 1000th and so on, which narrows a failure to the
            // last 500. Returning early leaves the counter at the zero-based number of the last
            // event, 499 for the first check.
            if (done % 500 == 499) {
                const QString found = disagreements();
                if (!found.isEmpty())
                    return; // reported below, with the event that showed it
            }
        }
    });
    // Read again here, which also covers events after the last full 500.
    const QString found = disagreements();
    QVERIFY2(
        found.isEmpty(),
        qPrintable(QStringLiteral("seed %1, after event %2: %3").arg(seed).arg(done).arg(found)));
    // Fails too when the loop stopped on a disagreement that had vanished by the second reading.
    QCOMPARE(done, events);
    qInfo("%d message boxes, %d pages opened", boxes, sink_.opened);
}

} // namespace ionvale::test

QTEST_MAIN(ionvale::test::MonkeyTest)
#include "monkey_test.moc"
