// The planner through the main window, as a person reaches and uses it: opened from the form's
// menu by mouse and by keyboard and by Ctrl+P from a field, filled from the sheet, checked as it is
// typed, and planning what the sheet measured.
#include "plan/chart_scale.h"
#include "plan/plan_units.h"
#include "window/main/element_picker.h"
#include "window/planner/plan_chart_view.h"
#include "window/planner/planner_entry.h"
#include "window/planner/planner_window.h"

#include "modal_script.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ionvale::test {

using namespace Qt::StringLiterals;

class PlannerTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rightClickOnALabelOpensItFromTheMenu();
    void keyboardOpensTheMenuAtTheField_data();
    void keyboardOpensTheMenuAtTheField();
    void ctrlPFromAFieldOpensItAndTypesNothing();
    void everyControlHasAnAccessibleName();
    void tabGoesThroughTheInputsInReadingOrder();
    void takesTheSheetAndItsMeasuredEfficiency();
    void takesAnAlloysTotalEfficiency();
    void withoutACalculationItAssumes100Percent();
    void plansTheRunBackToWhatTheRoundingAllows();
    void aBadInputIsMarkedAndClearsTheResults();
    void aUsLocaleOpensInUsUnits();
    void theDecimalKeysTypeThePointAsInTheMainWindow();
    void everyTextFitsEvenAtTheSmallestSize_data();
    void everyTextFitsEvenAtTheSmallestSize();
    void theSolvedFieldShowsTheAnswerInEveryMode_data();
    void theSolvedFieldShowsTheAnswerInEveryMode();
    void aUnitChangeKeepsTheQuantity_data();
    void aUnitChangeKeepsTheQuantity();
    void aUnitChangeThatCannotConvertEmptiesTheField();
    void aSecondOpeningKeepsATypedCurrentDensity();
    void closeButtonAndEnterMoveAsInTheMainWindow();
    void theLayoutStaysWhileTyping();
    void anEmptyInputIsMarkedOnlyOnceVisited();
    void screenReadersHearEveryValueAndPurpose();
    void bothTopLevelsAreWindows();
    void theChartIsPainted();
    void theScheduleAndCopyPlanGiveTheJobSheet();
    void exportPdfWritesThePlanOnOnePage();
    void exportPdfReplacesAFileWhole();
    void exportPdfRefusesWhatIsNotAFile_data();
    void exportPdfRefusesWhatIsNotAFile();
    void printGoesToThePrinterChosen();

private:
    void enterTypicalRun();
    PlannerWindow* openWithEightMicrons();
    static void checkPlanPage(const QString& pdf);
    void enterBrassRun();
    PlannerWindow* openByCtrlP();
    template <class Widget = QWidget>
    Widget* in(PlannerWindow* planner, const char* name) const {
        auto* widget = planner->findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            qWarning("no %s in the planner", name);
        return widget;
    }
    // Keys and clicks into the planner, which has a window of its own.
    void typeIn(PlannerWindow* planner, const char* name, const QString& keys) {
        auto* edit = in<QLineEdit>(planner, name);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keySequence(edit, QKeySequence::SelectAll);
        QTest::keyClicks(edit, keys);
    }
    // A unit chosen from its box by keyboard: the box opens with F4 and takes Down and Enter.
    void chooseUnit(PlannerWindow* planner, const char* name, const QString& symbol) {
        auto* box = in<QComboBox>(planner, name);
        box->setFocus(Qt::TabFocusReason);
        const int from = box->currentIndex(), to = box->findText(symbol);
        QVERIFY(to >= 0);
        for (int i = from; i != to; i += to > from ? 1 : -1)
            QTest::keyClick(box, to > from ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(box->currentText(), symbol);
    }
    // The window dragged as small as it goes, once the event loop has laid out what was typed
    // (Windows's loop may hold posted layout requests for a while).
    static void shrinkToTheSmallest(PlannerWindow* planner) {
        QCoreApplication::sendPostedEvents();
        planner->resize(1, 1);
        QCoreApplication::sendPostedEvents();
    }
    // The labels that show less than their text, as "objectName: text"; a wrapping label needs
    // its height for its width, any other its whole size hint.
    static QStringList clippedLabels(PlannerWindow* planner) {
        QStringList clipped;
        for (QLabel* label : planner->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(planner) || label->text().isEmpty())
                continue;
            const QSize hint = label->sizeHint();
            const bool fits =
                label->wordWrap()
                    ? label->heightForWidth(label->width()) <= label->height()
                    : hint.width() <= label->width() && hint.height() <= label->height();
            if (!fits)
                clipped.append(label->objectName() + u": "_s + label->text());
        }
        return clipped;
    }
    QString result(PlannerWindow* planner, const char* name) const {
        return in<QLabel>(planner, name)->text();
    }
    QString text(PlannerWindow* planner, const char* name) const {
        return in<QLineEdit>(planner, name)->text();
    }
    // The mode chosen from its box by keyboard, one Down or Up a row.
    void chooseMode(PlannerWindow* planner, int row) {
        auto* mode = in<QComboBox>(planner, "mode");
        mode->setFocus(Qt::TabFocusReason);
        while (mode->currentIndex() != row)
            QTest::keyClick(mode, mode->currentIndex() < row ? Qt::Key_Down : Qt::Key_Up);
    }
    PlannerWindow* openActive() {
        PlannerWindow* planner = openByCtrlP();
        if (!planner)
            return nullptr;
        QApplication::setActiveWindow(planner);
        return QTest::qWaitForWindowActive(planner) ? planner : nullptr;
    }
    // Every widget's place in the planner, by object name and kind.
    static QMap<QString, QRect> geometryOf(PlannerWindow* planner) {
        QMap<QString, QRect> rects;
        int k = 0;
        for (QWidget* widget : planner->findChildren<QWidget*>())
            rects.insert(QString::number(k++) + u' ' + widget->objectName(),
                         QRect(widget->mapTo(planner, QPoint()), widget->size()));
        return rects;
    }
};

void PlannerTest::init() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(openWindow());
}

void PlannerTest::cleanup() {
    closeWindow();
}

// The typical run: Copper (row 22), valency 2, 100 %, 1.5 g, 3600 s, 100 cm², 2 A, 3 V.
void PlannerTest::enterTypicalRun() {
    typeTypicalRun();
    click(control("Command1"));
    QCOMPARE(shown("c"), u"63.270391"_s);
}

// Copper 70 % and zinc 30 %, both valency 2, otherwise the typical run: a total efficiency that
// is no element's own.
void PlannerTest::enterBrassRun() {
    chooseByClick("Element1", 22);
    chooseByClick("Element2", 103);
    typeInto("v1", u"2"_s);
    typeInto("p1", u"70"_s); // p2 completes to 30
    typeInto("v2", u"2"_s);
    typeDeposit();
    click(control("Command1"));
    QVERIFY(!shown("c").isEmpty());
}

PlannerWindow* PlannerTest::openByCtrlP() {
    // Back in the main window, as after a click on its title bar.
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    click(textField("W"));
    press(Qt::Key_P, Qt::ControlModifier);
    PlannerWindow* planner = plannerOf(*window);
    if (!planner || !QTest::qWaitForWindowExposed(planner))
        return nullptr;
    return planner;
}

void PlannerTest::rightClickOnALabelOpensItFromTheMenu() {
    QVERIFY(!plannerOf(*window)); // made only when first asked for
    QWidget* label = control("Label10");
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      label->mapTo(window.get(), label->rect().center()));
    QMenu* menu = window->formMenu();
    QTRY_VERIFY(menu->isVisible());
    QAction* plan = window->formAction("planNextDeposit");
    QVERIFY(plan);
    QCOMPARE(menu->actions().value(0), plan);
    QCOMPARE(plan->text(), u"Plan the next deposit…"_s);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(plan).center());
    QTRY_VERIFY(plannerOf(*window) && plannerOf(*window)->isVisible());
    QVERIFY(!plannerOf(*window)->testAttribute(Qt::WA_DontShowOnScreen));
    QVERIFY(plannerOf(*window)->isWindow());
}

void PlannerTest::keyboardOpensTheMenuAtTheField_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Menu key") << QKeySequence(Qt::Key_Menu);
    QTest::newRow("Shift+F10") << QKeySequence(Qt::SHIFT | Qt::Key_F10);
}

void PlannerTest::keyboardOpensTheMenuAtTheField() {
    QFETCH(QKeySequence, keys);
    click(textField("Area"));
    press(keys);
    QMenu* menu = window->formMenu();
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->activeAction(), window->formAction("planNextDeposit"));
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(plannerOf(*window) && plannerOf(*window)->isVisible());
    QCOMPARE(shown("Area"), QString()); // the keys reached the menu, not the field
}

void PlannerTest::ctrlPFromAFieldOpensItAndTypesNothing() {
    typeInto("W", u"1.5"_s);
    PlannerWindow* planner = openByCtrlP();
    QVERIFY(planner);
    QCOMPARE(shown("W"), u"1.5"_s);
    QCOMPARE(sheetText("W"), u"1.5"_s);
    // Opened again, it is the same window.
    planner->close();
    QVERIFY(openByCtrlP() == planner);
}

void PlannerTest::everyControlHasAnAccessibleName() {
    PlannerWindow* planner = openByCtrlP();
    QVERIFY(planner);
    int controls = 0;
    for (QWidget* widget : planner->findChildren<QWidget*>()) {
        const bool control =
            qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QAbstractButton*>(widget) || qobject_cast<PlanChartView*>(widget) ||
            qobject_cast<QTableWidget*>(widget) || widget->objectName().startsWith(u"result"_s);
        // A combo box's own edit, a table's corner button: parts that their control speaks for.
        if (!control || qobject_cast<QLineEdit*>(widget->parentWidget()) ||
            qobject_cast<QTableWidget*>(widget->parentWidget()))
            continue;
        ++controls;
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
    QCOMPARE_GE(controls, 30);
    QVERIFY(!planner->accessibleName().isEmpty());
}

void PlannerTest::tabGoesThroughTheInputsInReadingOrder() {
    PlannerWindow* planner = openByCtrlP();
    QVERIFY(planner);
    QApplication::setActiveWindow(planner);
    QVERIFY(QTest::qWaitForWindowActive(planner));
    in(planner, "element1")->setFocus(Qt::TabFocusReason);
    // The time is what the first mode plans, so it is no input there and Tab passes it by.
    const char* order[] = {"valency1",   "percent1",       "element2", "valency2",      "percent2",
                           "element3",   "valency3",       "percent3", "area",          "areaUnit",
                           "efficiency", "efficiencyBath", "voltage",  "takeFromSheet", "mode",
                           "target",     "targetUnit",     "drive",    "driveUnit",     "timeUnit",
                           "schedule",   "close",          "element1"};
    for (const char* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

void PlannerTest::takesTheSheetAndItsMeasuredEfficiency() {
    enterTypicalRun();
    PlannerWindow* planner = openByCtrlP();
    QVERIFY(planner);
    QCOMPARE(in<QComboBox>(planner, "element1")->currentText(), u"Copper"_s);
    QCOMPARE(in<QLineEdit>(planner, "valency1")->text(), u"2"_s);
    QCOMPARE(in<QLineEdit>(planner, "percent1")->text(), u"100"_s);
    QCOMPARE(in<QLineEdit>(planner, "area")->text(), u"100"_s);
    QCOMPARE(in<QLineEdit>(planner, "drive")->text(), u"2"_s);
    QCOMPARE(in<QComboBox>(planner, "driveUnit")->currentText(), u"A"_s);
    QCOMPARE(in<QLineEdit>(planner, "voltage")->text(), u"3"_s);
    // The time is what this mode plans: no answer without a target, never the run's 60 min.
    QCOMPARE(in<QLineEdit>(planner, "time")->text(), QString());
    QVERIFY(in<QLineEdit>(planner, "time")->isReadOnly());
    QCOMPARE(in<QLineEdit>(planner, "efficiency")->text(), u"63.270391"_s);
    // 2 A on 100 cm² is 2 A/dm².
    QVERIFY2(in<QLabel>(planner, "efficiencyNote")
                 ->text()
                 .contains(QRegularExpression(
                     u"^Measured by the Calculate at \\d\\d:\\d\\d, at 2 A/dm²\\.$"_s)),
             qPrintable(in<QLabel>(planner, "efficiencyNote")->text()));

    // A new run on the sheet reaches the planner on "Take from the sheet".
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    typeInto("I", u"2.5"_s);
    QCOMPARE(in<QLineEdit>(planner, "drive")->text(), u"2"_s); // until asked
    QTest::mouseClick(in<QAbstractButton>(planner, "takeFromSheet"), Qt::LeftButton);
    QCOMPARE(in<QLineEdit>(planner, "drive")->text(), u"2.5"_s);
}

void PlannerTest::takesAnAlloysTotalEfficiency() {
    enterBrassRun();
    PlannerWindow* planner = openByCtrlP();
    QVERIFY(planner);
    QCOMPARE(in<QComboBox>(planner, "element2")->currentText(), u"Zinc"_s);
    QCOMPARE(in<QLineEdit>(planner, "percent2")->text(), u"30"_s);
    QVERIFY(shown("c") != shown("c1"));
    QCOMPARE(in<QLineEdit>(planner, "efficiency")->text(), shown("c"));
    // Its own weight at its own current gives its time back, to the 6 decimals of the efficiency.
    auto* unit = in<QComboBox>(planner, "targetUnit");
    unit->setFocus(Qt::TabFocusReason);
    while (unit->currentText() != u"g"_s && unit->currentIndex() < unit->count() - 1)
        QTest::keyClick(unit, Qt::Key_Down);
    typeIn(planner, "target", u"1.5"_s);
    QVERIFY(planner->shownPlan());
    QVERIFY(std::fabs(planner->shownPlan()->seconds / 3600 - 1) <= 5e-7 / shown("c").toDouble());
    QVERIFY(result(planner, "resultWeight").contains(u"Zinc 0.45 g"_s));
}

void PlannerTest::withoutACalculationItAssumes100Percent() {
    PlannerWindow* planner = openByCtrlP();
    QVERIFY(planner);
    QCOMPARE(in<QLineEdit>(planner, "efficiency")->text(), u"100"_s);
    QVERIFY(in<QLabel>(planner, "efficiencyNote")->text().contains(u"100 % assumed"_s));
    QVERIFY(!planner->shownPlan());
}

// The sheet shows the efficiency to 6 decimals (63.270391 %, within 5·10⁻⁷ of the measured one),
// so a plan with it gives the run's time back to within 5·10⁻⁷ / 63.27 of itself, and no closer
// than the planner's own six digits show.
void PlannerTest::plansTheRunBackToWhatTheRoundingAllows() {
    enterTypicalRun();
    PlannerWindow* planner = openByCtrlP();
    QVERIFY(planner);
    const double allowed = 5e-7 / 63.270391 + 1e-12;

    chooseUnit(planner, "targetUnit", u"g"_s);
    typeIn(planner, "target", u"1.5"_s);
    QVERIFY(planner->shownPlan());
    QVERIFY(std::fabs(planner->shownPlan()->seconds / 3600 - 1) <= allowed);
    QCOMPARE(result(planner, "resultTime"), u"1:00:00 (3600 s)"_s);
    QCOMPARE(result(planner, "resultCurrentDensity"), u"2 A/dm²"_s);
    QCOMPARE(result(planner, "resultEnergy"), u"6 Wh"_s);

    // For the sheet's own thickness, itself rounded to 6 decimals: 16.741071 µm.
    chooseUnit(planner, "targetUnit", u"µm"_s);
    typeIn(planner, "target", shown("t4"));
    QVERIFY(std::fabs(planner->shownPlan()->seconds / 3600 - 1) <= allowed + 5e-7 / 16.741071);

    // For the run's time, its weight.
    auto* mode = in<QComboBox>(planner, "mode");
    mode->setFocus(Qt::TabFocusReason);
    QTest::keyClick(mode, Qt::Key_Down);
    QTest::keyClick(mode, Qt::Key_Down);
    QVERIFY(!in<QLineEdit>(planner, "time")->isReadOnly());
    QVERIFY(in<QLineEdit>(planner, "target")->isReadOnly());
    // The time field keeps the last answer, unrounded; the run's own hour is typed.
    typeIn(planner, "time", u"60"_s);
    QCOMPARE(in<QLineEdit>(planner, "target")->text(), u"16.7411"_s); // the answer, in µm
    QVERIFY(std::fabs(planner->shownPlan()->grams / 1.5 - 1) <= allowed);
    QCOMPARE(result(planner, "resultWeight"), u"1.5 g"_s);
    QCOMPARE(result(planner, "resultThickness"), u"16.7411 µm"_s);
}

void PlannerTest::aBadInputIsMarkedAndClearsTheResults() {
    enterTypicalRun();
    PlannerWindow* planner = openByCtrlP();
    QVERIFY(planner);
    typeIn(planner, "target", u"25"_s);
    QVERIFY(!result(planner, "resultTime").isEmpty());
    QVERIFY(in<PlanChartView>(planner, "chart")->hasPlan());
    QVERIFY(in(planner, "chart")->accessibleDescription().contains(u"25 µm after"_s));

    typeIn(planner, "area", u"0"_s);
    auto* area = in<QLineEdit>(planner, "area");
    QVERIFY(area->property("invalid").toBool());
    QVERIFY(area->toolTip().contains(u"greater than 0"_s));
    QVERIFY(in<QLabel>(planner, "issues")->text().contains(u"Area must be greater than 0"_s));
    QVERIFY(in<QLabel>(planner, "issues")->isVisible());
    for (const char* name : {"resultTime", "resultCharge", "resultWeight", "resultEnergy"})
        QVERIFY2(result(planner, name).isEmpty(), name);
    QVERIFY(!in<PlanChartView>(planner, "chart")->hasPlan());
    QVERIFY(!QApplication::activeModalWidget());

    typeIn(planner, "area", u"1e400"_s);
    QVERIFY(in<QLabel>(planner, "issues")->text().contains(u"too large"_s));
    typeIn(planner, "area", u"31.7"_s);
    QVERIFY(!area->property("invalid").toBool());
    QVERIFY(!result(planner, "resultTime").isEmpty());
    // 2 A on 31.7 cm² is 6.30915 A/dm², far from the 2 A/dm² the efficiency was measured at.
    QVERIFY2(in<QLabel>(planner, "issues")
                 ->text()
                 .contains(u"measured at 2 A/dm², this plan is at 6.309148 A/dm²"_s),
             qPrintable(in<QLabel>(planner, "issues")->text()));
    QVERIFY(in<QLabel>(planner, "efficiencyNote")
                ->text()
                .contains(u"efficiency changes with current density"_s));
    QVERIFY(!in(planner, "efficiency")->property("invalid").toBool());

    // More than the charge can deposit is no plan, and the reasons are named.
    typeIn(planner, "efficiency", u"133"_s);
    const QString issues = in<QLabel>(planner, "issues")->text();
    QVERIFY2(issues.contains(u"above 100 %"_s) &&
                 issues.contains(u"weight, area, current, time or valency"_s),
             qPrintable(issues));
    QVERIFY(in(planner, "efficiency")->property("invalid").toBool());
    QCOMPARE(result(planner, "resultTime"), QString());
    QCOMPARE(in<QLineEdit>(planner, "time")->text(), QString());
    QVERIFY(!in<PlanChartView>(planner, "chart")->hasPlan());
    typeIn(planner, "efficiency", u"100"_s); // the boundary is a plan
    QVERIFY(planner->shownPlan());
    QCOMPARE(in<QLabel>(planner, "efficiencyNote")->text(), u"Typed."_s);
}

void PlannerTest::aUsLocaleOpensInUsUnits() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    PlannerWindow* planner = openByCtrlP();
    QVERIFY(planner);
    QCOMPARE(in<QComboBox>(planner, "areaUnit")->currentText(), u"in²"_s);
    QCOMPARE(in<QComboBox>(planner, "targetUnit")->currentText(), u"mil"_s);
    planner->close();

    // A second opening keeps the plan; the newer run comes on "Take from the sheet", in US
    // units: the sheet's 100 cm² as 15.5 in², which still plans 100 cm².
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    enterTypicalRun();
    QCOMPARE(openByCtrlP(), planner);
    QCOMPARE(in<QLineEdit>(planner, "area")->text(), QString());
    QVERIFY(in<QLabel>(planner, "sheetNote")->text().contains(u"newer Calculate"_s));
    QTest::mouseClick(in<QAbstractButton>(planner, "takeFromSheet"), Qt::LeftButton);
    QCOMPARE(in<QLabel>(planner, "sheetNote")->text(), QString());
    QCOMPARE(in<QLineEdit>(planner, "area")->text(), u"15.5"_s);
    QCOMPARE(in<QComboBox>(planner, "areaUnit")->currentText(), u"in²"_s);
    QVERIFY(in<QLabel>(planner, "efficiencyNote")->text().endsWith(u", at 18.5806 A/ft²."_s));
    QCOMPARE(in<QComboBox>(planner, "timeUnit")->currentText(), u"min"_s);
    typeIn(planner, "target", u"1"_s);
    QCOMPARE(result(planner, "resultThickness"), u"1 mil"_s);
    // 25.4 µm of copper on 100 cm² is 2.27584 g, at the run's 1.5 g an hour 5462.016 s.
    QCOMPARE(in<QLineEdit>(planner, "time")->text(), u"91.0336"_s);
    QCOMPARE(result(planner, "resultTime"), u"1:31:02 (5462.02 s)"_s);
    QVERIFY(result(planner, "resultRate").endsWith(u" mil/h"_s));
    QVERIFY(result(planner, "resultCurrentDensity").endsWith(u" A/ft²"_s));
    const double seconds = planner->shownPlan()->seconds;

    // Another unit keeps the quantity: shown to six digits, and back again without drift.
    chooseUnit(planner, "areaUnit", u"cm²"_s);
    QCOMPARE(in<QLineEdit>(planner, "area")->text(), u"100"_s);
    QCOMPARE(planner->shownPlan()->seconds, seconds);
    chooseUnit(planner, "areaUnit", u"dm²"_s);
    QCOMPARE(in<QLineEdit>(planner, "area")->text(), u"1"_s);
    QCOMPARE(planner->shownPlan()->seconds, seconds);
    chooseUnit(planner, "targetUnit", u"µm"_s); // 1 mil is 25.4 µm exactly
    QCOMPARE(in<QLineEdit>(planner, "target")->text(), u"25.4"_s);
    QCOMPARE(planner->shownPlan()->seconds, seconds);
    chooseUnit(planner, "targetUnit", u"µin"_s);
    QCOMPARE(in<QLineEdit>(planner, "target")->text(), u"1000"_s);
    // A weight of the same deposit, through the area and copper's 8.96 g/cm³.
    chooseUnit(planner, "targetUnit", u"g"_s);
    QCOMPARE(in<QLineEdit>(planner, "target")->text(), u"2.27584"_s);
    QCOMPARE(result(planner, "resultWeight"), u"2.27584 g"_s);
    QCOMPARE(planner->shownPlan()->seconds, seconds);
}

// The same decimal keys as in the main window: the keypad's in every layout (a German one gives
// it the text ','), and the main keyboard's ',' where the locale's decimal separator is ','; the
// inputs hold '.', so 2,5 A/dm² typed in Germany plans 2.5 A/dm².
void PlannerTest::theDecimalKeysTypeThePointAsInTheMainWindow() {
    enterTypicalRun();
    PlannerWindow* planner = openActive();
    QVERIFY(planner);
    typeIn(planner, "target", u"8"_s);
    typeIn(planner, "area", u"1,5"_s);
    QCOMPARE(text(planner, "area"), u"1.5"_s);
    for (const Qt::Key key : {Qt::Key_Comma, Qt::Key_Period}) {
        typeIn(planner, "voltage", u"3"_s);
        QTest::sendKeyEvent(QTest::Click, in(planner, "voltage"), key, u","_s, Qt::KeypadModifier);
        QTest::keyClicks(in(planner, "voltage"), u"25"_s);
        QCOMPARE(text(planner, "voltage"), u"3.25"_s);
    }
    typeIn(planner, "area", u"100"_s); // 1 dm²: the current's figure is its density's
    typeIn(planner, "drive", u"2,5"_s);
    QCOMPARE(text(planner, "drive"), u"2.5"_s);
    QVERIFY(planner->shownPlan());
    QCOMPARE(planner->shownPlan()->amperesPerDm2, 2.5);

    // In an English locale the comma is no decimal key: it stays, and the input is refused.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    typeIn(planner, "area", u"1,5"_s);
    QCOMPARE(text(planner, "area"), u"1,5"_s);
    QVERIFY(!planner->shownPlan());
    QVERIFY(in<QLabel>(planner, "issues")->text().contains(u"decimal point"_s));
}

void PlannerTest::everyTextFitsEvenAtTheSmallestSize_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("metric") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("US") << QLocale(QLocale::English, QLocale::UnitedStates);
}

// Long figures in every result (an alloy's three weights, exponents, a time of millions of hours)
// and the window made as small as it lets itself be: the chart gives way, the figures never do.
void PlannerTest::everyTextFitsEvenAtTheSmallestSize() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    enterBrassRun();
    PlannerWindow* planner = openByCtrlP();
    QVERIFY(planner);
    typeIn(planner, "efficiency", u"0.0123457"_s);
    typeIn(planner, "area", u"7317.93"_s);
    typeIn(planner, "target", u"98765.4"_s);
    QVERIFY(planner->shownPlan());
    QVERIFY(result(planner, "resultCharge").contains(u"e+"_s));
    QVERIFY(result(planner, "resultWeight").count(u'\n') == 2);
    QTRY_VERIFY2(clippedLabels(planner).isEmpty(),
                 qPrintable(clippedLabels(planner).join(u"; "_s)));

    shrinkToTheSmallest(planner);
    QCOMPARE(planner->size(), planner->minimumSize());
    QTRY_VERIFY2(clippedLabels(planner).isEmpty(),
                 qPrintable(clippedLabels(planner).join(u"; "_s)));
    QWidget* chart = in(planner, "chart");
    QVERIFY(chart->width() >= chart->minimumSizeHint().width());
    QVERIFY(chart->height() >= chart->minimumSizeHint().height());

    // A shorter plan, then a longer one with warnings: the window follows the figures.
    typeIn(planner, "target", u"1"_s);
    typeIn(planner, "target", u"987654321"_s);
    typeIn(planner, "efficiency", u"104.5"_s);
    typeIn(planner, "percent2", u"30.01"_s);
    QVERIFY(in(planner, "issues")->isVisible());
    shrinkToTheSmallest(planner);
    QTRY_VERIFY2(clippedLabels(planner).isEmpty(),
                 qPrintable(clippedLabels(planner).join(u"; "_s)));
}

// The typical run's copper at its 1.5 g an hour (2 A at 63.270391 %) on 100 cm², by hand:
// 8 µm is 8e-4 cm x 100 cm² x 8.96 g/cm³ = 0.7168 g, in 0.7168 / 1.5 h = 1720.32 s; 8 µm in 30 min
// takes 0.7168 g / 0.375 g = 1.91147 A; 30 min at 2 A gives 0.75 g, 0.75 / 896 cm = 8.37054 µm.
// In US units 0.3 mil is 7.62 µm, 0.682752 g, in 1638.6 s = 27.3101 min or at 1.82067 A in 30 min.
void PlannerTest::theSolvedFieldShowsTheAnswerInEveryMode_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("solved"); // the field that shows the answer
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("unit");
    const QLocale metric(QLocale::German, QLocale::Germany);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("metric time") << metric << 0 << u"8"_s << u"2"_s << u"30"_s << u"time"_s
                                 << u"28.672"_s << u"min"_s;
    QTest::newRow("metric current")
        << metric << 1 << u"8"_s << u"2"_s << u"30"_s << u"drive"_s << u"1.91147"_s << u"A"_s;
    QTest::newRow("metric deposit")
        << metric << 2 << u"8"_s << u"2"_s << u"30"_s << u"target"_s << u"8.37054"_s << u"µm"_s;
    QTest::newRow("US time") << us << 0 << u"0.3"_s << u"2"_s << u"30"_s << u"time"_s
                             << u"27.3101"_s << u"min"_s;
    QTest::newRow("US current") << us << 1 << u"0.3"_s << u"2"_s << u"30"_s << u"drive"_s
                                << u"1.82067"_s << u"A"_s;
    QTest::newRow("US deposit") << us << 2 << u"0.3"_s << u"2"_s << u"30"_s << u"target"_s
                                << u"0.329549"_s << u"mil"_s;
}

void PlannerTest::theSolvedFieldShowsTheAnswerInEveryMode() {
    QFETCH(QLocale, locale);
    QFETCH(int, mode);
    QFETCH(QString, target);
    QFETCH(QString, drive);
    QFETCH(QString, time);
    QFETCH(QString, solved);
    QFETCH(QString, answer);
    QFETCH(QString, unit);
    QLocale::setDefault(locale);
    enterTypicalRun();
    PlannerWindow* planner = openActive();
    QVERIFY(planner);
    chooseMode(planner, mode);
    // Every input first, the solved one too: what it held must not stay.
    for (const auto& [name, value] :
         {std::pair{"target", target}, std::pair{"drive", drive}, std::pair{"time", time}})
        if (!in<QLineEdit>(planner, name)->isReadOnly())
            typeIn(planner, name, value);
    const QByteArray field = solved.toLatin1();
    auto* edit = in<QLineEdit>(planner, field.constData());
    QVERIFY(edit->isReadOnly());
    QCOMPARE(edit->text(), answer);
    QCOMPARE(in<QComboBox>(planner, (field + "Unit").constData())->currentText(), unit);
    // The results say the same.
    const QString results[] = {result(planner, "resultTime"), result(planner, "resultCurrent"),
                               result(planner, "resultThickness")};
    QVERIFY2(std::ranges::any_of(results,
                                 [&](const QString& shown) { return shown.contains(answer); }) ||
                 mode == 0,
             qPrintable(answer));
    // While the inputs make no plan, the answer is gone with the results.
    typeIn(planner, "area", u"0"_s);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(result(planner, "resultTime"), QString());
    typeIn(planner, "area",
           locale.measurementSystem() == QLocale::MetricSystem ? u"100"_s : u"15.5"_s);
    QVERIFY(!edit->text().isEmpty());
}

// A current to a density over the area and back, a thickness to a weight at the deposit's
// density and back, each step the same quantity to six digits: on 50 cm², 1.5 A is 3 A/dm², 30
// mA/cm²; 8 µm of copper is 0.3584 g, 0.01152283 troy oz, 0.314961 mil.
void PlannerTest::aUnitChangeKeepsTheQuantity_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("current") << u"drive"_s << u"1.5"_s
                             << QStringList{u"A"_s, u"A/dm²"_s, u"mA/cm²"_s, u"A"_s}
                             << QStringList{u"1.5"_s, u"3"_s, u"30"_s, u"1.5"_s};
    QTest::newRow("deposit") << u"target"_s << u"8"_s
                             << QStringList{u"µm"_s, u"g"_s, u"troy oz"_s, u"mil"_s, u"µm"_s}
                             << QStringList{u"8"_s, u"0.3584"_s, u"0.0115228"_s, u"0.314961"_s,
                                            u"8"_s};
}

void PlannerTest::aUnitChangeKeepsTheQuantity() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QStringList, units);
    QFETCH(QStringList, texts);
    enterTypicalRun();
    PlannerWindow* planner = openActive();
    QVERIFY(planner);
    typeIn(planner, "area", u"50"_s);
    typeIn(planner, "target", u"8"_s);
    const QByteArray name = field.toLatin1();
    chooseUnit(planner, (name + "Unit").constData(), units.front());
    typeIn(planner, name.constData(), typed);
    QVERIFY(planner->shownPlan());
    const QString time = result(planner, "resultTime");
    for (qsizetype k = 1; k < units.size(); ++k) {
        chooseUnit(planner, (name + "Unit").constData(), units[k]);
        QCOMPARE(text(planner, name.constData()), texts[k]);
        QCOMPARE(result(planner, "resultTime"), time);
    }
}

void PlannerTest::aUnitChangeThatCannotConvertEmptiesTheField() {
    enterTypicalRun();
    PlannerWindow* planner = openActive();
    QVERIFY(planner);
    typeIn(planner, "area", u"0"_s);
    chooseUnit(planner, "driveUnit", u"A/dm²"_s);
    QCOMPARE(text(planner, "drive"), QString()); // never "2 A/dm²"
    QVERIFY(in(planner, "drive")->toolTip().contains(u"valid area"_s));
    QVERIFY(in<QLabel>(planner, "issues")->text().contains(u"valid area"_s));
    typeIn(planner, "drive", u"2"_s);
    QVERIFY(!in(planner, "drive")->toolTip().contains(u"valid area"_s));
}

void PlannerTest::aSecondOpeningKeepsATypedCurrentDensity() {
    enterTypicalRun();
    PlannerWindow* planner = openActive();
    QVERIFY(planner);
    chooseUnit(planner, "driveUnit", u"A/dm²"_s);
    typeIn(planner, "drive", u"2.5"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!planner->isVisible());
    QCOMPARE(openActive(), planner);
    QCOMPARE(text(planner, "drive"), u"2.5"_s);
    QCOMPARE(in<QComboBox>(planner, "driveUnit")->currentText(), u"A/dm²"_s);
    QCOMPARE(in<QLabel>(planner, "sheetNote")->text(), QString()); // no newer Calculate
    // A newer Calculate is offered, not taken.
    planner->close();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    click(control("Command1"));
    QCOMPARE(openActive(), planner);
    QCOMPARE(text(planner, "drive"), u"2.5"_s);
    QVERIFY(in<QLabel>(planner, "sheetNote")->text().contains(u"newer Calculate"_s));
}

void PlannerTest::closeButtonAndEnterMoveAsInTheMainWindow() {
    PlannerWindow* planner = openActive();
    QVERIFY(planner);
    typeIn(planner, "valency1", u"2"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"percent1"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"element2"_s);
    QTest::mouseClick(in<QAbstractButton>(planner, "close"), Qt::LeftButton);
    QVERIFY(!planner->isVisible());
}

// Results and notes are laid out for their widest content: nothing moves as a person types.
void PlannerTest::theLayoutStaysWhileTyping() {
    enterBrassRun();
    PlannerWindow* planner = openActive();
    QVERIFY(planner);
    QCoreApplication::sendPostedEvents();
    const QMap<QString, QRect> before = geometryOf(planner);
    typeIn(planner, "target", u"98765432.1"_s);
    typeIn(planner, "efficiency", u"0.0123457"_s);
    QVERIFY(planner->shownPlan());
    QVERIFY(result(planner, "resultCharge").contains(u"e+"_s));
    QVERIFY(!in<QLabel>(planner, "issues")->text().isEmpty());
    QCoreApplication::sendPostedEvents();
    const QMap<QString, QRect> after = geometryOf(planner);
    for (auto it = before.begin(); it != before.end(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
}

void PlannerTest::anEmptyInputIsMarkedOnlyOnceVisited() {
    enterTypicalRun();
    PlannerWindow* planner = openActive();
    QVERIFY(planner);
    auto* target = in<QLineEdit>(planner, "target");
    QVERIFY(!target->property("invalid").toBool());
    QVERIFY(!in<QLabel>(planner, "issues")->text().contains(u"required"_s));
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClick(target, Qt::Key_Tab);
    QVERIFY(target->property("invalid").toBool());
    QVERIFY(in<QLabel>(planner, "issues")->text().contains(u"required"_s));
}

void PlannerTest::screenReadersHearEveryValueAndPurpose() {
    enterTypicalRun();
    PlannerWindow* planner = openActive();
    QVERIFY(planner);
    typeIn(planner, "target", u"8"_s);
    const auto spoken = [&](const char* name, QAccessible::Text what) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(in(planner, name));
        return face ? face->text(what) : QString();
    };
    QCOMPARE(spoken("resultTime", QAccessible::Name), u"Time: 0:28:40 (1720.32 s)"_s);
    QCOMPARE(spoken("resultThickness", QAccessible::Name), u"Mean thickness: 8 µm"_s);
    QCOMPARE(spoken("resultCurrentDensity", QAccessible::Name), u"Current density: 2 A/dm²"_s);
    QCOMPARE(spoken("targetUnit", QAccessible::Name), u"Unit of the target thickness or weight"_s);
    QCOMPARE(spoken("targetUnit", QAccessible::Value), u"µm"_s);
    QCOMPARE(spoken("areaUnit", QAccessible::Name), u"Unit of the area"_s);
    QCOMPARE(spoken("mode", QAccessible::Name), u"What to plan"_s);
    QCOMPARE(spoken("mode", QAccessible::Value), u"Time for a target at a current"_s);
    QCOMPARE(spoken("element1", QAccessible::Name), u"Element 1"_s);
    QCOMPARE(spoken("element1", QAccessible::Value), u"Copper"_s);
    // The notes' value is what they say.
    typeIn(planner, "area", u"0"_s);
    QCOMPARE(spoken("issues", QAccessible::Description),
             u"No plan yet: Area must be greater than 0."_s);
}

void PlannerTest::bothTopLevelsAreWindows() {
    PlannerWindow* planner = openActive();
    QVERIFY(planner);
    for (QWidget* top : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(planner)}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(top);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Window);
        QVERIFY(!face->text(QAccessible::Name).isEmpty());
    }
}

// The chart read back from its pixels: a line rising from the lower left to the upper right in
// the highlight colour, the target's value beside its mark, both axis titles, and the last time
// label whole, with room to its right.
void PlannerTest::theChartIsPainted() {
    PlanChartView chart;
    chart.resize(420, 240);
    const auto paint = [&](const QString& time, const QString& amount, const QString& target) {
        chart.showPlan(plan::chartOf(3000, 8, 6), time, amount, u"described"_s, target);
        return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage full = paint(u"Time (s)"_s, u"Thickness (µm)"_s, u"8 µm"_s);
    const QRgb highlight = chart.palette().color(QPalette::Highlight).rgb();
    int leftX = full.width(), leftY = 0, rightX = -1, rightY = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if (full.pixel(x, y) == highlight) {
                if (x < leftX)
                    leftX = x, leftY = y;
                if (x > rightX)
                    rightX = x, rightY = y;
            }
    QVERIFY2(rightX - leftX > full.width() / 2, "no line across the chart");
    QVERIFY2(leftY - rightY > full.height() / 3, "the line does not rise");

    // Each text drawn changes pixels in its own place.
    const auto differsIn = [&](const QImage& other, QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (full.pixel(x, y) != other.pixel(x, y))
                    return true;
        return false;
    };
    const QRect topBand(0, 0, full.width(), full.height() / 8);
    const QRect bottomBand(0, full.height() * 7 / 8, full.width(), full.height() / 8);
    const QRect plotArea(full.width() / 8, full.height() / 8, full.width() * 7 / 8,
                         full.height() * 6 / 8);
    QVERIFY2(differsIn(paint(u"Time (s)"_s, QString(), u"8 µm"_s), topBand), "no amount title");
    QVERIFY2(differsIn(paint(QString(), u"Thickness (µm)"_s, u"8 µm"_s), bottomBand),
             "no time title");
    QVERIFY2(differsIn(paint(u"Time (s)"_s, u"Thickness (µm)"_s, QString()), plotArea),
             "no value at the target");
    // Nothing touches the right edge: the last tick label, "3000", is not cut there.
    const QColor ink = chart.palette().color(QPalette::WindowText);
    for (int y = 0; y < full.height(); ++y)
        for (int x = full.width() - 2; x < full.width(); ++x)
            QVERIFY2(QColor(full.pixel(x, y)).lightness() > ink.lightness() + 40 ||
                         QColor(full.pixel(x, y)) == chart.palette().color(QPalette::Window),
                     qPrintable(u"ink at %1,%2"_s.arg(x).arg(y)));
}

// 8 µm of copper at the run's 1.5 g an hour takes 28.672 min; after 10 min 0.25 g, which on
// 100 cm² at 8.96 g/cm³ is 2.79018 µm.
void PlannerTest::theScheduleAndCopyPlanGiveTheJobSheet() {
    enterTypicalRun();
    PlannerWindow* planner = openActive();
    QVERIFY(planner);
    auto* copy = in<QAbstractButton>(planner, "copyPlan");
    QVERIFY(!copy->isEnabled()); // no plan yet
    typeIn(planner, "target", u"8"_s);
    auto* schedule = in<QTableWidget>(planner, "schedule");
    QCOMPARE(schedule->horizontalHeaderItem(0)->text(), u"Time (min)"_s);
    QCOMPARE(schedule->horizontalHeaderItem(1)->text(), u"Thickness (µm)"_s);
    QCOMPARE(schedule->horizontalHeaderItem(2)->text(), u"Weight (g)"_s);
    const auto cells = [&](int row) {
        return QStringList{schedule->item(row, 0)->text(), schedule->item(row, 1)->text(),
                           schedule->item(row, 2)->text()};
    };
    const int last = schedule->rowCount() - 1;
    QCOMPARE(cells(last), (QStringList{u"28.672"_s, u"8"_s, u"0.7168"_s}));
    int tenMinutes = -1;
    for (int row = 0; row < last; ++row)
        if (schedule->item(row, 0)->text() == u"10"_s)
            tenMinutes = row;
    QVERIFY(tenMinutes >= 0);
    QCOMPARE(cells(tenMinutes), (QStringList{u"10"_s, u"2.79018"_s, u"0.25"_s}));

    QApplication::clipboard()->clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    // Windows's clipboard ends its lines with CR LF.
    const QStringList lines = data->text().split(QRegularExpression(u"\\r?\\n"_s));
    for (const QString& line :
         {u"Time\t1720.32\ts"_s, u"Mean thickness\t8\tµm"_s, u"Current efficiency\t63.270391\t%"_s,
          u"Area\t100\tcm²"_s, u"Current density\t2\tA/dm²"_s, u"10\t2.79018\t0.25"_s,
          u"28.672\t8\t0.7168"_s})
        QVERIFY2(lines.contains(line), qPrintable(line));
    QVERIFY(std::ranges::any_of(lines, [](const QString& line) {
        return line.startsWith(u"Source of the efficiency\tMeasured by the Calculate at "_s);
    }));
    // Every figure a spreadsheet reads as a number: the second cell of each result row, and
    // every cell of the schedule below its header.
    int figures = 0;
    bool inSchedule = false;
    for (const QString& line : lines) {
        const QStringList cellsOf = line.split(u'\t');
        if (line.startsWith(u"Time ("_s)) {
            inSchedule = true;
            continue;
        }
        if (inSchedule && cellsOf.size() == 3) {
            for (const QString& cell : cellsOf) {
                bool number = false;
                QLocale::c().toDouble(cell, &number);
                QVERIFY2(number, qPrintable(line));
            }
            continue;
        }
        if (cellsOf.size() == 3 && !cellsOf[2].isEmpty()) {
            bool number = false;
            QLocale::c().toDouble(cellsOf[1], &number);
            QVERIFY2(number, qPrintable(line));
            ++figures;
        }
    }
    QCOMPARE_GE(figures, 10);
    QVERIFY(data->html().contains(u"<tr><td>Time</td><td>1720.32</td><td>s</td></tr>"_s));
}

// The typical run planned for 8 µm of copper: the figures of the job sheet above.
PlannerWindow* PlannerTest::openWithEightMicrons() {
    enterTypicalRun();
    PlannerWindow* planner = openActive();
    if (!planner)
        return nullptr;
    for (const char* name : {"printPlan", "exportPdf"})
        if (in<QAbstractButton>(planner, name)->isEnabled()) {
            qWarning("%s is enabled without a plan", name);
            return nullptr;
        }
    typeIn(planner, "target", u"8"_s);
    return planner;
}

// A PDF of one page that holds the job sheet's figures as text and the chart's line in its blue.
// The page is counted in the file itself; its text and its pixels are read by poppler's tools,
// which Linux has (Windows's checks read the page count only).
void PlannerTest::checkPlanPage(const QString& pdf) {
    QFile file(pdf);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(pdf));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QCOMPARE(QString::fromLatin1(bytes).count(QRegularExpression(u"/Type\\s*/Page(?![A-Za-z])"_s)),
             1);
#ifndef Q_OS_WIN
    const auto run = [](const QString& tool, const QStringList& arguments) {
        const QString found = QStandardPaths::findExecutable(tool);
        if (found.isEmpty())
            qWarning("%s is missing: scripts/setup test installs it", qPrintable(tool));
        QProcess process;
        process.start(found, arguments);
        process.waitForFinished(60000);
        return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
    };
    // The fonts' ligatures ("ﬃ") read as their letters.
    const QString text = QString::fromUtf8(run(u"pdftotext"_s, {pdf, u"-"_s}))
                             .normalized(QString::NormalizationForm_KC);
    for (const QString& figure :
         {u"1720.32"_s, u"63.270391"_s, u"28.672"_s, u"2.79018"_s, u"0.7168"_s,
          u"Source of the efficiency"_s, u"Time (min)"_s, u"Current density"_s})
        QVERIFY2(text.contains(figure), qPrintable(figure + u" not in:\n"_s + text));
    QTemporaryDir pages;
    QVERIFY(pages.isValid());
    const QString png = pages.filePath(u"page"_s);
    run(u"pdftoppm"_s, {u"-r"_s, u"96"_s, u"-png"_s, u"-singlefile"_s, pdf, png});
    const QImage page(png + u".png"_s);
    QVERIFY2(!page.isNull(), "the page did not render");
    // The deposit's line rises from the lower left to the upper right, in the lower half of the
    // page, under the text.
    int left = page.width(), right = -1, lowest = -1, highest = page.height();
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            if (std::abs(pixel.red() - 0x1f) + std::abs(pixel.green() - 0x5f) +
                    std::abs(pixel.blue() - 0xbf) >
                24)
                continue;
            left = std::min(left, x), right = std::max(right, x);
            lowest = std::max(lowest, y), highest = std::min(highest, y);
        }
    QVERIFY2(right - left > page.width() / 2, "no chart line across the page");
    QVERIFY2(lowest - highest > page.height() / 8, "the chart's line does not rise");
    QVERIFY2(highest > page.height() / 3, "the chart is not under the text");
#endif
}

void PlannerTest::exportPdfWritesThePlanOnOnePage() {
    PlannerWindow* planner = openWithEightMicrons();
    QVERIFY(planner);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"job"_s); // the dialog adds ".pdf"
    // Alt+X, the button's own letter, opens the dialog, as no other control takes the letter.
    // The letter reaches only the active window: under a loaded wine it may take a while to be.
    QApplication::setActiveWindow(planner);
    QVERIFY(QTest::qWaitForWindowActive(planner));
    ModalScript({typePath(path)}).run([&] {
        QTest::keyClick(planner, Qt::Key_X, Qt::AltModifier);
    });
    checkPlanPage(path + u".pdf"_s);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"job.pdf"_s});
}

// A file already there is replaced by a new one, renamed over it: another name of the old file
// (a hard link) keeps the old text, and the new file keeps the old one's mode.
void PlannerTest::exportPdfReplacesAFileWhole() {
#ifdef Q_OS_WIN
    QSKIP("hard links and modes are POSIX's");
#else
    PlannerWindow* planner = openWithEightMicrons();
    QVERIFY(planner);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"job.pdf"_s), other = folder.filePath(u"other"_s);
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    QString asked;
    ModalScript({typePath(path), answer(QMessageBox::Yes, &asked)}).run([&] {
        QTest::mouseClick(in<QAbstractButton>(planner, "exportPdf"), Qt::LeftButton);
    });
    QVERIFY2(asked.contains(u"already exists"_s), qPrintable(asked));
    checkPlanPage(path);
    QFile kept(other);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0640u);
#endif
}

void PlannerTest::exportPdfRefusesWhatIsNotAFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << u"pipe"_s;
    // A link to a pipe rather than to a device of the system's: a fault that writes through the
    // link replaces nothing outside the test's folder.
    QTest::newRow("a link to a pipe") << u"link"_s;
}

// A pipe, or a link to one, chosen in the dialog stays as it was, nothing is left beside it, and
// the message says why.
void PlannerTest::exportPdfRefusesWhatIsNotAFile() {
#ifdef Q_OS_WIN
    QSKIP("pipes and devices in a folder are POSIX's");
#else
    QFETCH(QString, kind);
    PlannerWindow* planner = openWithEightMicrons();
    QVERIFY(planner);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"job.pdf"_s), pipe = folder.filePath(u"pipe"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(kind == u"pipe"_s ? path : pipe).constData(), 0600), 0);
    if (kind == u"link"_s)
        QVERIFY(QFile::link(pipe, path));
    QString told;
    ModalScript({typePath(path), answer(QMessageBox::Yes), answer(QMessageBox::Ok, &told)})
        .run([&] { QTest::mouseClick(in<QAbstractButton>(planner, "exportPdf"), Qt::LeftButton); });
    QVERIFY2(told.startsWith(u"The PDF was not written: job.pdf is "_s), qPrintable(told));
    struct stat status {};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
    if (kind == u"pipe"_s) {
        QVERIFY(S_ISFIFO(status.st_mode));
    } else {
        QVERIFY(S_ISLNK(status.st_mode));
        QCOMPARE(::stat(QFile::encodeName(pipe).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }
    QStringList left =
        QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.removeOne(u"pipe"_s);
    QCOMPARE(left, QStringList{u"job.pdf"_s});
#endif
}

// Print asks the print dialog for the printer; here Qt's own "Print to File (PDF)", chosen and
// named in the dialog as a person does. (Windows's print dialog is the system's, not Qt's.)
void PlannerTest::printGoesToThePrinterChosen() {
#ifdef Q_OS_WIN
    QSKIP("Windows's print dialog is the system's own, outside Qt's widgets");
#else
    PlannerWindow* planner = openWithEightMicrons();
    QVERIFY(planner);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"printed.pdf"_s);
    const auto printToFile = [&](QWidget* modal) {
        QVERIFY2(qobject_cast<QPrintDialog*>(modal), modal->metaObject()->className());
        auto* printers = modal->findChild<QComboBox*>(u"printers"_s);
        QVERIFY(printers);
        printers->setFocus(Qt::TabFocusReason);
        QTest::keyClick(printers, Qt::Key_End); // "Print to File (PDF)" comes last
        QVERIFY2(printers->currentText().contains(u"PDF"_s), qPrintable(printers->currentText()));
        auto* name = modal->findChild<QLineEdit*>(u"filename"_s);
        QVERIFY(name && name->isEnabled());
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keySequence(name, QKeySequence::SelectAll);
        QTest::keyClicks(name, path);
        auto* buttons = modal->findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    };
    QApplication::setActiveWindow(planner);
    QVERIFY(QTest::qWaitForWindowActive(planner));
    ModalScript({printToFile}).run([&] { QTest::keyClick(planner, Qt::Key_R, Qt::AltModifier); });
    checkPlanPage(path);
#endif
}

} // namespace ionvale::test

QTEST_MAIN(ionvale::test::PlannerTest)
#include "planner_test.moc"
