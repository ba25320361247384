// The planner: the next deposit's time, current or thickness from the efficiency just measured.
// A window of its own with layouts and the platform's look, made the first time it is opened.
// Every change of an input plans again; a bad input is marked with its reason, and the results
// stay empty until the inputs make a plan. What the mode solves for shows the answer in its own
// field, read-only.
#pragma once

#include "journal/curve.h"
#include "plan/job_sheet.h"
#include "plan/plan.h"
#include "plan/quantity_memory.h"

#include <QTime>
#include <QWidget>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QTableWidget;

namespace ionvale {

class FieldSheet;
class PlanChartView;

class PlannerWindow : public QWidget {
    Q_OBJECT

public:
    // Plans from this sheet, which outlives the window (the main window owns both).
    PlannerWindow(const FieldSheet& sheet, QWidget* parent);

    // The elements, valencies, weight %, area, current, cell voltage and time of the sheet, and
    // the total current efficiency of its last Calculate (100 % where it has none).
    void takeFromSheet();
    // The sheet has calculated at this time: the planner offers to take the newer run.
    void sheetCalculated(QTime at);

    // The inputs, the efficiency and its source, the results and the schedule, as the cells
    // that "Copy plan" puts on the clipboard; none while there is no plan.
    plan::Table jobSheet() const;
    void copyPlan() const;
    // The plan on one page, through the print dialog or into a PDF file the user names.
    void printPlan();
    void exportPdf();

    // Where the efficiency "from the bath" comes from: the journal's baths, and a bath's curve.
    // Asked only when the plater turns to the bath box, so that the planner opens no journal.
    struct BathSource {
        std::function<std::vector<std::string>()> baths;
        std::function<journal::BathCurve(const std::string& bath)> curve;
    };
    void setBathSource(BathSource source) { bathSource_ = std::move(source); }
    // The journal changed: an efficiency from the bath is read again from its curve.
    void journalChanged();

    // The plan on show, none while the inputs make none.
    const std::optional<plan::Plan>& shownPlan() const { return evaluation_.plan; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ElementRow {
        QComboBox* element;
        QLineEdit* valency;
        QLineEdit* percent;
    };
    struct UnitField {
        plan::Input input{};
        QLineEdit* value = nullptr;
        QComboBox* unit = nullptr;
        plan::QuantityMemory memory{plan::UnitId::Micron};
        QString unitNote; // why the last change of unit emptied the value
    };

    void build(plan::System system);
    QWidget* buildDeposit();
    QWidget* buildTarget();
    QWidget* buildResults();
    QLineEdit* lineEdit(const char* objectName, const QString& accessibleName, plan::Input input,
                        UnitField* field = nullptr);
    void makeUnitField(UnitField& field, plan::Input input, const char* objectName,
                       const char* unitName, const QString& caption,
                       std::initializer_list<plan::Dimension> dimensions, plan::UnitId chosen);
    void unitChanged(UnitField& field);
    void showMemory(UnitField& field);

    plan::PlanRequest request() const;
    void replan();
    void showSolved();
    void markInputs();
    void showResults();
    void showChart();
    void showSchedule(const std::vector<double>& seconds);
    void showEfficiencySource();
    void fillBaths();
    void bathChosen(int index);
    void takeFromBath();
    QString bathNote() const;
    void takeUnitText(UnitField& field, const std::string& sheetText, plan::UnitId sheetUnit);
    QWidget* widgetOf(plan::Input input) const;
    QString captionOf(plan::Input input) const;
    bool paintPage(QPagedPaintDevice& device) const;
    void writePdf(const QString& path);
    QString pdfStartFolder() const;
    plan::UnitId thicknessShown() const;
    plan::UnitId weightShown() const;
    plan::UnitId densityShown() const;
    plan::Mode mode() const;

    const FieldSheet& sheet_;
    plan::System system_;
    std::array<ElementRow, 3> elements_{};
    QComboBox* mode_ = nullptr;
    UnitField area_{};
    QLineEdit* efficiency_ = nullptr;
    QLabel* efficiencyNote_ = nullptr;
    QLineEdit* voltage_ = nullptr;
    UnitField target_{};
    UnitField drive_{};
    UnitField time_{};
    QLabel* issues_ = nullptr;
    QLabel* sheetNote_ = nullptr;
    std::vector<QLabel*> results_;
    PlanChartView* chart_ = nullptr;
    QTableWidget* schedule_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* exportPdf_ = nullptr;
    std::vector<plan::ScheduleRow> scheduleRows_;
    QString lastPdfFolder_; // this session's only: nothing is kept on disk
    plan::Evaluation evaluation_;
    bool filling_ = false; // while the planner itself writes fields, one plan at the end

    // Where the efficiency came from: the Calculate at a time and current density, typed, or
    // the curve of a bath of the journal at the plan's own current density.
    enum class Source : std::uint8_t { Assumed, Measured, Typed, Bath };
    Source source_ = Source::Assumed;
    QComboBox* bath_ = nullptr;
    BathSource bathSource_;
    // The efficiency from the bath: the value with its runs or its refusal, the density it was
    // read at, and for a plan that solves for the current, how it was iterated.
    journal::BathEfficiency fromBath_;
    std::optional<double> bathDensity_; // A/dm²
    std::optional<journal::ConsistentEfficiency> iteration_;
    std::string bathEfficiencyText_; // every digit the curve gives, which the plan uses
    // What the efficiency was before the bath was chosen, given back when it is unchosen.
    Source sourceBeforeBath_ = Source::Assumed;
    QString efficiencyBeforeBath_;
    std::optional<QTime> measuredAt_;
    std::optional<double> measuredDensity_;  // A/dm²
    std::optional<QTime> sheetCalculatedAt_; // the sheet's last Calculate
    std::optional<QTime> takenCalculation_;  // the one taken
    // Inputs a person has left once: only those are told that they are required.
    std::set<plan::Input> visited_;
};

} // namespace ionvale
