// The journal through the main window, as a plater reaches and uses it: runs calculated and kept
// with Ctrl+J and the dialog's fields typed into, the journal window's table, filters, sorting,
// removal and undo, a note edited in its cell, a run opened back into the calculator, the bath's
// summary and charts, and the planner's efficiency from the bath's curve. Expected figures are
// worked by hand from the handbook's copper (63.546 g/mol, valency 2, 8.96 g/cm³) and
// Faraday's constant, and the curve is fitted here by least squares, apart from the program.
#include "plan/plan.h"
#include "window/journal/journal_chart_view.h"
#include "window/journal/journal_entry.h"
#include "window/journal/journal_table_model.h"
#include "window/journal/journal_window.h"
#include "window/planner/planner_entry.h"
#include "window/planner/planner_window.h"

#include "modal_script.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <array>
#include <cmath>

namespace ionvale::test {

using namespace Qt::StringLiterals;

namespace {

// Copper's theoretical deposit, g per A·h: M / (z F) × 3600 s.
constexpr double copperGramsPerAmpHour = 63.546 / (2 * 96485.33212) * 3600;

struct KeptRun {
    const char* amperes; // on 100 cm², so that A is also A/dm²
    const char* grams;   // deposited in one hour
    const char* sample;
};
// Three runs of one bath at 1, 2 and 4 A/dm², each an hour on 100 cm².
constexpr std::array<KeptRun, 3> threeRuns{{
    {"1", "1.15", "S-1"},
    {"2", "2.2", "S-2"},
    {"4", "4.1", "S-3"},
}};

// Read as the program reads figures, with '.' whatever the locale.
double value(const char* text) {
    return QByteArray(text).toDouble();
}

double efficiencyOf(const KeptRun& run) {
    return 100 * value(run.grams) / (copperGramsPerAmpHour * value(run.amperes));
}

// The least-squares line through the points, evaluated at x.
double fittedLine(const std::vector<std::pair<double, double>>& points, double x) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [px, py] : points) {
        sx += px;
        sy += py;
        sxx += px * px;
        sxy += px * py;
    }
    const auto n = double(points.size());
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double intercept = (sy - slope * sx) / n;
    return intercept + slope * x;
}

bool closeTo(double value, double expected, double relative) {
    return std::abs(value - expected) <= relative * std::abs(expected);
}

} // namespace

class JournalTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void calculatingAloneWritesNoFile();
    void addingBeforeACalculateIsRefused();
    void theDialogAsksForABathAndKeepsTheLabels();
    void threeRunsGiveTheCurveThatThePlannerReads();
    void aPlanThatSolvesForTheCurrentIterates();
    void outsideTheMeasuredRangeThePlannerRefuses();
    void filtersAndSortingChooseTheRows();
    void removalIsUndoneWhileTheWindowIsOpen();
    void aNoteIsEditedInItsCell();
    void aRunOpensBackIntoTheCalculator();
    void thePassedThresholdIsShown();
    void aDamagedJournalIsToldAndNeverWritten();
    void rowsAreFetchedAsTheTableScrolls();
    void theChartsArePainted();

private:
    // The journal of each test, in a folder of its own; the user's data folder is one too.
    QString journalFile() const { return folder_->path() + u"/baths.sqlite"_s; }

    void openWindowOnTheJournal() {
        QVERIFY(openWindow());
        window->setJournalFile(journalFile());
    }
    // The run typed as a person types it, copper chosen once, and Calculate.
    void enterCopperRun(const KeptRun& run) {
        if (shown("Element1") != u"Copper"_s) {
            click(textField("Element1"));
            chooseByKeyboard(22);
            QCOMPARE(shown("Element1"), u"Copper"_s);
            typeInto("v1", u"2"_s);
            typeInto("p1", u"100"_s);
        }
        typeInto("W", QString::fromLatin1(run.grams));
        typeInto("t", u"3600"_s);
        typeInto("Area", u"100"_s);
        typeInto("I", QString::fromLatin1(run.amperes));
        typeInto("Volt", u"3"_s);
        click(control("Command1"));
    }
    // Ctrl+J from a field, the dialog's fields typed into, Add clicked.
    void addWithCtrlJ(const QString& bath, const QString& sample, const QString& note = {}) {
        const auto fill = [&](QWidget* modal) {
            QCOMPARE(modal->objectName(), u"addToJournal"_s);
            auto* box = modal->findChild<QComboBox*>(u"journalBath"_s);
            QVERIFY(box && box->hasFocus());
            QTest::keySequence(box->lineEdit(), QKeySequence::SelectAll);
            QTest::keyClicks(box->lineEdit(), bath);
            auto* sampleEdit = modal->findChild<QLineEdit*>(u"journalSample"_s);
            QTest::keyClick(box->lineEdit(), Qt::Key_Tab);
            QVERIFY(sampleEdit->hasFocus());
            QTest::keyClicks(sampleEdit, sample);
            QTest::keyClick(sampleEdit, Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), u"Ada"_s); // the operator
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()));
            QTest::keyClicks(QApplication::focusWidget(), note);
            QTest::mouseClick(modal->findChild<QPushButton*>(u"journalAdd"_s), Qt::LeftButton);
        };
        click(textField("W"));
        ModalScript({fill}).run([&] { press(QKeySequence(u"Ctrl+J"_s)); });
    }
    // The three runs kept in the bath; the density and the efficiency that the window showed
    // of each, which agree with the handbook's figures.
    std::vector<std::pair<double, double>> keepThreeRuns(const QString& bath) {
        std::vector<std::pair<double, double>> measured;
        for (const KeptRun& run : threeRuns) {
            enterCopperRun(run);
            measured.emplace_back(shown("cd").toDouble(), shown("c").toDouble());
            if (!closeTo(measured.back().second, efficiencyOf(run), 5e-4))
                qWarning("%s %% is not the handbook's %.6g %%", qPrintable(shown("c")),
                         efficiencyOf(run));
            addWithCtrlJ(bath, QString::fromLatin1(run.sample));
        }
        return measured;
    }
    // A window shown a moment ago may still take the activation it asked for: the window is
    // made active again until it stays so.
    static bool activate(QWidget* target) {
        for (int attempt = 0; attempt < 50; ++attempt) {
            QApplication::setActiveWindow(target);
            if (!QTest::qWaitForWindowActive(target))
                return false;
            QTest::qWait(20);
            if (QApplication::activeWindow() == target)
                return true;
        }
        return false;
    }
    JournalWindow* openJournalWindow() {
        window->formAction("openJournal")->trigger();
        JournalWindow* journal = journalWindowOf(*window);
        return journal && activate(journal) ? journal : nullptr;
    }
    template <class Widget = QWidget>
    static Widget* in(QWidget* window, const char* name) {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            qWarning("no %s in the window", name);
        return widget;
    }
    static QString cell(JournalWindow* journal, int row, journal::Column column) {
        return journal->model().index(row, int(column)).data().toString();
    }
    static QStringList columnOf(JournalWindow* journal, journal::Column column) {
        QStringList texts;
        for (int row = 0; row < journal->model().rowCount(); ++row)
            texts << cell(journal, row, column);
        return texts;
    }
    // A click on a row of the table, as a person chooses a run.
    static void clickRow(JournalWindow* journal, int row, journal::Column column) {
        auto* table = in<QTableView>(journal, "journalRuns");
        const QModelIndex index = journal->model().index(row, int(column));
        table->scrollTo(index);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(index).center());
    }
    // A bath chosen from the filter's box by keyboard.
    static void chooseBath(JournalWindow* journal, const QString& bath) {
        auto* box = in<QComboBox>(journal, "filterBath");
        box->setFocus(Qt::TabFocusReason);
        const int to = box->findText(bath);
        QVERIFY2(to >= 0, qPrintable(bath));
        while (box->currentIndex() != to)
            QTest::keyClick(box, box->currentIndex() < to ? Qt::Key_Down : Qt::Key_Up);
    }
    PlannerWindow* openPlannerActive() {
        window->formAction("planNextDeposit")->trigger();
        PlannerWindow* planner = plannerOf(*window);
        return planner && activate(planner) ? planner : nullptr;
    }
    static void typeIn(QWidget* window, const char* name, const QString& keys) {
        auto* edit = in<QLineEdit>(window, name);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keySequence(edit, QKeySequence::SelectAll);
        QTest::keyClicks(edit, keys);
    }
    // The bath chosen beside the planner's efficiency, as a person clicks the box and walks it.
    static void chooseBathInPlanner(PlannerWindow* planner, const QString& bath) {
        auto* box = in<QComboBox>(planner, "efficiencyBath");
        QTest::mouseClick(in(planner, "voltage"), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab); // into the bath box
        QVERIFY(box->hasFocus());
        const int to = box->findText(bath);
        QVERIFY2(to > 0, qPrintable(bath));
        while (box->currentIndex() != to)
            QTest::keyClick(box, Qt::Key_Down);
    }
    static double shownNumber(QWidget* window, const char* name) {
        bool ok = false;
        const double value = in<QLineEdit>(window, name)->text().toDouble(&ok);
        return ok ? value : std::nan("");
    }

    std::unique_ptr<QTemporaryDir> folder_;
};

void JournalTest::init() {
    // Metric units in the planner whatever the system's locale (wine's is the United States').
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
#ifndef Q_OS_WIN
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder_->path() + u"/data"_s));
#endif
}

void JournalTest::cleanup() {
    closeWindow();
    folder_.reset();
}

// A calculator used as one: Calculate, the planner, the form's menu; no journal, no file.
void JournalTest::calculatingAloneWritesNoFile() {
    QVERIFY(openWindow()); // on the default journal, in the user's data folder
    enterCopperRun(threeRuns[1]);
    QVERIFY(openPlannerActive());
    QVERIFY(activate(window.get()));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    // Looking at the journal before any run is kept shows it empty and still makes no file.
    JournalWindow* journal = openJournalWindow();
    QVERIFY(journal);
    QCOMPARE(journal->model().rowCount(), 0);
    QVERIFY2(in<QLabel>(journal, "journalFile")->text().contains(u"no run kept yet"_s),
             qPrintable(in<QLabel>(journal, "journalFile")->text()));
    QVERIFY(!in<QPushButton>(journal, "removeJournalRun")->isEnabled());
    QVERIFY(!in<QPushButton>(journal, "exportJournal")->isEnabled());
    QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void JournalTest::addingBeforeACalculateIsRefused() {
    openWindowOnTheJournal();
    QString told;
    click(textField("W"));
    ModalScript({answer(QMessageBox::Ok, &told)}).run([&] { press(QKeySequence(u"Ctrl+J"_s)); });
    QCOMPARE(told, u"Calculate the run before adding it to the journal."_s);
    QVERIFY(!QFileInfo::exists(journalFile()));
}

// The bath is required, blanks around it do not count; the date is now; what was typed is kept.
void JournalTest::theDialogAsksForABathAndKeepsTheLabels() {
    openWindowOnTheJournal();
    enterCopperRun(threeRuns[1]);
    const QDateTime before = QDateTime::currentDateTime();
    const auto fill = [&](QWidget* modal) {
        auto* box = modal->findChild<QComboBox*>(u"journalBath"_s);
        auto* add = modal->findChild<QPushButton*>(u"journalAdd"_s);
        QVERIFY(box && add);
        QVERIFY(!add->isEnabled()); // no bath named yet
        QVERIFY(modal->findChild<QLabel*>(u"journalProblem"_s)->isVisibleTo(modal));
        QTest::keyClicks(box->lineEdit(), u"   "_s);
        QVERIFY(!add->isEnabled());
        QTest::keyClicks(box->lineEdit(), u"Acid copper  "_s);
        QVERIFY(add->isEnabled());
        // The run in a line: the window's efficiency, density and thickness.
        const QString summary = modal->findChild<QLabel*>(u"journalRunSummary"_s)->text();
        QVERIFY2(summary.startsWith(u"Copper: "_s + shown("c") + u" % current efficiency at "_s +
                                    shown("cd") + u" A/dm²"_s),
                 qPrintable(summary));
        const QDateTime at = modal->findChild<QDateTimeEdit*>(u"journalDate"_s)->dateTime();
        QVERIFY2(std::abs(at.secsTo(before)) < 120, qPrintable(at.toString(Qt::ISODate)));
        auto* date = modal->findChild<QDateTimeEdit*>(u"journalDate"_s);
        date->setFocus(Qt::TabFocusReason);
        date->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClicks(date, u"2025"_s);
        modal->findChild<QLineEdit*>(u"journalSample"_s)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), u"  Panel 7 "_s);
        modal->findChild<QPlainTextEdit*>(u"journalNote"_s)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), u"first, after filtering"_s);
        QTest::keyClick(add, Qt::Key_Space);
    };
    click(textField("W"));
    ModalScript({fill}).run([&] { press(QKeySequence(u"Ctrl+J"_s)); });
    QVERIFY(QFileInfo::exists(journalFile()));

    JournalWindow* journal = openJournalWindow();
    QVERIFY(journal);
    QCOMPARE(journal->model().rowCount(), 1);
    QCOMPARE(cell(journal, 0, journal::Column::Bath), u"Acid copper"_s);
    QCOMPARE(cell(journal, 0, journal::Column::Sample), u"Panel 7"_s);
    QCOMPARE(cell(journal, 0, journal::Column::Note), u"first, after filtering"_s);
    QCOMPARE(cell(journal, 0, journal::Column::Date).left(4), u"2025"_s);
    QCOMPARE(cell(journal, 0, journal::Column::Elements), u"Copper"_s);
    // The window's texts, digit for digit, and they are the handbook's figures.
    QCOMPARE(cell(journal, 0, journal::Column::Efficiency), shown("c"));
    QVERIFY2(closeTo(shown("c").toDouble(), efficiencyOf(threeRuns[1]), 5e-4),
             qPrintable(shown("c")));
    QCOMPARE(cell(journal, 0, journal::Column::CurrentDensity), shown("cd"));
    QCOMPARE(shown("cd").toDouble(), 2.0);
    QCOMPARE(cell(journal, 0, journal::Column::Weight), u"2.2"_s);
    QCOMPARE(cell(journal, 0, journal::Column::Charge), u"2"_s); // 2 A for an hour
    // 2.2 g on 100 cm² at 8.96 g/cm³: 2.45536 µm.
    QVERIFY2(closeTo(cell(journal, 0, journal::Column::Thickness).toDouble(),
                     2.2 / 8.96 / 100 * 1e4, 1e-5),
             qPrintable(cell(journal, 0, journal::Column::Thickness)));
    // The second time, the box offers the bath kept.
    const auto offered = [](QWidget* modal) {
        auto* box = modal->findChild<QComboBox*>(u"journalBath"_s);
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), u"Acid copper"_s);
        QCOMPARE(box->currentText(), u"Acid copper"_s);
        QTest::keyClick(modal, Qt::Key_Escape);
    };
    QVERIFY(activate(window.get()));
    click(textField("W"));
    ModalScript({offered}).run([&] { press(QKeySequence(u"Ctrl+J"_s)); });
    QCOMPARE(journal->model().rowCount(), 1); // Esc kept nothing
}

// The session: three runs at 1, 2 and 4 A/dm², the program closed and opened again, the
// journal shows them, the curve passes near them, and the planner at 3 A/dm² takes the value of
// the least-squares line fitted here.
void JournalTest::threeRunsGiveTheCurveThatThePlannerReads() {
    openWindowOnTheJournal();
    const std::vector<std::pair<double, double>> points = keepThreeRuns(u"Acid copper"_s);
    closeWindow();

    openWindowOnTheJournal();
    enterCopperRun(threeRuns[2]); // for the planner below; not kept
    JournalWindow* journal = openJournalWindow();
    QVERIFY(journal);
    QCOMPARE(journal->model().rowCount(), 3);
    QCOMPARE(columnOf(journal, journal::Column::Sample),
             (QStringList{u"S-1"_s, u"S-2"_s, u"S-3"_s}));
    QCOMPARE(columnOf(journal, journal::Column::Charge), (QStringList{u"1"_s, u"2"_s, u"4"_s}));
    // The efficiencies the window showed, which are the handbook's.
    for (int row = 0; row < 3; ++row) {
        const double shownThen = cell(journal, row, journal::Column::Efficiency).toDouble();
        QCOMPARE(shownThen, points[std::size_t(row)].second);
        QVERIFY2(closeTo(shownThen, efficiencyOf(threeRuns[std::size_t(row)]), 5e-4),
                 qPrintable(cell(journal, row, journal::Column::Efficiency)));
        QCOMPARE(cell(journal, row, journal::Column::CurrentDensity),
                 QString::fromLatin1(threeRuns[std::size_t(row)].amperes));
    }
    QCOMPARE(in<QLabel>(journal, "journalCount")->text(), u"3 runs"_s);

    chooseBath(journal, u"Acid copper"_s);
    // 1 + 2 + 4 A·h; three times 100 cm²; 1.15 + 2.2 + 4.1 g of copper.
    QCOMPARE(in<QLabel>(journal, "bathSummary")->text(),
             u"3 runs · 7 A·h · 300 cm² plated · Copper 7.45 g"_s);
    const QString curve = in<QLabel>(journal, "bathCurve")->text();
    QVERIFY2(curve.contains(u"Residual spread: "_s) && curve.contains(u"from 1 to 4 A/dm²"_s),
             qPrintable(curve));
    auto* chart = in<JournalChartView>(journal, "efficiencyAgainstDensity");
    QVERIFY(chart->hasPoints());
    QVERIFY(in<JournalChartView>(journal, "efficiencyOverTime")->hasPoints());
    QVERIFY2(chart->accessibleDescription().contains(u"3 runs of Acid copper"_s),
             qPrintable(chart->accessibleDescription()));

    // The planner at 3 A/dm²: 3 A on the run's 100 cm².
    QVERIFY(activate(window.get()));
    PlannerWindow* planner = openPlannerActive();
    QVERIFY(planner);
    typeIn(planner, "drive", u"3"_s);
    typeIn(planner, "target", u"10"_s);
    chooseBathInPlanner(planner, u"Acid copper"_s);
    const double expected = fittedLine(points, 3);
    QVERIFY2(closeTo(shownNumber(planner, "efficiency"), expected, 5e-6),
             qPrintable(u"%1 against %2"_s.arg(in<QLineEdit>(planner, "efficiency")->text())
                            .arg(expected, 0, 'g', 9)));
    const QString note = in<QLabel>(planner, "efficiencyNote")->text();
    QVERIFY2(note.startsWith(u"From the bath Acid copper at 3 A/dm², on the curve through its "
                             u"runs of "_s),
             qPrintable(note));
    QVERIFY2(note.contains(u"(S-1)"_s) && note.contains(u"(S-2)"_s) && note.contains(u"(S-3)"_s),
             qPrintable(note));
    // The plan computes with the fitted value: 10 µm on 100 cm² is 0.896 g of copper, which at
    // 3 A takes 0.896 / (1.18549 g/A·h × 3 A × e) hours.
    QVERIFY(planner->shownPlan());
    const double hours = 0.896 / (copperGramsPerAmpHour * 3 * expected / 100);
    QVERIFY2(closeTo(planner->shownPlan()->seconds, hours * 3600, 5e-4),
             qPrintable(QString::number(planner->shownPlan()->seconds)));
    // Typing over the efficiency leaves the bath.
    typeIn(planner, "efficiency", u"90"_s);
    QCOMPARE(in<QComboBox>(planner, "efficiencyBath")->currentIndex(), 0);
    QCOMPARE(in<QLabel>(planner, "efficiencyNote")->text(), u"Typed."_s);
}

// The current is what the plan solves for: its density, and with it the efficiency, follow from
// each other. The answer is consistent: the plan's density on the line gives its efficiency.
void JournalTest::aPlanThatSolvesForTheCurrentIterates() {
    openWindowOnTheJournal();
    const std::vector<std::pair<double, double>> points = keepThreeRuns(u"Acid copper"_s);
    PlannerWindow* planner = openPlannerActive();
    QVERIFY(planner);
    auto* mode = in<QComboBox>(planner, "mode");
    mode->setFocus(Qt::TabFocusReason);
    QTest::keyClick(mode, Qt::Key_Down); // current for a target in a time
    typeIn(planner, "target", u"40"_s);
    QCOMPARE(in<QComboBox>(planner, "timeUnit")->currentText(), u"min"_s);
    typeIn(planner, "time", u"90"_s);
    chooseBathInPlanner(planner, u"Acid copper"_s);
    QVERIFY2(planner->shownPlan(), qPrintable(in<QLabel>(planner, "efficiencyNote")->text() +
                                              in<QLineEdit>(planner, "target")->text() + u'/' +
                                              in<QLineEdit>(planner, "time")->text() + u'/' +
                                              in<QLineEdit>(planner, "area")->text()));
    const double density = planner->shownPlan()->amperesPerDm2;
    const double efficiency = shownNumber(planner, "efficiency");
    QVERIFY2(closeTo(efficiency, fittedLine(points, density), 5e-6),
             qPrintable(u"%1 at %2"_s.arg(efficiency).arg(density)));
    // And the current deposits the target: 40 µm on 100 cm² is 3.584 g, in 1.5 h.
    QVERIFY(closeTo(planner->shownPlan()->amperes,
                    3.584 / (copperGramsPerAmpHour * 1.5 * efficiency / 100), 5e-4));
    QVERIFY(density > 1 && density < 4);
    const QString note = in<QLabel>(planner, "efficiencyNote")->text();
    QVERIFY2(note.contains(u"iterated until they agree"_s), qPrintable(note));
}

void JournalTest::outsideTheMeasuredRangeThePlannerRefuses() {
    openWindowOnTheJournal();
    keepThreeRuns(u"Acid copper"_s);
    PlannerWindow* planner = openPlannerActive();
    QVERIFY(planner);
    typeIn(planner, "drive", u"5"_s); // 5 A/dm², past the 4 measured
    typeIn(planner, "target", u"10"_s);
    chooseBathInPlanner(planner, u"Acid copper"_s);
    QCOMPARE(in<QLineEdit>(planner, "efficiency")->text(), QString());
    QVERIFY(!planner->shownPlan());
    const QString note = in<QLabel>(planner, "efficiencyNote")->text();
    QVERIFY2(note.startsWith(u"Not from the bath Acid copper at 5 A/dm²: "_s), qPrintable(note));
    // Back inside the range, the curve answers again.
    typeIn(planner, "drive", u"2.5"_s);
    QVERIFY(planner->shownPlan());
    QVERIFY(!in<QLineEdit>(planner, "efficiency")->text().isEmpty());
}

void JournalTest::filtersAndSortingChooseTheRows() {
    openWindowOnTheJournal();
    keepThreeRuns(u"Acid copper"_s);
    enterCopperRun(threeRuns[0]);
    addWithCtrlJ(u"Cyanide copper"_s, u"C-1"_s, u"strike"_s);
    JournalWindow* journal = openJournalWindow();
    QVERIFY(journal);
    QCOMPARE(journal->model().rowCount(), 4);
    chooseBath(journal, u"Cyanide copper"_s);
    QCOMPARE(columnOf(journal, journal::Column::Sample), QStringList{u"C-1"_s});
    QCOMPARE(in<QLabel>(journal, "journalCount")->text(), u"1 run"_s);
    chooseBath(journal, u"All baths"_s);
    QCOMPARE(journal->model().rowCount(), 4);
    typeIn(journal, "filterText", u"STRIKE"_s); // any case
    QCOMPARE(columnOf(journal, journal::Column::Sample), QStringList{u"C-1"_s});
    typeIn(journal, "filterText", QString());
    QTest::keyClick(in(journal, "filterText"), Qt::Key_Backspace);
    QCOMPARE(journal->model().rowCount(), 4);
    // Every run is of today: a range that ends yesterday has none, one from today all.
    auto* to = in<QDateEdit>(journal, "filterTo");
    to->setFocus(Qt::TabFocusReason);
    to->setDate(QDate::currentDate().addDays(-1));
    QCOMPARE(journal->model().rowCount(), 0);
    to->setDate(to->minimumDate());
    auto* from = in<QDateEdit>(journal, "filterFrom");
    from->setDate(QDate::currentDate());
    QCOMPARE(journal->model().rowCount(), 4);

    // A click on the efficiency's header sorts by it, a second click the other way.
    auto* header = in<QTableView>(journal, "journalRuns")->horizontalHeader();
    const int section = int(journal::Column::Efficiency);
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    const QStringList once = columnOf(journal, journal::Column::Sample);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    const QStringList twice = columnOf(journal, journal::Column::Sample);
    // Efficiency falls with the density: S-3 lowest, then S-2, then S-1 and C-1 (the same run).
    QCOMPARE(once.mid(0, 2), (QStringList{u"S-3"_s, u"S-2"_s}));
    QCOMPARE(twice.mid(2, 2), (QStringList{u"S-2"_s, u"S-3"_s}));
}

void JournalTest::removalIsUndoneWhileTheWindowIsOpen() {
    openWindowOnTheJournal();
    keepThreeRuns(u"Acid copper"_s);
    JournalWindow* journal = openJournalWindow();
    QVERIFY(journal);
    auto* undo = in<QPushButton>(journal, "undoRemove");
    QVERIFY(!undo->isEnabled());
    clickRow(journal, 1, journal::Column::Sample);
    QTest::keyClick(in(journal, "journalRuns"), Qt::Key_Delete);
    QCOMPARE(columnOf(journal, journal::Column::Sample), (QStringList{u"S-1"_s, u"S-3"_s}));
    clickRow(journal, 0, journal::Column::Sample);
    QTest::mouseClick(in<QPushButton>(journal, "removeJournalRun"), Qt::LeftButton);
    QCOMPARE(columnOf(journal, journal::Column::Sample), QStringList{u"S-3"_s});
    QVERIFY(undo->isEnabled());
    QTest::keySequence(in(journal, "journalRuns"), QKeySequence::Undo); // gives S-1 back
    QCOMPARE(columnOf(journal, journal::Column::Sample), (QStringList{u"S-1"_s, u"S-3"_s}));
    QTest::mouseClick(undo, Qt::LeftButton); // and S-2
    QCOMPARE(columnOf(journal, journal::Column::Sample),
             (QStringList{u"S-1"_s, u"S-2"_s, u"S-3"_s}));
    QVERIFY(!undo->isEnabled());
    // Once the window closes, a removal stays.
    clickRow(journal, 2, journal::Column::Sample);
    QTest::keyClick(in(journal, "journalRuns"), Qt::Key_Delete);
    QTest::keyClick(journal, Qt::Key_Escape);
    QTRY_VERIFY(!journal->isVisible());
    journal = openJournalWindow();
    QVERIFY(journal);
    QVERIFY(!in<QPushButton>(journal, "undoRemove")->isEnabled());
    QCOMPARE(columnOf(journal, journal::Column::Sample), (QStringList{u"S-1"_s, u"S-2"_s}));
}

void JournalTest::aNoteIsEditedInItsCell() {
    openWindowOnTheJournal();
    enterCopperRun(threeRuns[0]);
    addWithCtrlJ(u"Acid copper"_s, u"S-1"_s, u"old"_s);
    JournalWindow* journal = openJournalWindow();
    QVERIFY(journal);
    clickRow(journal, 0, journal::Column::Note);
    auto* table = in<QTableView>(journal, "journalRuns");
    QTest::keyClick(table, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(editor));
    QTest::keySequence(editor, QKeySequence::SelectAll);
    QTest::keyClicks(editor, u"rinsed twice"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over once the Return has been handled.
    QTRY_COMPARE(cell(journal, 0, journal::Column::Note), u"rinsed twice"_s);
    // Kept in the file: another window on the journal reads it.
    closeWindow();
    openWindowOnTheJournal();
    journal = openJournalWindow();
    QVERIFY(journal);
    QCOMPARE(cell(journal, 0, journal::Column::Note), u"rinsed twice"_s);
}

// Through the run file's replay: the calculator shows the run's inputs and its results again.
void JournalTest::aRunOpensBackIntoTheCalculator() {
    openWindowOnTheJournal();
    keepThreeRuns(u"Acid copper"_s);
    const QString fourAmpEfficiency = shown("c");
    enterCopperRun(threeRuns[0]); // calculated, and not kept
    const QString oneAmpEfficiency = shown("c");
    JournalWindow* journal = openJournalWindow();
    QVERIFY(journal);
    clickRow(journal, 2, journal::Column::Sample);
    // The unkept Calculate is not given up without asking; No keeps it.
    ModalScript({answer(QMessageBox::Cancel)}).run([&] {
        QTest::keyClick(in(journal, "journalRuns"), Qt::Key_Return);
    });
    QCOMPARE(shown("c"), oneAmpEfficiency);
    ModalScript({answer(QMessageBox::Open)}).run([&] {
        QTest::keyClick(in(journal, "journalRuns"), Qt::Key_Return);
    });
    QCOMPARE(shown("I"), u"4"_s);
    QCOMPARE(shown("W"), u"4.1"_s);
    QCOMPARE(shown("c"), fourAmpEfficiency);
    QCOMPARE(shown("cd"), u"4"_s);
}

void JournalTest::thePassedThresholdIsShown() {
    openWindowOnTheJournal();
    keepThreeRuns(u"Acid copper"_s);
    JournalWindow* journal = openJournalWindow();
    QVERIFY(journal);
    chooseBath(journal, u"Acid copper"_s);
    auto* note = in<QLabel>(journal, "bathThresholdNote");
    typeIn(journal, "bathThreshold", u"10"_s);
    QTest::keyClick(in(journal, "bathThreshold"), Qt::Key_Return);
    QCOMPARE(note->text(), QString()); // 7 A·h of 10
    typeIn(journal, "bathThreshold", u"6.5"_s);
    QTest::keyClick(in(journal, "bathThreshold"), Qt::Key_Return);
    QVERIFY2(note->text().startsWith(u"7 A·h"_s) &&
                 note->text().contains(u"past the 6.5 A·h set for replenishment"_s),
             qPrintable(note->text()));
    typeIn(journal, "bathThreshold", u"a lot"_s);
    QTest::keyClick(in(journal, "bathThreshold"), Qt::Key_Return);
    QVERIFY2(note->text().contains(u"number of A·h"_s), qPrintable(note->text()));
}

// A file that is not a journal is told, never written to, and another can be chosen.
void JournalTest::aDamagedJournalIsToldAndNeverWritten() {
    QFile file(journalFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // SQLite's own 16 bytes of header, NUL and all, then what no database holds.
    const QByteArray bytes =
        QByteArray("SQLite format 3", 16) + "but not really, then garbage" + QByteArray(900, 'x');
    file.write(bytes);
    file.close();
    openWindowOnTheJournal();
    enterCopperRun(threeRuns[0]);
    QString told;
    click(textField("W"));
    ModalScript({answer(QMessageBox::Ok, &told)}).run([&] { press(QKeySequence(u"Ctrl+J"_s)); });
    QVERIFY2(!told.isEmpty(), "the damage was not told");
    JournalWindow* journal = openJournalWindow();
    QVERIFY(journal);
    QVERIFY2(in<QLabel>(journal, "journalFile")->text().contains(told),
             qPrintable(in<QLabel>(journal, "journalFile")->text()));
    QVERIFY(in<QPushButton>(journal, "chooseJournal")->isEnabled());
    QVERIFY(!in<QPushButton>(journal, "importJournal")->isEnabled());
    QVERIFY(!in<QPushButton>(journal, "backUpJournal")->isEnabled());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QVERIFY(!QFileInfo::exists(journalFile() + u"-wal"_s));
}

// A journal of many runs: the table holds one page until the view scrolls to its end.
void JournalTest::rowsAreFetchedAsTheTableScrolls() {
    openWindowOnTheJournal();
    {
        journal::OpenOutcome outcome = journal::Journal::open(journalFile().toStdString());
        QVERIFY(outcome.journal);
        enterCopperRun(threeRuns[0]);
        records::Run run = records::captureRun(window->sheet());
        run.labels.bath = "Acid copper";
        for (int k = 0; k < 450; ++k) {
            run.labels.sample = "P" + std::to_string(k);
            outcome.journal->add(run);
        }
    }
    JournalWindow* journal = openJournalWindow();
    QVERIFY(journal);
    QCOMPARE(journal->model().total(), 450);
    QCOMPARE(journal->model().rowCount(), int(JournalTableModel::pageRows));
    auto* table = in<QTableView>(journal, "journalRuns");
    table->setFocus(Qt::TabFocusReason);
    clickRow(journal, 0, journal::Column::Sample);
    for (int k = 0; k < 4; ++k)
        QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    QTRY_COMPARE(journal->model().rowCount(), 450);
    QCOMPARE(cell(journal, 449, journal::Column::Sample), u"P449"_s);
}

// The charts read back from their pixels: a point for each run where its figures put it, the
// curve in the highlight colour between them, and the placeholder without runs.
void JournalTest::theChartsArePainted() {
    JournalChartView chart("chart", u"chart"_s);
    chart.resize(400, 240);
    const auto paint = [&](std::optional<JournalChartView::Content> content) {
        chart.showRuns(std::move(content), u"described"_s);
        return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage empty = paint(std::nullopt);
    QCOMPARE(chart.accessibleDescription(), u"No runs to show"_s);
    const QRgb ink = chart.palette().color(QPalette::WindowText).rgb();
    const QRgb highlight = chart.palette().color(QPalette::Highlight).rgb();
    // Three points at densities 1, 2 and 4 with efficiencies 97, 93 and 86, and a line.
    JournalChartView::Content content{
        {{1, 97}, {2, 93}, {4, 86}}, {{1, 96.5}, {4, 86.5}}, u"Current density"_s, u"Eff"_s};
    const QImage full = paint(content);
    QCOMPARE(chart.accessibleDescription(), u"described"_s);
    QVERIFY(full != empty);
    // The points: blobs of ink with no ink in the empty picture, found column by column.
    const QImage pointsOnly = paint(JournalChartView::Content{content.points, {}, {}, {}});
    const QImage frameOnly = paint(JournalChartView::Content{{{4, 97}}, {}, {}, {}});
    struct Blob {
        QPointF sum;
        int pixels = 0;
        QPointF centre() const { return sum / pixels; }
    };
    std::vector<Blob> found;
    for (int x = 0; x < pointsOnly.width(); ++x)
        for (int y = 0; y < pointsOnly.height(); ++y)
            if (pointsOnly.pixel(x, y) == ink && frameOnly.pixel(x, y) != ink) {
                const QPointF at(x, y);
                Blob* into = nullptr;
                for (Blob& blob : found)
                    if ((blob.centre() - at).manhattanLength() < 12)
                        into = &blob;
                if (!into)
                    into = &found.emplace_back();
                into->sum += at;
                ++into->pixels;
            }
    std::vector<QPointF> blobs;
    blobs.reserve(found.size());
    for (const Blob& blob : found)
        blobs.push_back(blob.centre());
    QCOMPARE(blobs.size(), std::size_t(3));
    // Along x at 1, 2 and 4: the second a third of the way from the first to the third.
    const double third = double(blobs[1].x() - blobs[0].x()) / (blobs[2].x() - blobs[0].x());
    QVERIFY2(std::abs(third - 1.0 / 3) < 0.02, qPrintable(QString::number(third)));
    // Up the y axis as the efficiency: the first highest, the third lowest.
    QVERIFY(blobs[0].y() < blobs[1].y() && blobs[1].y() < blobs[2].y());
    const double fall = double(blobs[1].y() - blobs[0].y()) / (blobs[2].y() - blobs[0].y());
    QVERIFY2(std::abs(fall - 4.0 / 11) < 0.04, qPrintable(QString::number(fall)));
    // The curve runs in the highlight colour from the first point's column to the last one's.
    int left = full.width(), right = -1;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if (full.pixel(x, y) == highlight) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    QVERIFY2(std::abs(left - blobs[0].x()) < 8 && std::abs(right - blobs[2].x()) < 8,
             qPrintable(u"%1..%2"_s.arg(left).arg(right)));
    QVERIFY(pointsOnly != full);
}

} // namespace ionvale::test

QTEST_MAIN(ionvale::test::JournalTest)
#include "journal_test.moc"
