// The planner through the main window, as a person reaches and uses it: opened from the form's
// menu by mouse and by keyboard and by Ctrl+P from a field, filled from the sheet, checked as it is
// typed, and planning what the sheet measured.
#include "plan/plan_units.h"
#include "window/element_picker.h"
#include "window/plan_chart_view.h"
#include "window/planner_entry.h"
#include "window/planner_window.h"

#include "window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QRegularExpression>

#include <cmath>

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
    void everyTextFitsEvenAtTheSmallestSize_data();
    void everyTextFitsEvenAtTheSmallestSize();

private:
    void enterTypicalRun();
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
    chooseByClick("Element1", 22);
    typeInto("v1", u"2"_s);
    typeInto("p1", u"100"_s);
    typeDeposit();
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
        const bool control = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                             qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<PlanChartView*>(widget) ||
                             widget->objectName().startsWith(u"result"_s);
        if (!control || qobject_cast<QLineEdit*>(widget->parentWidget())) // a combo box's own edit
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
    const char* order[] = {"valency1",   "percent1", "element2",      "valency2", "percent2",
                           "element3",   "valency3", "percent3",      "area",     "areaUnit",
                           "efficiency", "voltage",  "takeFromSheet", "mode",     "target",
                           "targetUnit", "drive",    "driveUnit",     "timeUnit", "close",
                           "element1"};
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

} // namespace ionvale::test

QTEST_MAIN(ionvale::test::PlannerTest)
#include "planner_test.moc"
