// The planner's job sheet: the schedule under its chart and what "Copy plan" puts on the
// clipboard.
#include "window/planner/planner_text.h"
#include "window/planner/planner_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTableWidget>

namespace ionvale {

using namespace plan;
using namespace planner_text;
using namespace Qt::StringLiterals;

// Runs in each replan, with the chart's ticks as seconds. The header is rewritten too, as a change
// of unit alters it; without a plan the table has no rows. A row without a thickness says so,
// while its weight is still given.
void PlannerWindow::showSchedule(const std::vector<double>& seconds) {
    scheduleRows_ =
        evaluation_.plan ? scheduleOf(*evaluation_.plan, seconds) : std::vector<ScheduleRow>{};
    const UnitId timeUnit = unitChosen(time_.unit);
    schedule_->setHorizontalHeaderLabels({tr("Time (%1)").arg(symbolOf(timeUnit)),
                                          tr("Thickness (%1)").arg(symbolOf(thicknessShown())),
                                          tr("Weight (%1)").arg(symbolOf(weightShown()))});
    schedule_->setRowCount(int(scheduleRows_.size()));
    for (std::size_t k = 0; k < scheduleRows_.size(); ++k) {
        const ScheduleRow& row = scheduleRows_[k];
        const QString cells[] = {figure(fromBase(row.seconds, timeUnit)),
                                 row.microns ? figure(fromBase(*row.microns, thicknessShown()))
                                             : tr("none"),
                                 figure(fromBase(row.grams, weightShown()))};
        for (int column = 0; column < 3; ++column) {
            // The table owns the item from setItem on and deletes the one it replaces.
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            schedule_->setItem(int(k), column, item);
        }
    }
}

// Gives rows of three cells, quantity, value and unit, for the clipboard and the printed page.
// Empty rows part it into inputs, results and schedule, and the page is cut at exactly these, so
// another empty row would shift its parts. An empty table says that there is no plan.
Table PlannerWindow::jobSheet() const {
    Table table;
    if (!evaluation_.plan)
        return table;
    const auto text = [](const QString& shown) { return shown.toStdString(); };
    const auto row = [&](const QString& quantity, const QString& value, const QString& unit) {
        table.push_back({text(quantity), text(value), text(unit)});
    };
    const Plan& plan = *evaluation_.plan;
    row(tr("Plan"), mode_->currentText(), QString());
    for (std::size_t k = 0; k < elements_.size(); ++k) {
        if (elements_[k].element->currentData().toInt() < 0)
            continue;
        row(tr("Element %1").arg(k + 1), elements_[k].element->currentText(), QString());
        row(tr("Valency of element %1").arg(k + 1), elements_[k].valency->text(), QString());
        row(tr("Weight % of element %1").arg(k + 1), elements_[k].percent->text(), u"%"_s);
    }
    // The field the plan solves for is listed here as well, already holding the answer in its own
    // unit.
    for (const UnitField* field : {&area_, &target_, &drive_, &time_})
        row(captionOf(field->input), field->value->text(), symbolOf(field->memory.unit()));
    row(tr("Current efficiency"), efficiency_->text(), u"%"_s);
    // The note can hold warnings on a second line; a break inside a cell would not fit a row of
    // plain text.
    row(tr("Source of the efficiency"), efficiencyNote_->text().replace(u'\n', u' '), QString());
    if (!voltage_->text().isEmpty())
        row(tr("Cell voltage"), voltage_->text(), u"V"_s);
    table.push_back({});
    const auto in = [&](const QString& quantity, double base, UnitId unit) {
        row(quantity, figure(fromBase(base, unit)), symbolOf(unit));
    };
    in(tr("Time"), plan.seconds, UnitId::Second);
    row(tr("Charge"), figure(plan.coulombs), u"C"_s);
    in(tr("Weight"), plan.grams, weightShown());
    // An element whose weight equals the total, as a sole one does, would just repeat the row
    // above. With 3 g in all, parts of 2 g and 1 g each get a row.
    for (std::size_t k = 0; k < elements_.size(); ++k)
        if (plan.elementGrams[k] > 0 && plan.elementGrams[k] != plan.grams)
            in(tr("Weight of %1").arg(elements_[k].element->currentText()), plan.elementGrams[k],
               weightShown());
    if (plan.microns)
        in(tr("Mean thickness"), *plan.microns, thicknessShown());
    in(tr("Current"), plan.amperes, UnitId::Ampere);
    in(tr("Current density"), plan.amperesPerDm2, densityShown());
    if (plan.micronsPerSecond)
        in(tr("Deposition rate"), *plan.micronsPerSecond,
           defaultUnit(Dimension::Rate, unitOf(thicknessShown()).system));
    if (plan.wattHours)
        row(tr("Energy"), figure(*plan.wattHours), u"Wh"_s);
    table.push_back({});
    std::vector<std::string> header;
    header.reserve(3);
    // Header and cells are read back from the widget, so the copy has the figures shown. This
    // relies on showSchedule having filled all three cells of each row for this plan, as item() is
    // null for an empty cell.
    for (int column = 0; column < 3; ++column)
        header.push_back(text(schedule_->horizontalHeaderItem(column)->text()));
    table.push_back(header);
    for (int k = 0; k < schedule_->rowCount(); ++k)
        table.push_back({text(schedule_->item(k, 0)->text()), text(schedule_->item(k, 1)->text()),
                         text(schedule_->item(k, 2)->text())});
    return table;
}

void PlannerWindow::copyPlan() const {
    const Table table = jobSheet();
    if (table.empty())
        return;
    // Text and HTML go together and the receiving program picks; the clipboard takes ownership of
    // the data.
    auto* data = new QMimeData;
    data->setText(qtText(tableTsv(table)));
    data->setHtml(qtText(tableHtml(table)));
    QApplication::clipboard()->setMimeData(data);
}

} // namespace ionvale
