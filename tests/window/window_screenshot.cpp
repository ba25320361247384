// Renders the window after the typical use, as a person would have filled it in: Copper in the
// first column, valency 2, 100 %, 1.5 g, 3600 s, 100 cm^2, 2 A, 3 V, then "Calculate". Writes the
// picture to the path given (scripts/screenshot passes docs/window.png); given a second path, it
// then opens the planner with Ctrl+P, asks for the time for 25 µm (1 mil in US units) at 2 A and
// writes the planner's picture there. Run it under the offscreen platform, which renders exactly
// what the window paints, without a window manager.
#include "window/main/element_picker.h"
#include "window/main/main_window.h"
#include "window/planner/planner_entry.h"
#include "window/planner/planner_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Offscreen's own screen is smaller than a desktop's: the window would scroll.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", IONVALE_OFFSCREEN_PLATFORM);
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2 && arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s PICTURE.png [PLANNER.png]\n",
                     qPrintable(arguments.value(0)));
        return 2;
    }

    ionvale::MainWindow window;
    window.showCentred();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        return 1;

    auto* picker = qobject_cast<ionvale::ElementPicker*>(window.control("Element1"));
    QListView* list = picker->list();
    const QModelIndex copper = list->model()->index(22, 0);
    list->scrollTo(copper, QAbstractItemView::PositionAtTop);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(copper).center());

    const std::pair<const char*, const char*> typed[] = {
        {"v1", "2"},     {"p1", "100"}, {"W", "1.5"},  {"t", "3600"},
        {"Area", "100"}, {"I", "2"},    {"Volt", "3"},
    };
    for (const auto& [name, keys] : typed) {
        QWidget* field = window.control(name);
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(field, QString::fromLatin1(keys));
    }
    QWidget* calculate = window.control("Command1");
    calculate->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(calculate, Qt::LeftButton);
    if (window.sheet().text("c").empty()) {
        std::fprintf(stderr, "the calculation did not run\n");
        return 1;
    }

    QTest::qWait(50); // let the last repaints land before the picture is taken
    if (!window.grab().save(arguments.at(1))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    if (arguments.size() == 3) {
        QTest::keyClick(window.control("Volt"), Qt::Key_P, Qt::ControlModifier);
        ionvale::PlannerWindow* planner = ionvale::plannerOf(window);
        if (!planner || !QTest::qWaitForWindowExposed(planner)) {
            std::fprintf(stderr, "the planner did not open\n");
            return 1;
        }
        // 25 µm, or about as much, 1 mil, where the locale plans in US units.
        const bool mil =
            planner->findChild<QComboBox*>(QStringLiteral("targetUnit"))->currentText() == u"mil";
        QTest::keyClicks(planner->findChild<QLineEdit*>(QStringLiteral("target")),
                         mil ? QStringLiteral("1") : QStringLiteral("25"));
        QTest::qWait(50);
        // The new figures' layout requests are posted events, which Windows's event loop may
        // still hold after the wait: the picture is taken once they are all sent.
        QCoreApplication::sendPostedEvents();
        if (!planner->shownPlan() || !planner->grab().save(arguments.at(2))) {
            std::fprintf(stderr, "no plan, or cannot write %s\n", qPrintable(arguments.at(2)));
            return 1;
        }
    }
    return 0;
}
