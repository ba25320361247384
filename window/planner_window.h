// The planner: the next deposit's time, current or thickness from the efficiency just measured.
// A window of its own with layouts and the platform's look, made the first time it is opened.
// Every change of an input plans again; a bad input is marked with its reason, and the results
// stay empty until the inputs make a plan.
#pragma once

#include "plan/plan.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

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

    // The plan on show, none while the inputs make none.
    const std::optional<plan::Plan>& shownPlan() const { return evaluation_.plan; }

private:
    struct ElementRow {
        QComboBox* element;
        QLineEdit* valency;
        QLineEdit* percent;
    };
    struct UnitField {
        QLineEdit* value = nullptr;
        QComboBox* unit = nullptr;
        plan::UnitId shown{}; // the unit the value's text is in
        // What the planner last wrote into the value by converting it, and the quantity that
        // text stands for, unrounded: switching units back and forth converts from that, so a
        // text that was rounded for showing does not drift.
        QString written;
        plan::UnitId writtenUnit{};
        double base = 0;
    };

    void build(plan::System system);
    QWidget* buildDeposit();
    QWidget* buildTarget();
    QWidget* buildResults();
    QLineEdit* lineEdit(const char* objectName, const QString& accessibleName);
    UnitField unitField(const char* objectName, const char* unitName, const QString& caption,
                        std::initializer_list<plan::Dimension> dimensions, plan::UnitId chosen);
    void unitChanged(UnitField& field);
    bool convertText(UnitField& field, plan::UnitId to, bool onlyExact);

    plan::PlanRequest request() const;
    void replan();
    void markInputs();
    void showResults();
    void showChart();
    void setUnitText(UnitField& field, const std::string& sheetText, plan::UnitId sheetUnit);
    QWidget* widgetOf(plan::Input input) const;
    QString captionOf(plan::Input input) const;
    plan::UnitId thicknessShown() const;
    plan::UnitId weightShown() const;
    plan::UnitId densityShown() const;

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
    std::vector<QLabel*> results_;
    PlanChartView* chart_ = nullptr;
    plan::Evaluation evaluation_;
    bool filling_ = false; // while takeFrom() writes many fields, one plan at the end
};

} // namespace ionvale
