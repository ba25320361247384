// Renders the journal window of a bath of six copper runs, each an hour on 100 cm² at 0.5 to
// 5 A/dm² over two weeks, typed into the calculator and kept, with the bath chosen and a
// replenishment threshold of 12 A·h passed. Writes the picture to the path given (scripts/
// screenshot passes docs/journal.png). Not a test; run under the offscreen platform.
#include "records/run.h"
#include "window/journal/journal_entry.h"
#include "window/journal/journal_session.h"
#include "window/journal/journal_window.h"
#include "window/main/element_picker.h"
#include "window/main/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

// Returns 2 for a wrong argument count, 1 when a later step fails and 0 once the picture is saved.
int main(int argc, char* argv[]) {
    // Has to come before the QApplication, which picks its platform plugin from this variable as
    // it is constructed.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", IONVALE_OFFSCREEN_PLATFORM);
    QApplication application(argc, argv);
    // Qt has already taken out the options it knows, such as -platform, so two entries are the
    // program's name and the picture's path.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: %s JOURNAL.png\n", qPrintable(arguments.value(0)));
        return 2;
    }
    // Declared before the window, so it is destroyed after it: the folder is deleted only once the
    // window is gone.
    QTemporaryDir folder;
    ionvale::MainWindow window;
    window.setJournalFile(folder.filePath(QStringLiteral("journal.sqlite")));
    window.showCentred();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    auto* picker = qobject_cast<ionvale::ElementPicker*>(window.control("Element1"));
    QListView* list = picker->list();
    const QModelIndex copper = list->model()->index(22, 0);
    // visualRect is in viewport coordinates, so the row has to be scrolled into view for the click
    // to land on it.
    list->scrollTo(copper, QAbstractItemView::PositionAtTop);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(copper).center());
    const auto type = [&](const char* name, const char* keys) {
        auto* field = qobject_cast<QLineEdit*>(window.control(name));
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(keys));
    };
    for (const auto& [name, keys] :
         {std::pair{"v1", "2"}, {"p1", "100"}, {"t", "3600"}, {"Area", "100"}, {"Volt", "3"}})
        type(name, keys);

    // On 100 cm², which is 1 dm², the amperes are also the A/dm².
    struct Kept {
        const char *amperes, *grams, *sample, *date;
    };
    const Kept runs[] = {
        {"0.5", "0.585", "P-101", "2026-12-03T09:10:00"},
        {"1", "1.16", "P-102", "2026-12-04T10:25:00"},
        {"2", "2.25", "P-103", "2026-12-07T14:02:00"},
        {"3", "3.27", "P-104", "2026-12-09T08:40:00"},
        {"4", "4.2", "P-105", "2026-12-14T11:15:00"},
        {"5", "5.0", "P-106", "2026-12-16T16:30:00"},
    };
    ionvale::JournalSession& session = ionvale::journalSessionOf(window);
    if (!session.open(true))
        return 1;
    for (const Kept& run : runs) {
        type("I", run.amperes);
        type("W", run.grams);
        // The run is captured from the sheet, so Calculate has to follow the typing and precede
        // the capture.
        QTest::mouseClick(window.control("Command1"), Qt::LeftButton);
        ionvale::records::Run kept = ionvale::records::captureRun(window.sheet());
        kept.labels = {"Acid copper 2", run.sample, "Ada", "", run.date};
        session.journal()->add(kept);
    }
    // An hour each at 0.5, 1, 2, 3, 4 and 5 A makes 15.5 A·h, past the 12 set here.
    session.journal()->setThreshold("Acid copper 2", 12);
    ionvale::openJournal(window);
    ionvale::JournalWindow* journal = ionvale::journalWindowOf(window);
    if (!journal || !QTest::qWaitForWindowExposed(journal))
        return 1;
    journal->resize(1000, 720);
    journal->findChild<QComboBox*>(QStringLiteral("filterBath"))->setCurrentIndex(1);
    // Lets the resize and the chosen bath take effect before the window is grabbed.
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents();
    if (!journal->grab().save(arguments.at(1))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
