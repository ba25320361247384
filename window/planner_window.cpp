/*
 * Builds the planner's form and keeps its marks, results and chart in step with the inputs. A
 * changed input leads to replan(), which packs texts and units into a PlanRequest, stores what
 * evaluate() makes of it in evaluation_, and lets markInputs(), showResults() and showChart() read
 * it from there. A changed unit first passes through unitChanged(), which may rewrite the number.
 * The flag filling_ holds replan() back while code writes fields, so such code sets it first and
 * replans once afterwards. Nothing is planned until build() has made chart_, its last widget.
 */
#include "window/planner_window.h"

#include "plan/figures.h"
#include "sheet/element_table.h"
#include "sheet/field_sheet.h"
#include "sheet/numeric_text.h"
#include "window/plan_chart_view.h"
#include "window/qt_text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <utility>

namespace ionvale {

using namespace plan;
using namespace Qt::StringLiterals;

namespace {

// The element table lists six elements twice; the planner offers each once, by its first row.
std::vector<int> distinctElementRows() {
    // A row is kept when no row kept before it has the same name: names A, B, A give rows 0 and 1.
    // The numbers are indices into elementTable, which the element boxes carry as item data and
    // request() passes on.
    std::vector<int> rows;
    for (std::size_t row = 0; row < elementTable.size(); ++row) {
        bool seen = false;
        for (int earlier : rows)
            seen = seen || elementTable[std::size_t(earlier)].name == elementTable[row].name;
        if (!seen)
            rows.push_back(int(row));
    }
    return rows;
}

System measurementSystem() {
    // Only the US system selects US units; the UK imperial system, which QLocale reports
    // separately, gets metric ones.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? System::US : System::Metric;
}

QString figure(double value) {
    return QString::fromStdString(figureText(value));
}

QString symbolOf(UnitId unit) {
    return qtText(unitOf(unit).symbol);
}

UnitId unitChosen(const QComboBox* box) {
    // The unit travels as an int in the item's data, so the order of the items is free. With no
    // item selected this reads 0, which would pass for a unit, so a unit box must always have a
    // selection.
    return static_cast<UnitId>(box->currentData().toInt());
}

void choose(QComboBox* box, UnitId unit) {
    // The unit must be one the box lists: findData() gives -1 for another, which would leave the
    // box without a selection. A real change of index emits the signal that runs unitChanged().
    box->setCurrentIndex(box->findData(int(unit)));
}

struct ModeRow {
    Mode mode;
    const char* text;
};
// The order here is only the order in the box, since each item carries its Mode as data. The first
// row is the mode a new planner starts in.
constexpr ModeRow modes[] = {
    {Mode::TimeForTarget, "Time for a target at a current"},
    {Mode::CurrentForTarget, "Current for a target in a time"},
    {Mode::DepositAfterTime, "Deposit after a time at a current"},
};

// The results, each a row of the results' form: its caption, object name and what it shows.
struct ResultRow {
    const char* caption;
    const char* objectName;
};
constexpr ResultRow resultRows[] = {
    {"Time", "resultTime"},
    {"Charge", "resultCharge"},
    {"Weight", "resultWeight"},
    {"Mean thickness", "resultThickness"},
    {"Current", "resultCurrent"},
    {"Current density", "resultCurrentDensity"},
    {"Deposition rate", "resultRate"},
    {"Energy", "resultEnergy"},
};
// The names index results_, which buildResults() fills in the order of resultRows. Both lists must
// therefore change together, or a figure lands beside another row's caption.
enum ResultIndex { Time, Charge, Weight, Thickness, Current, Density, Rate, Energy };

} // namespace

// Qt::Window makes this a window of its own although it has a parent, which still owns and deletes
// it. The object name is what plannerOf() searches for. The replan() at the end gives the still
// empty form its first messages and enabled states.
PlannerWindow::PlannerWindow(const FieldSheet& sheet, QWidget* parent)
    : QWidget(parent, Qt::Window), sheet_(sheet) {
    setObjectName(QStringLiteral("planner"));
    setWindowTitle(tr("Plan the next deposit"));
    setAccessibleName(windowTitle());
    build(measurementSystem());
    replan();
}

QLineEdit* PlannerWindow::lineEdit(const char* objectName, const QString& accessibleName) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setAccessibleName(accessibleName);
    // textChanged also fires for setText(), not just for typing, so code that fills several fields
    // has to hold replan() back with filling_.
    connect(edit, &QLineEdit::textChanged, this, [this] { replan(); });
    return edit;
}

// A value and its unit. The unit box lists the units of the dimensions given; choosing another
// unit of the same dimension converts the value, so that it says the same quantity.
PlannerWindow::UnitField PlannerWindow::unitField(const char* objectName, const char* unitName,
                                                  const QString& caption,
                                                  std::initializer_list<Dimension> dimensions,
                                                  UnitId chosen) {
    UnitField field;
    field.value = lineEdit(objectName, caption);
    field.unit = new QComboBox;
    field.unit->setObjectName(QString::fromLatin1(unitName));
    field.unit->setAccessibleName(caption + tr(" unit"));
    // The units of the first dimension come first, and a box may mix two dimensions, such as
    // thickness and weight. unitChanged() tells them apart again by the unit's own dimension.
    for (Dimension dimension : dimensions)
        for (UnitId unit : unitsOf(dimension))
            field.unit->addItem(symbolOf(unit), int(unit));
    choose(field.unit, chosen);
    // Set by hand because no signal is connected yet. The caller connects the box after storing
    // the returned field in its member, since the slot has to refer to that member and not to this
    // local copy.
    field.shown = chosen;
    return field;
}

void PlannerWindow::unitChanged(UnitField& field) {
    // By the time the signal arrives the box already has the new unit; field.shown still holds the
    // old one, which is the unit the text was written in.
    const UnitId from = field.shown, to = unitChosen(field.unit);
    // Across dimensions there is nothing to convert, so the number stays and takes the new
    // meaning: a thickness of 25 becomes a weight of 25. While filling_ is set, the code doing the
    // filling looks after the text itself.
    if (!filling_ && unitOf(from).dimension == unitOf(to).dimension)
        convertText(field, to, false);
    // Updated in every case, also where the text could not be converted, so that shown agrees with
    // the box before the plan is made and before the next change of unit.
    field.shown = to;
    replan();
}

// The value's quantity in another unit: shown to six significant digits, the plan then reading
// what is shown (rounded by at most 5 parts in 10^6). With onlyExact, only where six digits say
// it exactly. A text that is no number stays as it is, for the planner to name what is wrong.
bool PlannerWindow::convertText(UnitField& field, UnitId to, bool onlyExact) {
    const QString text = field.value->text();
    double base = 0;
    // The stored quantity counts only while the text is still the one written here and is still
    // read in the same unit. An edit fails the first test, a move to another dimension the second,
    // and the text is then parsed anew. So 100 cm² shown as 15.5 in² goes back to 100 cm², where
    // parsing 15.5 would give 99.9998.
    if (!field.written.isEmpty() && text == field.written && field.writtenUnit == field.shown) {
        base = field.base;
    } else {
        try {
            base = toBase(strictValue(text.toStdString()), field.shown);
        } catch (const Fault&) {
            return false;
        }
    }
    const double converted = fromBase(base, to);
    const std::optional<std::string> exact = exactFigureText(converted);
    // An overflowing conversion is refused in both modes. On refusal neither the text nor the
    // remembered quantity has been touched.
    if (!std::isfinite(converted) || (onlyExact && !exact))
        return false;
    const QString shown = qtText(exact.value_or(figureText(converted)));
    // setText() would start a plan with the new number and the old unit, so replan() is held back
    // here. The former value is put back rather than false, because takeFromSheet() gets here with
    // filling_ already set and still has fields to write.
    const bool filling = std::exchange(filling_, true);
    field.value->setText(shown);
    filling_ = filling;
    field.written = shown;
    field.writtenUnit = to;
    // The unrounded quantity is carried along, so a chain of unit changes rounds once for showing
    // and never adds up its roundings.
    field.base = base;
    return true;
}

void PlannerWindow::build(System system) {
    // Stored before the parts are built, because buildDeposit() and buildTarget() take their
    // default units from it.
    system_ = system;
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(buildDeposit(), 1);
    top->addWidget(buildTarget(), 1);
    layout->addLayout(top);

    issues_ = new QLabel;
    issues_->setObjectName(QStringLiteral("issues"));
    issues_->setAccessibleName(tr("Problems with the inputs"));
    issues_->setWordWrap(true);
    issues_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(issues_);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buildResults());
    // Made after all inputs and result labels: replan() takes a non-null chart_ as the sign that
    // every widget it touches exists.
    chart_ = new PlanChartView;
    bottom->addWidget(chart_, 1);
    layout->addLayout(bottom, 1);
}

QWidget* PlannerWindow::buildDeposit() {
    auto* box = new QGroupBox(tr("Deposit"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Element")), 0, 1);
    grid->addWidget(new QLabel(tr("Valency")), 0, 2);
    grid->addWidget(new QLabel(tr("Weight %")), 0, 3);
    // Grid row 0 holds the headings, rows 1 to 3 the elements, row 4 the form with area,
    // efficiency and voltage, and row 5 the button.
    const std::vector<int> rows = distinctElementRows();
    for (int k = 0; k < 3; ++k) {
        const QString number = QString::number(k + 1);
        ElementRow& row = elements_[std::size_t(k)];
        row.element = new QComboBox;
        row.element->setObjectName(u"element"_s + number);
        row.element->setAccessibleName(tr("Element %1").arg(number));
        // The data -1 stands for no element, as table rows count from 0. It must stay the first
        // item, because takeFromSheet() falls back to index 0 for a name it cannot find.
        row.element->addItem(k == 0 ? tr("(choose)") : tr("(none)"), -1);
        for (int tableRow : rows)
            row.element->addItem(qtText(elementTable[std::size_t(tableRow)].name), tableRow);
        // Connected after the items are added, since adding the first item to an empty box already
        // changes its current index.
        connect(row.element, &QComboBox::currentIndexChanged, this, [this] { replan(); });
        row.valency = lineEdit(k == 0   ? "valency1"
                               : k == 1 ? "valency2"
                                        : "valency3",
                               tr("Valency of element %1").arg(number));
        row.percent = lineEdit(k == 0   ? "percent1"
                               : k == 1 ? "percent2"
                                        : "percent3",
                               tr("Weight % of element %1").arg(number));
        auto* caption = new QLabel(number);
        caption->setBuddy(row.element);
        grid->addWidget(caption, k + 1, 0);
        grid->addWidget(row.element, k + 1, 1);
        grid->addWidget(row.valency, k + 1, 2);
        grid->addWidget(row.percent, k + 1, 3);
    }
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);

    auto* form = new QFormLayout;
    area_ = unitField("area", "areaUnit", tr("Area"), {Dimension::Area},
                      defaultUnit(Dimension::Area, system_));
    connect(area_.unit, &QComboBox::currentIndexChanged, this, [this] { unitChanged(area_); });
    auto* areaRow = new QHBoxLayout;
    areaRow->addWidget(area_.value, 1);
    areaRow->addWidget(area_.unit);
    form->addRow(tr("&Area"), areaRow);
    // QFormLayout makes a widget its label's buddy by itself but not a layout, so without this the
    // label's shortcut would not reach the value field.
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(areaRow)))
        label->setBuddy(area_.value);
    efficiency_ = lineEdit("efficiency", tr("Current efficiency in %"));
    form->addRow(tr("Current &efficiency (%)"), efficiency_);
    efficiencyNote_ = new QLabel;
    efficiencyNote_->setObjectName(QStringLiteral("efficiencyNote"));
    // One line, which the layouts make room for: a wrapping label may need more height at a
    // narrower width than a window's minimum size allows for.
    form->addRow(QString(), efficiencyNote_);
    voltage_ = lineEdit("voltage", tr("Cell voltage in volts, for the energy"));
    voltage_->setPlaceholderText(tr("optional"));
    form->addRow(tr("Cell &voltage (V)"), voltage_);
    grid->addLayout(form, 4, 0, 1, 4);

    auto* take = new QPushButton(tr("&Take from the sheet"));
    take->setObjectName(QStringLiteral("takeFromSheet"));
    take->setAccessibleName(tr("Take from the sheet"));
    connect(take, &QPushButton::clicked, this, &PlannerWindow::takeFromSheet);
    grid->addWidget(take, 5, 0, 1, 4, Qt::AlignLeft);
    return box;
}

QWidget* PlannerWindow::buildTarget() {
    auto* box = new QGroupBox(tr("Plan"));
    auto* form = new QFormLayout(box);
    mode_ = new QComboBox;
    mode_->setObjectName(QStringLiteral("mode"));
    mode_->setAccessibleName(tr("What to plan"));
    for (const ModeRow& row : modes)
        mode_->addItem(tr(row.text), int(row.mode));
    connect(mode_, &QComboBox::currentIndexChanged, this, [this] { replan(); });
    form->addRow(tr("&Plan"), mode_);

    // The field passed in must be a member of the window: the slot keeps a reference to it long
    // after buildTarget() has returned. The assignment comes before the connect, so the slot finds
    // the new widgets in it.
    const auto unitRow = [&](UnitField& field, const char* name, const char* unitName,
                             const QString& caption, std::initializer_list<Dimension> dimensions,
                             UnitId chosen) {
        field = unitField(name, unitName, caption, dimensions, chosen);
        connect(field.unit, &QComboBox::currentIndexChanged, this,
                [this, &field] { unitChanged(field); });
        auto* row = new QHBoxLayout;
        row->addWidget(field.value, 1);
        row->addWidget(field.unit);
        form->addRow(caption, row);
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(row)))
            label->setBuddy(field.value);
    };
    unitRow(target_, "target", "targetUnit", tr("Target thickness or weight"),
            {Dimension::Thickness, Dimension::Weight}, defaultUnit(Dimension::Thickness, system_));
    unitRow(drive_, "drive", "driveUnit", tr("Current or current density"),
            {Dimension::Current, Dimension::CurrentDensity},
            defaultUnit(Dimension::CurrentDensity, system_));
    unitRow(time_, "time", "timeUnit", tr("Time"), {Dimension::Time},
            defaultUnit(Dimension::Time, system_));
    return box;
}

QWidget* PlannerWindow::buildResults() {
    auto* box = new QGroupBox(tr("Results"));
    // Never narrower than its figures: the chart, which expands, takes the rest.
    box->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    auto* form = new QFormLayout(box);
    for (const ResultRow& row : resultRows) {
        auto* value = new QLabel;
        value->setObjectName(QString::fromLatin1(row.objectName));
        value->setAccessibleName(tr(row.caption));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(tr(row.caption), value);
        // The position in this vector is the ResultIndex that showResults() uses.
        results_.push_back(value);
    }
    return box;
}

QWidget* PlannerWindow::widgetOf(Input input) const {
    // The subtractions turn an input into a row number, Valency3 into 2 for example, and so need
    // the three inputs of each kind to stand next to each other in Input. markInputs() uses the
    // result unchecked for each input before None, so a new Input needs a case here.
    switch (input) {
    case Input::Element1:
    case Input::Element2:
    case Input::Element3:
        return elements_[std::size_t(input) - std::size_t(Input::Element1)].element;
    case Input::Valency1:
    case Input::Valency2:
    case Input::Valency3:
        return elements_[std::size_t(input) - std::size_t(Input::Valency1)].valency;
    case Input::Percent1:
    case Input::Percent2:
    case Input::Percent3:
        return elements_[std::size_t(input) - std::size_t(Input::Percent1)].percent;
    case Input::Area:
        return area_.value;
    case Input::Efficiency:
        return efficiency_;
    case Input::Voltage:
        return voltage_;
    case Input::Target:
        return target_.value;
    case Input::Drive:
        return drive_.value;
    case Input::Time:
        return time_.value;
    case Input::None:
        break;
    }
    return nullptr;
}

QString PlannerWindow::captionOf(Input input) const {
    // The accessible name doubles as the subject of the messages in markInputs(), so rewording it
    // rewords them too. An issue tied to no input gets an empty caption.
    const QWidget* widget = widgetOf(input);
    return widget ? widget->accessibleName() : QString();
}

PlanRequest PlannerWindow::request() const {
    // Texts go in as typed, with no parsing here, and all fields are sent, including one that the
    // current mode has disabled.
    PlanRequest request;
    request.mode = static_cast<Mode>(mode_->currentData().toInt());
    for (std::size_t k = 0; k < elements_.size(); ++k)
        request.elements[k] = {elements_[k].element->currentData().toInt(),
                               elements_[k].valency->text().toStdString(),
                               elements_[k].percent->text().toStdString()};
    request.area = area_.value->text().toStdString();
    request.areaUnit = unitChosen(area_.unit);
    request.efficiency = efficiency_->text().toStdString();
    request.voltage = voltage_->text().toStdString();
    request.target = target_.value->text().toStdString();
    request.targetUnit = unitChosen(target_.unit);
    request.drive = drive_.value->text().toStdString();
    request.driveUnit = unitChosen(drive_.unit);
    request.time = time_.value->text().toStdString();
    request.timeUnit = unitChosen(time_.unit);
    return request;
}

void PlannerWindow::replan() {
    // Covers both times when the fields cannot be planned from: while code is filling them, and
    // before build() has made the last widget.
    if (filling_ || !chart_)
        return;
    // Stored before anything is shown, since the three calls below take their data from
    // evaluation_ and must all describe the same inputs.
    evaluation_ = evaluate(request());
    const Mode mode = static_cast<Mode>(mode_->currentData().toInt());
    // Each mode answers one of target, current and time: that one is a result, not an input.
    for (const auto& [input, field] :
         {std::pair{Input::Target, target_}, std::pair{Input::Drive, drive_},
          std::pair{Input::Time, time_}}) {
        field.value->setEnabled(modeReads(mode, input));
        field.unit->setEnabled(modeReads(mode, input));
    }
    markInputs();
    showResults();
    showChart();
}

void PlannerWindow::markInputs() {
    QStringList errors, warnings;
    std::vector<std::pair<QWidget*, QString>> reasons;
    // This pass collects the messages for the label under the inputs, each as a sentence led by
    // its field's caption. Blocking issues and mere notes are kept apart because they get
    // different introductions.
    for (const Issue& issue : evaluation_.issues) {
        const QString caption = captionOf(issue.input);
        const QString text = caption.isEmpty() ? qtText(issue.text) + u'.'
                                               : caption + u' ' + qtText(issue.text) + u'.';
        (issue.blocking ? errors : warnings).append(text);
        if (QWidget* widget = widgetOf(issue.input))
            reasons.emplace_back(widget, text);
    }
    // The second pass visits every input, not just those with issues, so that a tint or tooltip
    // from an earlier plan goes away once the field is right. It counts up through Input, which
    // needs None to stay last and the values to have no gaps.
    for (Input input = Input::Element1; input != Input::None; input = Input(int(input) + 1)) {
        QWidget* widget = widgetOf(input);
        QStringList own;
        bool blocking = false;
        for (const Issue& issue : evaluation_.issues)
            if (issue.input == input) {
                own.append(qtText(issue.text));
                blocking = blocking || issue.blocking;
            }
        // A field with an error takes a tint of the palette's own warning colour, which stays
        // readable over the light and the dark palettes alike.
        QPalette colours = palette();
        if (blocking) {
            // Two parts of the field's background to one part of red: white (255, 255, 255)
            // becomes (243, 183, 183), and a dark (30, 30, 30) becomes (93, 33, 33).
            const QColor base = colours.color(QPalette::Base);
            const QColor red(220, 40, 40);
            colours.setColor(QPalette::Base, QColor((base.red() * 2 + red.red()) / 3,
                                                    (base.green() * 2 + red.green()) / 3,
                                                    (base.blue() * 2 + red.blue()) / 3));
        }
        widget->setPalette(colours);
        widget->setProperty("invalid", blocking);
        widget->setToolTip(own.join(u'\n'));
        widget->setAccessibleDescription(own.join(u'\n'));
    }
    QString text;
    if (!errors.isEmpty())
        text += tr("No plan yet: %1").arg(errors.join(u' '));
    // With errors and notes together the notes start a second line; on their own they come first,
    // without an empty line above.
    if (!warnings.isEmpty())
        text += (text.isEmpty() ? QString() : u"\n"_s) + tr("Note: %1").arg(warnings.join(u' '));
    issues_->setText(text);
    // A hidden label takes no room in the layout, so the results move up when there is nothing to
    // report.
    issues_->setVisible(!text.isEmpty());
}

UnitId PlannerWindow::thicknessShown() const {
    // A thickness is shown in the unit of the target if that is a thickness, otherwise in the
    // default of the system chosen at build time. The box is read even while the mode has disabled
    // it. weightShown() and densityShown() follow the same pattern.
    const UnitId target = unitChosen(target_.unit);
    return unitOf(target).dimension == Dimension::Thickness
               ? target
               : defaultUnit(Dimension::Thickness, system_);
}

UnitId PlannerWindow::weightShown() const {
    const UnitId target = unitChosen(target_.unit);
    // The fallback is the gram in either system, unlike the other two.
    return unitOf(target).dimension == Dimension::Weight ? target : UnitId::Gram;
}

UnitId PlannerWindow::densityShown() const {
    // With the drive given as a plain current its unit says nothing about density, so the system's
    // default is used.
    const UnitId drive = unitChosen(drive_.unit);
    return unitOf(drive).dimension == Dimension::CurrentDensity
               ? drive
               : defaultUnit(Dimension::CurrentDensity, system_);
}

void PlannerWindow::showResults() {
    if (!evaluation_.plan) {
        // Old figures must not stay beside inputs that no longer make a plan.
        for (QLabel* result : results_)
            result->clear();
        return;
    }
    const Plan& plan = *evaluation_.plan;
    const auto in = [](double base, UnitId unit) {
        return figure(fromBase(base, unit)) + u' ' + symbolOf(unit);
    };
    const std::optional<std::string> clock = clockText(plan.seconds);
    results_[Time]->setText(clock ? tr("%1 (%2 s)").arg(qtText(*clock), figure(plan.seconds))
                                  : tr("%1 s").arg(figure(plan.seconds)));
    // An ampere-hour is 3600 coulombs, so 7200 C also reads as 2 A·h.
    results_[Charge]->setText(
        tr("%1 C (%2 A·h)").arg(figure(plan.coulombs), figure(plan.coulombs / 3600)));
    // The total comes first, then a line for each element that has a share. A single element makes
    // two entries with the same weight, so only the total is shown; two elements make three
    // entries and all are listed.
    QStringList weights{in(plan.grams, weightShown())};
    for (std::size_t k = 0; k < elements_.size(); ++k)
        if (plan.elementGrams[k] > 0)
            weights.append(elements_[k].element->currentText() + u' ' +
                           in(plan.elementGrams[k], weightShown()));
    results_[Weight]->setText(weights.size() > 2 ? weights.join(u'\n') : weights.front());
    const QString noThickness = tr("none: %1").arg(qtText(evaluation_.noThicknessReason));
    results_[Thickness]->setText(plan.microns ? in(*plan.microns, thicknessShown()) : noThickness);
    results_[Current]->setText(in(plan.amperes, UnitId::Ampere));
    results_[Density]->setText(in(plan.amperesPerDm2, densityShown()));
    // The rate follows the thickness on show, not the locale: a target in a US unit gives a US
    // rate even on a metric system.
    const UnitId rate = defaultUnit(Dimension::Rate, unitOf(thicknessShown()).system);
    results_[Rate]->setText(plan.micronsPerSecond ? in(*plan.micronsPerSecond, rate) : noThickness);
    results_[Energy]->setText(plan.wattHours ? tr("%1 Wh").arg(figure(*plan.wattHours))
                                             : tr("none without a cell voltage"));
}

void PlannerWindow::showChart() {
    if (!evaluation_.plan) {
        // The empty optional goes to the chart in place of a plan, so it does not keep the last
        // one.
        chart_->showPlan(std::nullopt, {}, {}, {});
        return;
    }
    const Plan& plan = *evaluation_.plan;
    const UnitId timeUnit = unitChosen(time_.unit);
    // A plan without a thickness is charted by its weight instead. The amount, its unit and its
    // name all test plan.microns, and have to agree on it.
    const UnitId amountUnit = plan.microns ? thicknessShown() : weightShown();
    const double amount = fromBase(plan.microns.value_or(plan.grams), amountUnit);
    const double time = fromBase(plan.seconds, timeUnit);
    const QString timeText = figure(time) + u' ' + symbolOf(timeUnit);
    const QString amountText = figure(amount) + u' ' + symbolOf(amountUnit);
    const QString amountName = plan.microns ? tr("Thickness") : tr("Weight");
    chart_->showPlan(chartOf(time, amount, 6), tr("Time (%1)").arg(symbolOf(timeUnit)),
                     tr("%1 (%2)").arg(amountName, symbolOf(amountUnit)),
                     tr("%1 against time, rising in proportion from 0: %2 after %3.")
                         .arg(amountName, amountText, timeText));
}

// A sheet's text as the sheet has it, in the sheet's unit; in the unit chosen here only where six
// digits say it exactly (3600 s as 60 min, but 100 cm² stays 100 cm² rather than 15.500031000062
// in²), so that the plan takes the sheet's own quantity. An empty text leaves the unit chosen.
void PlannerWindow::setUnitText(UnitField& field, const std::string& sheetText, UnitId sheetUnit) {
    // Runs with filling_ set, as takeFromSheet() does; otherwise choose() would convert the old
    // text and plan halfway. Forgetting the last written text makes convertText() read the sheet's
    // text and not an earlier quantity that happened to look the same.
    field.written.clear();
    if (sheetText.empty()) {
        field.value->clear();
        return;
    }
    const UnitId wanted = unitChosen(field.unit);
    // The box moves to the sheet's unit before the text is written, and its signal sets
    // field.shown to match. That is the unit convertText() then converts from.
    choose(field.unit, sheetUnit);
    field.value->setText(qtText(sheetText));
    // With minutes chosen, 3600 s is rewritten as 60 and the box returns to minutes. If the
    // conversion is refused, the box stays on the sheet's unit, which still fits the untouched
    // text.
    if (wanted != sheetUnit && convertText(field, wanted, true))
        choose(field.unit, wanted);
}

void PlannerWindow::takeFromSheet() {
    // Held until all fields are written, so the many signals below lead to a single plan. The mode
    // and the target are not touched: they are the user's own question, not part of the sheet.
    filling_ = true;
    const char* pickers[] = {"Element1", "Element2", "Element3"};
    const char* valencies[] = {"v1", "v2", "v3"};
    const char* percents[] = {"p1", "p2", "p3"};
    for (std::size_t k = 0; k < elements_.size(); ++k) {
        const QString name = qtText(sheet_.text(pickers[k]));
        const int index = elements_[k].element->findText(name);
        // findText() gives -1 for an empty or unlisted name, which max() turns into 0, the
        // "(choose)" or "(none)" item.
        elements_[k].element->setCurrentIndex(std::max(index, 0));
        elements_[k].valency->setText(qtText(sheet_.text(valencies[k])));
        elements_[k].percent->setText(qtText(sheet_.text(percents[k])));
    }
    setUnitText(area_, sheet_.text("Area"), UnitId::SquareCentimetre);
    // The sheet's current is in amperes and is kept so, even if a density unit was chosen before.
    // The unit is set before the text, and the remembered quantity is dropped so that it cannot
    // stand in for the new text.
    choose(drive_.unit, UnitId::Ampere);
    drive_.written.clear();
    drive_.value->setText(qtText(sheet_.text("I")));
    voltage_->setText(qtText(sheet_.text("Volt")));
    setUnitText(time_, sheet_.text("t"), UnitId::Second);

    // The total efficiency is written by Calculate alone, and emptied by Clear.
    const std::string& measured = sheet_.text("c");
    // Stays 0 when strictValue() throws, so an unreadable text and a value that is not above zero
    // both end in the assumed 100 %.
    double efficiency = 0;
    try {
        efficiency = strictValue(measured);
    } catch (const Fault&) {
    }
    if (efficiency > 0) {
        // The sheet's own text is copied rather than the parsed number, so no digit is lost or
        // reformatted.
        efficiency_->setText(qtText(measured));
        efficiencyNote_->setText(tr("Measured by the last Calculate."));
    } else {
        efficiency_->setText(QStringLiteral("100"));
        efficiencyNote_->setText(tr("No calculated run on the sheet: 100 % assumed."));
    }
    // Cleared before the call, since replan() returns at once while it is set.
    filling_ = false;
    replan();
}

} // namespace ionvale
