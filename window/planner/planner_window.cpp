/*
 * Turns the typed inputs into a deposit plan and redraws everything from it at each change. An
 * edit or a change of unit, mode or element leads to replan(), which gathers a request, evaluates
 * it, then writes the solved field, the marks and notes, the results, and the chart with its
 * schedule. The planner's own writes into inputs run with filling_ set, so that their change
 * signals do not count as a person's edits. source_ says where the efficiency comes from: assumed,
 * measured on the sheet, typed, or read from a bath's curve, which is read again in each replan.
 */
#include "window/planner/planner_window.h"

#include "plan/figures.h"
#include "sheet/element_table.h"
#include "sheet/fault.h"
#include "sheet/field_sheet.h"
#include "sheet/numeric_text.h"
#include "sheet/units.h"
#include "window/main/typed_character.h"
#include "window/planner/combo_width.h"
#include "window/planner/plan_chart_view.h"
#include "window/planner/planner_marks.h"
#include "window/planner/planner_results.h"
#include "window/planner/planner_text.h"
#include "window/qt_text.h"
#include "window/window_role.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <utility>

namespace ionvale {

using namespace plan;
using namespace planner_text;
using namespace Qt::StringLiterals;

namespace {

// The element table lists six elements twice; the planner offers each once, by its first row.
std::vector<int> distinctElementRows() {
    std::vector<int> rows;
    for (std::size_t row = 0; row < elementTable.size(); ++row) {
        bool seen = false;
        // Each row is compared by name with the rows already kept, so the first of a pair stays
        // and table order holds. The numbers returned are rows of elementTable; they become the
        // element boxes' item data and go into the request as they are.
        for (int earlier : rows)
            seen = seen || elementTable[std::size_t(earlier)].name == elementTable[row].name;
        if (!seen)
            rows.push_back(int(row));
    }
    return rows;
}

System measurementSystem() {
    // Of Qt's two imperial systems only the US one counts as US here; a locale with the UK system
    // plans in metric units.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? System::US : System::Metric;
}

struct ModeRow {
    Mode mode;
    const char* text;
};
constexpr ModeRow modes[] = {
    {Mode::TimeForTarget,
     QT_TRANSLATE_NOOP("ionvale::PlannerWindow", "Time for a target at a current")},
    {Mode::CurrentForTarget,
     QT_TRANSLATE_NOOP("ionvale::PlannerWindow", "Current for a target in a time")},
    {Mode::DepositAfterTime,
     QT_TRANSLATE_NOOP("ionvale::PlannerWindow", "Deposit after a time at a current")},
};

// The sheet's fields of each element column.
struct SheetColumn {
    Field picker, valency, percent;
};
constexpr SheetColumn sheetColumns[] = {
    {Field::Element1, Field::v1, Field::p1},
    {Field::Element2, Field::v2, Field::p2},
    {Field::Element3, Field::v3, Field::p3},
};

// Reads a sheet's text as a number, or gives nothing where it cannot be read, is zero or is
// negative. takeFromSheet divides by the area it gets from here, so a zero must not pass.
std::optional<double> positiveValue(const std::string& text) {
    try {
        const double value = strictValue(text);
        return value > 0 ? std::optional(value) : std::nullopt;
    } catch (const Fault&) {
        return std::nullopt;
    }
}

// A unit box's name for a screen reader, whole in each language: a caption lowered into a
// sentence would read "die fläche" in German, which writes its nouns with a capital.
QString unitCaptionOf(Input input) {
    switch (input) {
    case Input::Area:
        return PlannerWindow::tr("Unit of the area");
    case Input::Target:
        return PlannerWindow::tr("Unit of the target thickness or weight");
    case Input::Drive:
        return PlannerWindow::tr("Unit of the current or current density");
    case Input::Time:
        return PlannerWindow::tr("Unit of the time");
    default:
        break;
    }
    return {};
}

// The bath box asks the journal for its baths only when the plater turns to it: opening the
// planner opens no journal.
class BathBox : public QComboBox {
public:
    explicit BathBox(std::function<void()> beforeUse) : beforeUse_(std::move(beforeUse)) {}

    void showPopup() override {
        beforeUse_();
        QComboBox::showPopup();
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        // Focus alone counts as turning to the box, since the arrow keys change its row without
        // opening the popup.
        beforeUse_();
        QComboBox::focusInEvent(event);
    }

private:
    std::function<void()> beforeUse_;
};

// Every digit of a double, shortest first: the plan computes with the curve's value itself.
std::string exactText(double value) {
    // The shortest form of a finite double takes at most 24 characters, so 32 hold it, and it
    // reads back as the very same value: 0.1 gives "0.1", not a long tail of digits. A failed
    // conversion gives an empty text.
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

// The solved field reads as an output: the window's colour behind it, as a label's.
void markAsOutput(QLineEdit* edit) {
    QPalette colours = edit->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    edit->setPalette(colours);
}

} // namespace

// The planner is a child of its parent but a top-level window of its own, and goes when the parent
// goes. build() must come before replan(), as it makes the widgets that replan() reads; that first
// replan() then shows the state of the still empty form.
PlannerWindow::PlannerWindow(const FieldSheet& sheet, QWidget* parent)
    : QWidget(parent, Qt::Window), sheet_(sheet) {
    setObjectName(QStringLiteral("planner"));
    setWindowTitle(tr("Plan the next deposit"));
    setAccessibleName(windowTitle());
    installWindowRoles();
    build(measurementSystem());
    replan();
}

// Makes an input whose edits reach replan(). The field is null for an input without a unit, whose
// text is then read straight from the widget. The widget has no parent yet; the caller's layout
// gives it one.
QLineEdit* PlannerWindow::lineEdit(const char* objectName, const QString& accessibleName,
                                   Input input, UnitField* field) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setAccessibleName(accessibleName);
    // The number names the input to eventFilter, which gets just the watched object and must know
    // whose focus has gone.
    edit->setProperty("planInput", int(input));
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this, input] {
        // textEdited comes from typing and not from setText, so the planner's own writes keep the
        // source they set. Typing over a bath's figure ends the tie to the bath; its box goes back
        // to row 0 with signals blocked.
        if (input == Input::Efficiency) {
            source_ = Source::Typed;
            if (bath_) {
                const QSignalBlocker quiet(bath_);
                bath_->setCurrentIndex(0);
            }
        }
    });
    connect(edit, &QLineEdit::textChanged, this, [this, field](const QString& text) {
        // A person's edit replaces whatever the field held; the planner's own writes fill it.
        if (field && !filling_) {
            field->memory.type(text.toStdString());
            field->unitNote.clear();
        }
        replan();
    });
    // Enter moves on to the next input, as in the main window.
    connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    return edit;
}

// A value and its unit. The unit box lists the units of the dimensions given; choosing another
// unit keeps the quantity, or empties the value and says why it cannot.
void PlannerWindow::makeUnitField(UnitField& field, Input input, const char* objectName,
                                  const char* unitName, const QString& caption,
                                  std::initializer_list<Dimension> dimensions, UnitId chosen) {
    field.input = input;
    field.value = lineEdit(objectName, caption, input, &field);
    field.unit = new QComboBox;
    field.unit->setObjectName(QString::fromLatin1(unitName));
    field.unit->setAccessibleName(unitCaptionOf(input));
    for (Dimension dimension : dimensions)
        for (UnitId unit : unitsOf(dimension))
            field.unit->addItem(symbolOf(unit), int(unit));
    // The first unit is chosen before the signal is connected, and the memory starts with that
    // same unit, so box and memory agree before unitChanged can run. The lambda keeps a reference
    // to the field, which is a member and lives as long as the window.
    choose(field.unit, chosen);
    field.memory = QuantityMemory(chosen);
    connect(field.unit, &QComboBox::currentIndexChanged, this,
            [this, &field] { unitChanged(field); });
}

void PlannerWindow::showMemory(UnitField& field) {
    // The old value is put back, not false: takeFromSheet calls this with filling_ already set,
    // and clearing it here would let its next write start a replan on a half-filled form.
    const bool filling = std::exchange(filling_, true);
    field.value->setText(qtText(field.memory.text()));
    choose(field.unit, field.memory.unit());
    filling_ = filling;
}

void PlannerWindow::unitChanged(UnitField& field) {
    if (filling_)
        return;
    // The request is taken while the memory still has the old unit; going from one dimension to
    // another, such as thickness to weight, is worked out from it. Afterwards showMemory sets both
    // value and box from the memory, so a refused change does not leave the box with a unit the
    // memory does not hold.
    const PlanRequest now = request();
    const std::string why = field.memory.changeUnit(
        unitChosen(field.unit), [&now](double base, Dimension from, Dimension to, std::string& r) {
            return acrossDimensions(now, base, from, to, r);
        });
    field.unitNote = qtText(why);
    showMemory(field);
    replan();
}

void PlannerWindow::build(System system) {
    // The builders below read system_ for their default units, so it is set before they run.
    system_ = system;
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(buildDeposit(), 1);
    top->addWidget(buildTarget(), 1);
    layout->addLayout(top);

    // The notes take the room of four lines from the start, so that the chart below does not
    // move as they come and go.
    issues_ = new QLabel;
    issues_->setObjectName(QStringLiteral("issues"));
    issues_->setAccessibleName(tr("Problems with the inputs"));
    issues_->setWordWrap(true);
    issues_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    issues_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    issues_->setMinimumHeight(issues_->fontMetrics().lineSpacing() * 4);
    layout->addWidget(issues_);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buildResults());
    auto* chartAndSchedule = new QVBoxLayout;
    chart_ = new PlanChartView;
    chartAndSchedule->addWidget(chart_, 1);
    // The deposit at the chart's steps of time, for a job sheet; room for eight steps from the
    // start, so that the chart keeps its size as steps come and go.
    schedule_ = new QTableWidget(0, 3);
    schedule_->setObjectName(QStringLiteral("schedule"));
    schedule_->setAccessibleName(tr("Schedule: thickness and weight after each step of time"));
    schedule_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    schedule_->verticalHeader()->hide();
    schedule_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The header, eight rows and the frame above and below: with a header of 25 pixels, rows of 30
    // and a frame of 1, that is 25 + 240 + 2 = 267.
    schedule_->setFixedHeight(schedule_->horizontalHeader()->sizeHint().height() +
                              schedule_->verticalHeader()->defaultSectionSize() * 8 +
                              2 * schedule_->frameWidth());
    chartAndSchedule->addWidget(schedule_);
    bottom->addLayout(chartAndSchedule, 1);
    layout->addLayout(bottom, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    copy_ = buttons->addButton(tr("&Copy plan"), QDialogButtonBox::ActionRole);
    copy_->setObjectName(QStringLiteral("copyPlan"));
    copy_->setAccessibleName(tr("Copy plan"));
    connect(copy_, &QPushButton::clicked, this, &PlannerWindow::copyPlan);
    print_ = buttons->addButton(tr("P&rint…"), QDialogButtonBox::ActionRole);
    print_->setObjectName(QStringLiteral("printPlan"));
    print_->setAccessibleName(tr("Print the plan"));
    connect(print_, &QPushButton::clicked, this, &PlannerWindow::printPlan);
    exportPdf_ = buttons->addButton(tr("E&xport PDF…"), QDialogButtonBox::ActionRole);
    exportPdf_->setObjectName(QStringLiteral("exportPdf"));
    exportPdf_->setAccessibleName(tr("Export the plan as PDF"));
    connect(exportPdf_, &QPushButton::clicked, this, &PlannerWindow::exportPdf);
    buttons->setObjectName(QStringLiteral("buttons"));
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("close"));
    close->setAccessibleName(tr("Close the planner"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    layout->addWidget(buttons);

    // An interface made while a box had no window yet is Qt's own: made again, it is ours.
    for (QComboBox* box : findChildren<QComboBox*>())
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QWidget* PlannerWindow::buildDeposit() {
    auto* box = new QGroupBox(tr("Deposit"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Element")), 0, 1);
    grid->addWidget(new QLabel(tr("Valency")), 0, 2);
    grid->addWidget(new QLabel(tr("Weight %")), 0, 3);
    const std::vector<int> rows = distinctElementRows();
    constexpr Input valencies[] = {Input::Valency1, Input::Valency2, Input::Valency3};
    constexpr Input percents[] = {Input::Percent1, Input::Percent2, Input::Percent3};
    constexpr const char* valencyNames[] = {"valency1", "valency2", "valency3"};
    constexpr const char* percentNames[] = {"percent1", "percent2", "percent3"};
    for (std::size_t k = 0; k < 3; ++k) {
        const QString number = QString::number(k + 1);
        ElementRow& row = elements_[k];
        row.element = new QComboBox;
        row.element->setObjectName(u"element"_s + number);
        row.element->setAccessibleName(tr("Element %1").arg(number));
        // Counts on Element1 to Element3 being consecutive in Input, as widgetOf does when it goes
        // back from the input to the row.
        row.element->setProperty("planInput", int(Input::Element1) + int(k));
        row.element->installEventFilter(this);
        // -1 says that this row has no element; request() passes it on and jobSheet leaves such a
        // row out. The other items carry their row in elementTable, from 0 upwards.
        row.element->addItem(k == 0 ? tr("(choose)") : tr("(none)"), -1);
        for (int tableRow : rows)
            row.element->addItem(qtText(elementTable[std::size_t(tableRow)].name), tableRow);
        sizeByWidestRow(row.element);
        // Connected after the items are in, because the first item added to an empty box becomes
        // current and sends this signal.
        connect(row.element, &QComboBox::currentIndexChanged, this, [this] { replan(); });
        row.valency =
            lineEdit(valencyNames[k], tr("Valency of element %1").arg(number), valencies[k]);
        row.percent =
            lineEdit(percentNames[k], tr("Weight % of element %1").arg(number), percents[k]);
        auto* caption = new QLabel(number);
        caption->setBuddy(row.element);
        grid->addWidget(caption, int(k) + 1, 0);
        grid->addWidget(row.element, int(k) + 1, 1);
        grid->addWidget(row.valency, int(k) + 1, 2);
        grid->addWidget(row.percent, int(k) + 1, 3);
    }
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);

    auto* form = new QFormLayout;
    makeUnitField(area_, Input::Area, "area", "areaUnit", tr("Area"), {Dimension::Area},
                  defaultUnit(Dimension::Area, system_));
    auto* areaRow = new QHBoxLayout;
    areaRow->addWidget(area_.value, 1);
    areaRow->addWidget(area_.unit);
    form->addRow(tr("&Area"), areaRow);
    // The row's field is a layout, so Qt gives its label no buddy; without one set by hand the
    // label's Alt key would lead nowhere.
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(areaRow)))
        label->setBuddy(area_.value);
    efficiency_ = lineEdit("efficiency", tr("Current efficiency in %"), Input::Efficiency);
    auto* bath = new BathBox([this] { fillBaths(); });
    bath_ = bath;
    bath_->setObjectName(QStringLiteral("efficiencyBath"));
    bath_->setAccessibleName(tr("Efficiency from the bath"));
    bath_->addItem(tr("not from a bath"));
    bath_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(bath_, &QComboBox::currentIndexChanged, this, &PlannerWindow::bathChosen);
    auto* efficiencyRow = new QHBoxLayout;
    efficiencyRow->addWidget(efficiency_, 1);
    efficiencyRow->addWidget(bath_);
    form->addRow(tr("Current &efficiency (%)"), efficiencyRow);
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(efficiencyRow)))
        label->setBuddy(efficiency_);
    // Where the efficiency comes from, and where the plan leaves its conditions: two lines'
    // room from the start.
    efficiencyNote_ = new QLabel;
    efficiencyNote_->setObjectName(QStringLiteral("efficiencyNote"));
    efficiencyNote_->setAccessibleName(tr("Source of the efficiency"));
    efficiencyNote_->setWordWrap(true);
    efficiencyNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    efficiencyNote_->setMinimumHeight(efficiencyNote_->fontMetrics().lineSpacing() * 3);
    form->addRow(QString(), efficiencyNote_);
    voltage_ = lineEdit("voltage", tr("Cell voltage in volts, for the energy"), Input::Voltage);
    voltage_->setPlaceholderText(tr("optional"));
    form->addRow(tr("Cell &voltage (V)"), voltage_);
    grid->addLayout(form, 4, 0, 1, 4);

    auto* take = new QPushButton(tr("&Take from the sheet"));
    take->setObjectName(QStringLiteral("takeFromSheet"));
    take->setAccessibleName(tr("Take from the sheet"));
    connect(take, &QPushButton::clicked, this, &PlannerWindow::takeFromSheet);
    sheetNote_ = new QLabel;
    sheetNote_->setObjectName(QStringLiteral("sheetNote"));
    sheetNote_->setAccessibleName(tr("Newer run on the sheet"));
    sheetNote_->setWordWrap(true);
    auto* takeRow = new QHBoxLayout;
    takeRow->addWidget(take);
    takeRow->addWidget(sheetNote_, 1);
    grid->addLayout(takeRow, 5, 0, 1, 4);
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

    // Adds a value and its unit box as one row of the form. Listing two dimensions in one box lets
    // the chosen unit decide what the value is: a micrometre makes the target a thickness, a gram
    // makes it a weight.
    const auto unitRow = [&](UnitField& field, Input input, const char* name, const char* unitName,
                             const QString& caption, std::initializer_list<Dimension> dimensions,
                             UnitId chosen) {
        makeUnitField(field, input, name, unitName, caption, dimensions, chosen);
        auto* row = new QHBoxLayout;
        row->addWidget(field.value, 1);
        row->addWidget(field.unit);
        form->addRow(caption, row);
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(row)))
            label->setBuddy(field.value);
    };
    unitRow(target_, Input::Target, "target", "targetUnit", tr("Target thickness or weight"),
            {Dimension::Thickness, Dimension::Weight}, defaultUnit(Dimension::Thickness, system_));
    unitRow(drive_, Input::Drive, "drive", "driveUnit", tr("Current or current density"),
            {Dimension::Current, Dimension::CurrentDensity},
            defaultUnit(Dimension::CurrentDensity, system_));
    unitRow(time_, Input::Time, "time", "timeUnit", tr("Time"), {Dimension::Time},
            defaultUnit(Dimension::Time, system_));
    return box;
}

QWidget* PlannerWindow::buildResults() {
    auto* box = new QGroupBox(tr("Results"));
    auto* form = new QFormLayout(box);
    for (const PlanResultRow& row : planResultRows) {
        auto* value = new QLabel;
        value->setObjectName(QString::fromLatin1(row.objectName));
        value->setAccessibleName(tr(row.caption));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // As wide and as high as the widest figures it shows, whatever it shows now.
        const QFontMetrics metrics = value->fontMetrics();
        value->setFixedWidth(metrics.horizontalAdvance(tr(row.widest)) + 4);
        value->setMinimumHeight(metrics.lineSpacing() * row.lines);
        form->addRow(tr(row.caption), value);
        // Pushed in table order, so that results_[n] belongs to the PlanResult with value n;
        // showResults indexes it that way.
        results_.push_back(value);
    }
    return box;
}

QWidget* PlannerWindow::widgetOf(Input input) const {
    switch (input) {
    case Input::Element1:
    case Input::Element2:
    case Input::Element3:
        // The distance from the first input of the kind is the element row: Percent2 lies 1 after
        // Percent1 and so gives elements_[1]. This holds while the three of a kind stay
        // consecutive in Input.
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
    const QWidget* widget = widgetOf(input);
    return widget ? widget->accessibleName() : QString();
}

Mode PlannerWindow::mode() const {
    return static_cast<Mode>(mode_->currentData().toInt());
}

// Collects the inputs as texts and units and checks none of them; evaluate() reports what is
// wrong. Fields with a unit are read from their memory rather than from the widget, so the plan
// can work with the quantity behind a rounded figure.
PlanRequest PlannerWindow::request() const {
    PlanRequest request;
    request.mode = mode();
    for (std::size_t k = 0; k < elements_.size(); ++k)
        request.elements[k] = {elements_[k].element->currentData().toInt(),
                               elements_[k].valency->text().toStdString(),
                               elements_[k].percent->text().toStdString()};
    request.area = area_.memory.planText();
    request.areaUnit = area_.memory.unit();
    // With a bath the field shows a figure for reading while the plan takes every digit, so the
    // two texts are kept apart.
    request.efficiency =
        source_ == Source::Bath ? bathEfficiencyText_ : efficiency_->text().toStdString();
    request.voltage = voltage_->text().toStdString();
    request.target = target_.memory.planText();
    request.targetUnit = target_.memory.unit();
    request.drive = drive_.memory.planText();
    request.driveUnit = drive_.memory.unit();
    request.time = time_.memory.planText();
    request.timeUnit = time_.memory.unit();
    if (source_ == Source::Measured)
        request.efficiencyMeasuredAt = measuredDensity_;
    return request;
}

// Recomputes and shows everything, in an order that matters: a bath's efficiency must be in place
// before request() reads it, and showSolved must write the answer and drop its field's unit note
// before markInputs gathers the notes.
void PlannerWindow::replan() {
    // The chart is made after the inputs, so its absence means that the window is still being
    // built. Code that sets filling_ goes on to a replan of its own or is already part of one.
    if (filling_ || !chart_)
        return;
    const Mode now = mode();
    // The field that the mode solves for is no input: it says nothing until the plan answers.
    for (UnitField* field : {&target_, &drive_, &time_}) {
        const bool read = modeReads(now, field->input);
        // A field not yet read-only has just been turned from input to answer by the mode, so the
        // person's old value goes. The other way round the memory is left alone: a time solved as
        // 600 s stays as the input when the mode next reads the time.
        if (!read && field->value->isReadOnly() == false) {
            field->memory.clear();
            showMemory(*field);
        }
        field->value->setReadOnly(!read);
        // Tab passes over the answer, but a click still puts the cursor in it to select and copy.
        field->value->setFocusPolicy(read ? Qt::StrongFocus : Qt::ClickFocus);
        field->value->setAccessibleDescription(read ? QString() : tr("the plan's answer"));
    }
    if (source_ == Source::Bath)
        takeFromBath();
    evaluation_ = evaluate(request());
    showSolved();
    markInputs();
    showResults();
    showChart();
}

// The answer in the field it answers, in that field's unit.
void PlannerWindow::showSolved() {
    UnitField* solved = nullptr;
    for (UnitField* field : {&target_, &drive_, &time_})
        if (!modeReads(mode(), field->input))
            solved = field;
    if (!solved)
        return;
    solved->unitNote.clear();
    if (!evaluation_.plan) {
        solved->memory.clear();
        showMemory(*solved);
        return;
    }
    const Plan& plan = *evaluation_.plan;
    // The unit box decides which result goes in: with the drive in amperes it is plan.amperes, in
    // a current density plan.amperesPerDm2. Thickness is the one of these results that a plan may
    // lack; the field is then emptied.
    const UnitId unit = unitChosen(solved->unit);
    const Dimension dimension = unitOf(unit).dimension;
    std::optional<double> base;
    switch (dimension) {
    case Dimension::Time:
        base = plan.seconds;
        break;
    case Dimension::Current:
        base = plan.amperes;
        break;
    case Dimension::CurrentDensity:
        base = plan.amperesPerDm2;
        break;
    case Dimension::Weight:
        base = plan.grams;
        break;
    case Dimension::Thickness:
        base = plan.microns;
        break;
    default:
        break;
    }
    if (base)
        solved->memory.show(*base, unit);
    else
        solved->memory.clear();
    showMemory(*solved);
}

// Sorts the evaluation's issues into errors, warnings and inputs still to be filled in, marks each
// widget with its own, and writes the notes above the chart. The map holds, for each input, its
// reasons and whether one of them blocks the plan.
void PlannerWindow::markInputs() {
    QStringList errors, warnings, missing;
    std::map<Input, std::pair<QStringList, bool>> own;
    for (const Issue& issue : evaluation_.issues) {
        const QString caption = captionOf(issue.input);
        const QString text = caption.isEmpty() ? qtText(issue.text) + u'.'
                                               : caption + u' ' + qtText(issue.text) + u'.';
        // An empty input is told that it is required only once a person has been there.
        const bool untouched = issue.input != Input::None && !visited_.contains(issue.input) &&
                               issue.text == "is required";
        // The test above is on the issue's wording, so it must stay equal to what evaluate()
        // writes for an empty input. Such an issue puts no mark on the widget yet; the input is
        // just named in the list.
        if (untouched) {
            missing.append(caption);
            continue;
        }
        (issue.blocking ? errors : warnings).append(text);
        own[issue.input].first.append(qtText(issue.text));
        own[issue.input].second = own[issue.input].second || issue.blocking;
    }
    for (const UnitField* field : {&area_, &target_, &drive_, &time_})
        if (!field->unitNote.isEmpty()) {
            warnings.append(captionOf(field->input) + u' ' + field->unitNote + u'.');
            own[field->input].first.append(field->unitNote);
        }
    // Every input is visited, also those without an issue, so that marks from the last plan go
    // away. The loop needs the enumerators from Element1 up to None to be consecutive, and
    // widgetOf to know each of them, for markInput uses the widget unchecked.
    for (Input input = Input::Element1; input != Input::None; input = Input(int(input) + 1)) {
        const auto found = own.find(input);
        const bool blocking = found != own.end() && found->second.second;
        QWidget* widget = widgetOf(input);
        markInput(widget, found != own.end() ? found->second.first.join(u'\n') : QString(),
                  blocking);
        auto* edit = qobject_cast<QLineEdit*>(widget);
        // markInput has just replaced the palette and the description that replan() gave the
        // answer's field, so both are set again here.
        if (edit && edit->isReadOnly()) {
            markAsOutput(edit);
            edit->setAccessibleDescription(tr("the plan's answer"));
        }
    }
    // An error goes before empty inputs: while there is one, the list of what to fill in is left
    // out. Warnings are added in either case, on a line of their own after the rest.
    QString text;
    if (!errors.isEmpty())
        text += tr("No plan yet: %1").arg(errors.join(u' '));
    else if (!missing.isEmpty())
        text += tr("No plan yet: fill in %1.").arg(missing.join(u", "_s));
    if (!warnings.isEmpty())
        text += (text.isEmpty() ? QString() : u"\n"_s) + tr("Note: %1").arg(warnings.join(u' '));
    if (text != issues_->text()) {
        issues_->setText(text);
        // Screen readers hear the notes change as they come, not only when they look.
        QAccessibleEvent changed(issues_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    issues_->setAccessibleDescription(text);

    QStringList efficiencyNotes;
    for (const Issue& issue : evaluation_.issues)
        if (issue.input == Input::Efficiency && !issue.blocking)
            efficiencyNotes.append(qtText(issue.text));
    // Writes the label from scratch, so that the warnings added below do not pile up from one
    // replan to the next.
    showEfficiencySource();
    if (!efficiencyNotes.isEmpty())
        efficiencyNote_->setText(efficiencyNote_->text() + u'\n' + efficiencyNotes.join(u' '));
}

void PlannerWindow::showEfficiencySource() {
    if (!efficiencyNote_)
        return;
    QString text;
    switch (source_) {
    case Source::Assumed:
        text = tr("No calculated run on the sheet: 100 % assumed.");
        break;
    case Source::Typed:
        text = tr("Typed.");
        break;
    case Source::Bath:
        text = bathNote();
        break;
    case Source::Measured: {
        const QString at =
            measuredAt_ ? tr(" at %1").arg(measuredAt_->toString(u"HH:mm"_s)) : QString();
        const UnitId unit = defaultUnit(Dimension::CurrentDensity, system_);
        text = measuredDensity_
                   ? tr("Measured by the Calculate%1, at %2 %3.")
                         .arg(at, figure(fromBase(*measuredDensity_, unit)), symbolOf(unit))
                   : tr("Measured by the Calculate%1.").arg(at);
        break;
    }
    }
    efficiencyNote_->setText(text);
}

// Results, schedule and job sheet take their thickness unit from here. With a target in
// micrometres they show micrometres; with a target in grams they use the system's default.
UnitId PlannerWindow::thicknessShown() const {
    const UnitId target = unitChosen(target_.unit);
    return unitOf(target).dimension == Dimension::Thickness
               ? target
               : defaultUnit(Dimension::Thickness, system_);
}

UnitId PlannerWindow::weightShown() const {
    const UnitId target = unitChosen(target_.unit);
    return unitOf(target).dimension == Dimension::Weight ? target : UnitId::Gram;
}

UnitId PlannerWindow::densityShown() const {
    const UnitId drive = unitChosen(drive_.unit);
    return unitOf(drive).dimension == Dimension::CurrentDensity
               ? drive
               : defaultUnit(Dimension::CurrentDensity, system_);
}

void PlannerWindow::showResults() {
    const auto show = [this](PlanResult result, const QString& text) {
        QLabel* label = results_[std::size_t(result)];
        label->setText(text);
        // A screen reader hears the caption, the value and its unit together.
        const QString caption = tr(rowOf(result).caption);
        label->setAccessibleName(
            text.isEmpty() ? caption : caption + u": "_s + QString(text).replace(u'\n', u"; "_s));
    };
    if (!evaluation_.plan) {
        for (const PlanResultRow& row : planResultRows)
            show(row.result, QString());
        return;
    }
    const Plan& plan = *evaluation_.plan;
    const auto in = [](double base, UnitId unit) {
        return figure(fromBase(base, unit)) + u' ' + symbolOf(unit);
    };
    const std::optional<std::string> clock = clockText(plan.seconds);
    show(PlanResult::Time, clock ? tr("%1 (%2 s)").arg(qtText(*clock), figure(plan.seconds))
                                 : tr("%1 s").arg(figure(plan.seconds)));
    // One ampere-hour is 3600 coulombs, so 7200 C reads as 2 A·h.
    show(PlanResult::Charge,
         tr("%1 C (%2 A·h)").arg(figure(plan.coulombs), figure(plan.coulombs / 3600)));
    // The list starts with the total. One element makes two entries, and the total alone is shown;
    // two elements make three entries and each gets its line; three elements fill the four lines
    // kept for this result.
    QStringList weights{in(plan.grams, weightShown())};
    for (std::size_t k = 0; k < elements_.size(); ++k)
        if (plan.elementGrams[k] > 0)
            weights.append(elements_[k].element->currentText() + u' ' +
                           in(plan.elementGrams[k], weightShown()));
    show(PlanResult::Weight, weights.size() > 2 ? weights.join(u'\n') : weights.front());
    const QString noThickness = tr("none: %1").arg(qtText(evaluation_.noThicknessReason));
    show(PlanResult::Thickness, plan.microns ? in(*plan.microns, thicknessShown()) : noThickness);
    show(PlanResult::Current, in(plan.amperes, UnitId::Ampere));
    show(PlanResult::Density, in(plan.amperesPerDm2, densityShown()));
    const UnitId rate = defaultUnit(Dimension::Rate, unitOf(thicknessShown()).system);
    show(PlanResult::Rate, plan.micronsPerSecond ? in(*plan.micronsPerSecond, rate) : noThickness);
    show(PlanResult::Energy, plan.wattHours ? tr("%1 Wh").arg(figure(*plan.wattHours))
                                            : tr("none without a cell voltage"));
}

void PlannerWindow::showChart() {
    for (QPushButton* button : {copy_, print_, exportPdf_})
        button->setEnabled(evaluation_.plan.has_value());
    if (!evaluation_.plan) {
        chart_->showPlan(std::nullopt, {}, {}, {});
        showSchedule({});
        return;
    }
    const Plan& plan = *evaluation_.plan;
    const UnitId timeUnit = unitChosen(time_.unit);
    // A plan without a thickness is drawn by its weight; the unit, the value and the name of the
    // axis all follow the same test, so that they cannot disagree.
    const UnitId amountUnit = plan.microns ? thicknessShown() : weightShown();
    const double amount = fromBase(plan.microns.value_or(plan.grams), amountUnit);
    const double time = fromBase(plan.seconds, timeUnit);
    const QString timeText = figure(time) + u' ' + symbolOf(timeUnit);
    const QString amountText = figure(amount) + u' ' + symbolOf(amountUnit);
    const QString amountName = plan.microns ? tr("Thickness") : tr("Weight");
    const std::optional<PlanChart> chart = chartOf(time, amount, 6);
    // The chart's ticks are in the chosen time unit and the schedule wants seconds: a tick at 2
    // min goes over as 120, and showSchedule turns it back to 2 for its cell. Where no chart can
    // be made, the schedule gets no steps.
    std::vector<double> steps;
    if (chart)
        for (double tick : chart->time.ticks())
            steps.push_back(toBase(tick, timeUnit));
    showSchedule(steps);
    chart_->showPlan(chart, tr("Time (%1)").arg(symbolOf(timeUnit)),
                     tr("%1 (%2)").arg(amountName, symbolOf(amountUnit)),
                     tr("%1 against time, rising in proportion from 0: %2 after %3.")
                         .arg(amountName, amountText, timeText),
                     amountText);
}

// A sheet's text in the sheet's unit, shown in the unit this planner's system chooses (100 cm² as
// 15.5 in² in a US locale), the plan still reading the sheet's very quantity. An empty text
// leaves the unit chosen.
void PlannerWindow::takeUnitText(UnitField& field, const std::string& sheetText, UnitId sheetUnit) {
    field.unitNote.clear();
    const UnitId wanted = unitChosen(field.unit);
    field.memory = QuantityMemory(wanted);
    try {
        if (!isBlank(sheetText))
            field.memory.show(toBase(strictValue(sheetText), sheetUnit), wanted);
    } catch (const Fault&) {
        // A text that is no number is kept as it stands, in the sheet's unit, so that the person
        // sees what the sheet holds. The box must list that unit, or choose() would leave it with
        // none selected.
        field.memory = QuantityMemory(sheetUnit);
        field.memory.type(sheetText);
    }
    showMemory(field);
}

void PlannerWindow::takeFromSheet() {
    // The writes below happen with filling_ set, and one replan() at the end reads them together;
    // a replan between them would mix old and new inputs. Mode and target are not taken from the
    // sheet.
    filling_ = true;
    for (std::size_t k = 0; k < elements_.size(); ++k) {
        const SheetColumn& column = sheetColumns[k];
        const QString name = qtText(sheet_.text(column.picker));
        // findText gives -1 for a name the box lacks, an empty one included; row 0, no element, is
        // chosen then.
        const int index = elements_[k].element->findText(name);
        elements_[k].element->setCurrentIndex(std::max(index, 0));
        elements_[k].valency->setText(qtText(sheet_.text(column.valency)));
        elements_[k].percent->setText(qtText(sheet_.text(column.percent)));
    }
    takeUnitText(area_, sheet_.text(Field::Area), UnitId::SquareCentimetre);
    // takeUnitText shows the value in the unit the box has, so the box must leave any current
    // density before the sheet's amperes are written; they would otherwise be taken for a density.
    choose(drive_.unit, UnitId::Ampere);
    takeUnitText(drive_, sheet_.text(Field::I), UnitId::Ampere);
    voltage_->setText(qtText(sheet_.text(Field::Volt)));
    // In a mode that solves for the time or the current, the value taken here gives way to the
    // plan's answer in replan().
    takeUnitText(time_, sheet_.text(Field::t), UnitId::Second);

    // The total efficiency is written by Calculate alone, and emptied by Clear.
    const std::string& efficiency = sheet_.text(Field::c);
    const bool measured = positiveValue(efficiency).has_value();
    source_ = measured ? Source::Measured : Source::Assumed;
    {
        const QSignalBlocker quiet(bath_);
        bath_->setCurrentIndex(0);
    }
    measuredAt_ = measured ? sheetCalculatedAt_ : std::nullopt;
    measuredDensity_.reset();
    const std::optional<double> amperes = positiveValue(sheet_.text(Field::I));
    const std::optional<double> cm2 = positiveValue(sheet_.text(Field::Area));
    if (measured && amperes && cm2)
        measuredDensity_ = *amperes / (*cm2 / units::cm2PerDm2.value);
    efficiency_->setText(measured ? qtText(efficiency) : u"100"_s);
    takenCalculation_ = sheetCalculatedAt_;
    sheetNote_->clear();
    filling_ = false;
    showEfficiencySource();
    replan();
}

void PlannerWindow::sheetCalculated(QTime at) {
    sheetCalculatedAt_ = at;
    // On first opening this runs before takeFromSheet, which then clears the note. The same time
    // again, once that run was taken, writes nothing.
    if (takenCalculation_ != at)
        sheetNote_->setText(
            tr("The sheet has a newer Calculate (%1).").arg(at.toString(u"HH:mm"_s)));
}

void PlannerWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// An input left once may be told that it is required. A decimal key types '.' in every input, as
// in the main window, so that a number typed or copied means the same in every window.
bool PlannerWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The event sent below passes through this filter again; its text is ".", so the test
        // fails then and the edit gets it. Returning true drops the original key, which would
        // otherwise type its own character as well.
        if (isDecimalKey(*key) && key->text() != QStringLiteral(".")) {
            QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, u"."_s);
            QApplication::sendEvent(edit, &point);
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        const QVariant input = watched->property("planInput");
        // insert().second is true the first time an input is left, so this replan happens once per
        // input, to turn a silent gap into a marked one.
        if (input.isValid() && visited_.insert(Input(input.toInt())).second)
            replan();
    }
    return QWidget::eventFilter(watched, event);
}

void PlannerWindow::fillBaths() {
    if (!bathSource_.baths)
        return;
    // The name, not the row, is kept, as the new list may have the bath at another place. Signals
    // stay blocked throughout, since clearing and refilling would otherwise run bathChosen and
    // change the efficiency's source.
    const QString chosen = bath_->currentIndex() > 0 ? bath_->currentText() : QString();
    const QSignalBlocker quiet(bath_);
    while (bath_->count() > 1)
        bath_->removeItem(1);
    for (const std::string& name : bathSource_.baths())
        bath_->addItem(qtText(name));
    bath_->setCurrentIndex(chosen.isEmpty() ? 0 : std::max(bath_->findText(chosen), 0));
}

void PlannerWindow::bathChosen(int index) {
    if (index > 0) {
        // Kept on the way in from another source, not on a change from one bath to the next: with
        // 95 typed, then one bath chosen and then another, row 0 brings back 95 as typed.
        if (source_ != Source::Bath) {
            sourceBeforeBath_ = source_;
            efficiencyBeforeBath_ = efficiency_->text();
        }
        source_ = Source::Bath;
    } else if (source_ == Source::Bath) {
        source_ = sourceBeforeBath_;
        filling_ = true;
        efficiency_->setText(efficiencyBeforeBath_);
        filling_ = false;
        showEfficiencySource();
    }
    replan();
}

void PlannerWindow::journalChanged() {
    // A bath's curve is fetched anew in each replan, so this is enough to take in a changed
    // journal; the other sources do not read it.
    if (source_ == Source::Bath)
        replan();
}

// The curve's efficiency at the plan's own current density. Where the plan gives the current,
// its density does not depend on the efficiency; where it solves for the current, the density
// and the efficiency are iterated until they agree.
void PlannerWindow::takeFromBath() {
    const std::string name = bath_->currentText().toStdString();
    const journal::BathCurve curve =
        bathSource_.curve ? bathSource_.curve(name) : journal::BathCurve{};
    PlanRequest base = request();
    base.efficiencyMeasuredAt.reset();
    // Evaluates a whole trial plan to learn what density an efficiency would lead to. NaN stands
    // for a plan that cannot be made, and the tests with isfinite below catch it.
    const auto densityFor = [&base](double efficiency) {
        PlanRequest trial = base;
        trial.efficiency = exactText(efficiency);
        const Evaluation evaluation = evaluate(trial);
        return evaluation.plan ? evaluation.plan->amperesPerDm2
                               : std::numeric_limits<double>::quiet_NaN();
    };
    iteration_.reset();
    bathDensity_.reset();
    if (mode() == Mode::CurrentForTarget) {
        iteration_ = journal::consistentEfficiency(curve, densityFor);
        fromBath_ = iteration_->value;
        if (std::isfinite(iteration_->currentDensity))
            bathDensity_ = iteration_->currentDensity;
    } else {
        // 100 merely makes the trial a complete request; any efficiency the plan accepts gives the
        // same density in these modes.
        const double density = densityFor(100);
        if (std::isfinite(density)) {
            bathDensity_ = density;
            fromBath_ = journal::efficiencyAt(curve, density);
        } else {
            fromBath_ = {};
            fromBath_.refusal = tr("The plan's current density is not known yet.").toStdString();
        }
    }
    // With no efficiency from the curve both this text and the field become empty, so the plan
    // cannot go on with the value of an earlier bath.
    bathEfficiencyText_ = fromBath_.efficiency ? exactText(*fromBath_.efficiency) : std::string();
    // This runs inside replan(), which setText would start again through textChanged. Setting
    // false afterwards is right because replan() does not get here with filling_ set.
    filling_ = true;
    efficiency_->setText(fromBath_.efficiency ? figure(*fromBath_.efficiency) : QString());
    filling_ = false;
}

QString PlannerWindow::bathNote() const {
    const QString bath = bath_->currentText();
    const UnitId unit = defaultUnit(Dimension::CurrentDensity, system_);
    const QString at =
        bathDensity_ ? tr(" at %1 %2").arg(figure(fromBase(*bathDensity_, unit)), symbolOf(unit))
                     : QString();
    if (!fromBath_.efficiency)
        return tr("Not from the bath %1%2: %3").arg(bath, at, qtText(fromBath_.refusal));
    QStringList runs;
    for (const journal::CurvePoint& point : fromBath_.basis) {
        // In an ISO date and time the first 16 characters reach to the minutes; the T between date
        // and time becomes a space.
        QString run = qtText(point.date).left(16).replace(u'T', u' ');
        if (!point.sample.empty())
            run += u" ("_s + qtText(point.sample) + u')';
        runs << run;
    }
    QString text = tr("From the bath %1%2, on the curve through its runs of %3.")
                       .arg(bath, at, runs.join(u", "_s));
    if (iteration_)
        text += u' ' + (iteration_->converged
                            ? tr("The current is what the plan solves for: the density and the "
                                 "efficiency were iterated until they agree (steps: %1).")
                                  .arg(iteration_->iterations)
                            : tr("The current is what the plan solves for, and the density and "
                                 "the efficiency did not come to agree."));
    return text;
}

} // namespace ionvale
