/*
 * Shows the journal's runs under a filter, with the figures and charts of the chosen bath, and
 * carries out the commands on them. Edits in the filter call requery, which builds a query from
 * the boxes, has the model load it, and redraws the bath's panel and the buttons. A change of the
 * journal arrives through the session's changed signal and calls refresh, which opens the session
 * where needed and refills the bath box before it queries. Edits to the journal go through change,
 * which turns a journal error into a message. Removed runs wait on a stack for undo until the
 * window hides or another journal is chosen.
 */
#include "window/journal/journal_window.h"

#include "plan/figures.h"
#include "records/run_file.h"
#include "window/journal/journal_chart_view.h"
#include "window/journal/journal_session.h"
#include "window/journal/journal_table_model.h"
#include "window/main/main_window.h"
#include "window/qt_text.h"
#include "window/records/file_dialog_history.h"
#include "window/records/open_run.h"
#include "window/window_role.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace ionvale {

using namespace Qt::StringLiterals;

namespace {

// The earliest date a filter offers stands for "any date": a date box has no empty state.
const QDate anyDate(2000, 1, 1);

// The count of runs in words. (Plural forms beyond English come with the translations.)
QString runsText(std::int64_t runs) {
    return runs == 1 ? JournalWindow::tr("1 run") : JournalWindow::tr("%1 runs").arg(runs);
}

QString figure(double value) {
    return qtText(plan::figureText(value));
}

std::filesystem::path pathOf(const QString& file) {
    return std::filesystem::path(file.toStdU16String());
}

// Samples of the curve across its measured range, for drawing it.
std::vector<QPointF> curveSamples(const journal::BathCurve& curve) {
    std::vector<QPointF> samples;
    // The test is written as "not greater" so that a bound that is not a number gives no samples
    // either, just as a range of a single density does.
    if (curve.form == journal::CurveForm::None || !(curve.highestDensity > curve.lowestDensity))
        return samples;
    // 64 steps give 65 samples, both ends included. From 1 to 5 A/dm², step 16 lies at 1 + 4 × 16
    // / 64 = 2. The last step takes the upper bound itself, because the computed sum could round
    // to a value beside it.
    constexpr int steps = 64;
    for (int step = 0; step <= steps; ++step) {
        const double density =
            step == steps
                ? curve.highestDensity
                : curve.lowestDensity + (curve.highestDensity - curve.lowestDensity) * step / steps;
        if (const std::optional<double> efficiency = curve.at(density))
            samples.emplace_back(density, *efficiency);
    }
    return samples;
}

// A file of the plater's to import, read whole; none, with the reason, for what is not a regular
// file (a FIFO would wait for a writer) or is too large to be a table a person keeps.
constexpr qint64 maxImportBytes = qint64(64) << 20;

std::optional<QByteArray> readImport(const QString& path, QString& problem) {
    const QString name = QFileInfo(path).fileName();
    // The kind of file is asked for before the file is opened, since opening a FIFO would already
    // wait. status follows links, and with an error code it throws nothing: a missing file simply
    // counts as not regular.
    std::error_code error;
    const auto status = std::filesystem::status(pathOf(path), error);
    if (!std::filesystem::is_regular_file(status)) {
        problem = JournalWindow::tr("%1 was not imported: it is not a regular file.").arg(name);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = JournalWindow::tr("%1 cannot be read: %2").arg(name, file.errorString());
        return std::nullopt;
    }
    // The limit is 64 × 1048576 = 67108864 bytes, and a file of exactly that size is still taken.
    // The shift back by 20 gives the 64 of the message.
    if (file.size() > maxImportBytes) {
        problem = JournalWindow::tr("%1 was not imported: it is larger than %2 MB.")
                      .arg(name)
                      .arg(maxImportBytes >> 20);
        return std::nullopt;
    }
    return file.read(maxImportBytes + 1);
}

// A file dialog of the window's own that does not block; `then` runs with the chosen files.
void askForFiles(QWidget& window, const QString& title, QFileDialog::AcceptMode mode,
                 QFileDialog::FileMode fileMode, const QStringList& filters, const QString& suffix,
                 std::function<void(const QStringList&)> then) {
    // The function returns once the dialog is open, and the choice arrives later from the event
    // loop. So `then` must hold no local of its caller by reference and must ask the session for
    // the journal afresh, as it may have been switched in the meantime.
    auto* dialog = new QFileDialog(&window);
    keepNoDialogHistory(*dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(u"journalFileDialog"_s);
    dialog->setWindowTitle(title);
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can name a folder that does not exist; the home folder is used then.
    dialog->setDirectory(QFileInfo(documents).isDir() ? documents : QDir::homePath());
    dialog->setAcceptMode(mode);
    dialog->setFileMode(fileMode);
    dialog->setNameFilters(filters + QStringList{JournalWindow::tr("All files (*)")});
    dialog->setDefaultSuffix(suffix);
    // The window is the connection's context, so that the callback goes when the window does.
    // `then` gets a copy of the file names and does not need the dialog, which deletes itself once
    // closed.
    QObject::connect(dialog, &QFileDialog::accepted, &window, [dialog, then = std::move(then)] {
        const QStringList files = dialog->selectedFiles();
        if (!files.isEmpty())
            then(files);
    });
    dialog->open();
}

} // namespace

// Qt::Window gives the journal a frame of its own although it is a child of the main window. Being
// a child, it is deleted with the main window, and journalWindowOf can find it there.
JournalWindow::JournalWindow(MainWindow& main, JournalSession& session)
    : QWidget(&main, Qt::Window), main_(main), session_(session),
      model_(new JournalTableModel(this)) {
    setObjectName(u"journal"_s);
    setWindowTitle(tr("Journal"));
    setAccessibleName(windowTitle());
    installWindowRoles();

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    fileNote_ = new QLabel;
    fileNote_->setObjectName(u"journalFile"_s);
    fileNote_->setAccessibleName(tr("Journal file"));
    fileNote_->setWordWrap(true);
    fileNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(fileNote_, 1);
    choose_ = button("chooseJournal", tr("C&hoose journal…"), &JournalWindow::chooseJournal);
    backUp_ = button("backUpJournal", tr("&Back up journal…"), &JournalWindow::backUp);
    top->addWidget(choose_);
    top->addWidget(backUp_);
    layout->addLayout(top);
    layout->addWidget(buildFilter());

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    auto* runs = new QWidget;
    auto* runsLayout = new QVBoxLayout(runs);
    runsLayout->setContentsMargins(0, 0, 0, 0);
    table_ = new QTableView;
    table_->setObjectName(u"journalRuns"_s);
    table_->setAccessibleName(tr("Kept runs"));
    // The view makes its selection model here. The connection to selectionChanged further down
    // needs it, and setting another model later would leave that connection on the old one.
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A double-click is not among the triggers, because it opens the run. The note is edited with
    // the platform's edit key or a click on a cell already selected.
    table_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    table_->setSortingEnabled(true);
    // This reaches the model's sort while it has no journal yet, so it only records the order. The
    // rows come with the refresh at the end, and query() carries the order on from there.
    table_->sortByColumn(int(journal::Column::Date), Qt::AscendingOrder);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->verticalHeader()->hide();
    // Delete removes the chosen runs and Enter opens one, as in a file manager's list.
    const auto tableKey = [this](const QKeySequence& key, void (JournalWindow::*run)()) {
        auto* action = new QAction(table_);
        action->setShortcut(key);
        // The keys work only while the table itself has the focus. In a filter box or in the
        // editor of a note, Delete and Enter keep their usual meaning.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, run);
        table_->addAction(action);
    };
    tableKey(QKeySequence::Delete, &JournalWindow::removeSelectedRuns);
    // Qt tells the main Enter key from the one on the number pad, so each needs an action.
    tableKey(QKeySequence(Qt::Key_Return), &JournalWindow::openSelectedRun);
    tableKey(QKeySequence(Qt::Key_Enter), &JournalWindow::openSelectedRun);
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // The run opened is the selected one; the index only serves to leave out the note, whose
        // cells are for editing.
        if (index.column() != int(journal::Column::Note))
            openSelectedRun();
    });
    runsLayout->addWidget(table_);
    auto* actions = new QHBoxLayout;
    count_ = new QLabel;
    count_->setObjectName(u"journalCount"_s);
    count_->setAccessibleName(tr("Runs shown"));
    actions->addWidget(count_, 1);
    open_ =
        button("openJournalRun", tr("&Open in the calculator"), &JournalWindow::openSelectedRun);
    remove_ = button("removeJournalRun", tr("&Remove"), &JournalWindow::removeSelectedRuns);
    undo_ = button("undoRemove", tr("&Undo remove"), &JournalWindow::undoRemove);
    export_ = button("exportJournal", tr("E&xport CSV…"), &JournalWindow::exportCsv);
    import_ = button("importJournal", tr("&Import…"), &JournalWindow::importFiles);
    for (QPushButton* each : {open_, remove_, undo_, export_, import_})
        actions->addWidget(each);
    // The journal's CSV transfer is not built yet: an export would write an empty file and an
    // import keep nothing, both as if they had worked. The two commands wait for it, hidden.
    export_->hide();
    import_->hide();
    runsLayout->addLayout(actions);
    splitter->addWidget(runs);
    splitter->addWidget(buildBath());
    layout->addWidget(splitter, 1);

    // These connections come after the first sort and after the buttons are made: showState writes
    // to the labels and buttons, and a model reset any earlier would find them missing.
    connect(model_, &JournalTableModel::failed, this, &JournalWindow::tell);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { showState(); });
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { showState(); });
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { showState(); });
    // The main window adds its runs through the same session, so a run kept there appears here at
    // once.
    connect(&session_, &JournalSession::changed, this, &JournalWindow::refresh);
    refresh();
    // Each column as wide as its header and the first page's texts, so that a date keeps to one
    // line; later pages keep those widths.
    table_->resizeColumnsToContents();
}

QPushButton* JournalWindow::button(const char* objectName, const QString& text,
                                   void (JournalWindow::*run)()) {
    auto* made = new QPushButton(text);
    made->setObjectName(QString::fromLatin1(objectName));
    // The mark of the shortcut letter and the dots would only disturb a screen reader: "C&hoose
    // journal…" gets the name "Choose journal". The characters are taken from a copy, and the
    // button keeps its text.
    made->setAccessibleName(QString(text).remove(u'&').remove(u'…'));
    made->setAutoDefault(false);
    connect(made, &QPushButton::clicked, this, run);
    return made;
}

QWidget* JournalWindow::buildFilter() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    bath_ = new QComboBox;
    bath_->setObjectName(u"filterBath"_s);
    bath_->setAccessibleName(tr("Bath"));
    bath_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const auto dateBox = [](const char* name, const QString& accessible) {
        auto* edit = new QDateEdit;
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAccessibleName(accessible);
        edit->setDisplayFormat(u"yyyy-MM-dd"_s);
        edit->setCalendarPopup(true);
        // A date box shows its special text in place of its minimum date. It thus reads "any"
        // while it holds 2000-01-01, which since() and query() take as no bound. The minimum and
        // that test must stay the same date.
        edit->setMinimumDate(anyDate);
        edit->setSpecialValueText(tr("any"));
        edit->setDate(anyDate);
        return edit;
    };
    from_ = dateBox("filterFrom", tr("Since"));
    to_ = dateBox("filterTo", tr("Until"));
    text_ = new QLineEdit;
    text_->setObjectName(u"filterText"_s);
    text_->setAccessibleName(tr("Text to find"));
    text_->setPlaceholderText(tr("Sample, operator, note, element…"));
    text_->setClearButtonEnabled(true);
    const auto label = [row](const QString& text, QWidget* buddy) {
        auto* caption = new QLabel(text);
        // The buddy is where the caption's shortcut letter leads: the one in "B&ath:" moves the
        // focus to the bath box.
        caption->setBuddy(buddy);
        row->addWidget(caption);
        row->addWidget(buddy);
    };
    label(tr("B&ath:"), bath_);
    label(tr("&Since:"), from_);
    label(tr("U&ntil:"), to_);
    label(tr("&Find:"), text_);
    row->setStretchFactor(text_, 1);
    // Connected once the boxes hold their starting values, so that setting those runs no query.
    // From then on each change queries at once, in the text box with every character typed.
    connect(bath_, &QComboBox::currentIndexChanged, this, &JournalWindow::requery);
    connect(from_, &QDateEdit::dateChanged, this, &JournalWindow::requery);
    connect(to_, &QDateEdit::dateChanged, this, &JournalWindow::requery);
    connect(text_, &QLineEdit::textChanged, this, &JournalWindow::requery);
    return box;
}

QWidget* JournalWindow::buildBath() {
    auto* box = new QGroupBox(tr("The bath"));
    box->setObjectName(u"bathBox"_s);
    auto* layout = new QVBoxLayout(box);
    summary_ = new QLabel;
    summary_->setObjectName(u"bathSummary"_s);
    summary_->setAccessibleName(tr("What the bath tells"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(summary_);
    auto* thresholdRow = new QHBoxLayout;
    threshold_ = new QLineEdit;
    threshold_->setObjectName(u"bathThreshold"_s);
    threshold_->setAccessibleName(tr("Replenish at, in A·h"));
    threshold_->setPlaceholderText(tr("none"));
    threshold_->setMaximumWidth(threshold_->fontMetrics().horizontalAdvance(u"0"_s) * 12);
    auto* caption = new QLabel(tr("&Replenish at (A·h):"));
    caption->setBuddy(threshold_);
    thresholdRow->addWidget(caption);
    thresholdRow->addWidget(threshold_);
    thresholdNote_ = new QLabel;
    thresholdNote_->setObjectName(u"bathThresholdNote"_s);
    thresholdNote_->setAccessibleName(tr("Threshold"));
    thresholdNote_->setWordWrap(true);
    QFont bold = thresholdNote_->font();
    bold.setBold(true);
    thresholdNote_->setFont(bold);
    thresholdRow->addWidget(thresholdNote_, 1);
    layout->addLayout(thresholdRow);
    // The signal comes with Enter and also when the focus leaves the field, edited or not;
    // thresholdEdited tells the two apart by the field's modified flag.
    connect(threshold_, &QLineEdit::editingFinished, this, &JournalWindow::thresholdEdited);

    auto* charts = new QHBoxLayout;
    overTime_ = new JournalChartView("efficiencyOverTime", tr("Efficiency over time"));
    againstDensity_ =
        new JournalChartView("efficiencyAgainstDensity", tr("Efficiency against current density"));
    charts->addWidget(overTime_);
    charts->addWidget(againstDensity_);
    layout->addLayout(charts, 1);
    curveNote_ = new QLabel;
    curveNote_->setObjectName(u"bathCurve"_s);
    curveNote_->setAccessibleName(tr("The bath's curve"));
    curveNote_->setWordWrap(true);
    layout->addWidget(curveNote_);
    return box;
}

// Starts from the model's query, so that the order chosen in the table's header stays. The filter
// is rebuilt from empty, so that a box set back to "any" or to all baths leaves no old condition
// behind.
journal::RunQuery JournalWindow::query() const {
    journal::RunQuery query = model_->query();
    query.filter = {};
    if (const QString bath = chosenBath(); !bath.isEmpty())
        query.filter.bath = bath.toStdString();
    query.filter.from = since().toStdString();
    if (to_->date() != anyDate)
        query.filter.to = to_->date().toString(Qt::ISODate).toStdString();
    query.filter.text = text_->text().toStdString();
    return query;
}

// Goes by position and not by text: entry 0 is the one for all baths, whatever its translation,
// and -1 means an empty box. Both give an empty name.
QString JournalWindow::chosenBath() const {
    return bath_->currentIndex() > 0 ? bath_->currentText() : QString();
}

// Empty for no lower bound, otherwise a date such as 2026-12-03. The table's filter, the bath's
// summary and its curve all take their start from here.
QString JournalWindow::since() const {
    return from_->date() != anyDate ? from_->date().toString(Qt::ISODate) : QString();
}

// The order matters: the session has to be open before showBaths can list its baths, and the box
// has to be filled before requery reads the choice. Opening emits no changed signal, so a refresh
// does not set off another.
void JournalWindow::refresh() {
    session_.open(false);
    showBaths();
    requery();
}

void JournalWindow::requery() {
    if (!bath_ || !text_ || !to_)
        return; // still being built
    // The model is given the session's journal each time, so that after a switch it no longer
    // holds the pointer to the closed one.
    model_->show(session_.journal(), query());
    showBath();
    showState();
}

// The bath box lists every bath of the journal and keeps the one chosen while it is there.
void JournalWindow::showBaths() {
    const QString chosen = chosenBath();
    // Clearing and refilling would report a new choice on the way and query with a half-filled
    // box. The signals are held back, and refresh runs a single requery once the list is complete.
    const QSignalBlocker quiet(bath_);
    bath_->clear();
    bath_->addItem(tr("All baths"));
    if (journal::Journal* journal = session_.journal())
        for (const std::string& name : journal->baths())
            bath_->addItem(qtText(name));
    // findText gives -1 for a bath that is no longer in the journal; the next line turns it into
    // 0, the entry for all baths.
    const int again = chosen.isEmpty() ? 0 : bath_->findText(chosen, Qt::MatchExactly);
    bath_->setCurrentIndex(std::max(again, 0));
}

void JournalWindow::showBath() {
    journal::Journal* journal = session_.journal();
    const QString bath = chosenBath();
    // A threshold belongs to one bath, so the field takes input only with a bath chosen and a
    // journal that can be written.
    threshold_->setEnabled(journal && !journal->readOnly() && !bath.isEmpty());
    if (!journal || bath.isEmpty()) {
        summary_->setText(journal ? tr("Choose a bath to see what it tells.") : QString());
        threshold_->clear();
        thresholdNote_->clear();
        curveNote_->clear();
        overTime_->showRuns(std::nullopt, {});
        againstDensity_->showRuns(std::nullopt, {});
        return;
    }
    const std::string name = bath.toStdString();
    const std::string from = since().toStdString();
    // The summary and the curve go by the bath and the "since" date alone. The "until" date and
    // the text to find narrow the table but not these figures, so the count here can differ from
    // the one under the table.
    const journal::BathSummary summary = journal->summary(name, from);
    QStringList parts;
    parts << (from.empty() ? runsText(summary.runs)
                           : tr("%1 since %2").arg(runsText(summary.runs), since()));
    parts << tr("%1 A·h").arg(figure(summary.ampHours));
    parts << tr("%1 cm² plated").arg(figure(summary.areaCm2));
    for (const journal::ElementMetal& metal : summary.metal)
        parts << tr("%1 %2 g").arg(qtText(metal.element), figure(metal.grams));
    summary_->setText(parts.join(u" · "_s));
    // A field with the focus is left alone, so that a redraw does not wipe out a number being
    // typed. setText also clears the modified flag, so that a value put in here is not taken for
    // an edit and stored again.
    if (!threshold_->hasFocus())
        threshold_->setText(summary.threshold ? figure(*summary.threshold) : QString());
    thresholdNote_->setText(qtText(summary.thresholdNote));

    const journal::BathCurve curve = journal->curve(name, from);
    JournalChartView::Content overTime{{}, {}, {}, tr("Efficiency (%)")};
    JournalChartView::Content againstDensity{
        {}, curveSamples(curve), tr("Current density (A/dm²)"), tr("Efficiency (%)")};
    // Two passes, because the earliest date has to be known before any distance from it can be
    // measured, and the points are not assumed to come in order of date. An unreadable date takes
    // no part in the search.
    QDateTime first;
    for (const journal::CurvePoint& point : curve.points) {
        const QDateTime at = QDateTime::fromString(qtText(point.date), Qt::ISODate);
        if (at.isValid() && (!first.isValid() || at < first))
            first = at;
    }
    for (const journal::CurvePoint& point : curve.points) {
        const QDateTime at = QDateTime::fromString(qtText(point.date), Qt::ISODate);
        // Seconds over 86400 give days with their fraction: with the first run at 14:00 on 3
        // December, one at 02:00 on 5 December is 129600 seconds later and lies at 1.5. A run
        // whose date cannot be read has no place on this chart, but still gives a point against
        // current density.
        if (at.isValid())
            overTime.points.emplace_back(double(first.secsTo(at)) / 86400.0, point.efficiency);
        againstDensity.points.emplace_back(point.currentDensity, point.efficiency);
    }
    overTime.xTitle =
        first.isValid() ? tr("Days since %1").arg(first.date().toString(Qt::ISODate)) : tr("Days");
    const QString runs = runsText(std::int64_t(curve.points.size()));
    overTime_->showRuns(overTime,
                        tr("Total current efficiency of %1 of %2 over time").arg(runs, bath));
    // The reason stands alone where there is no curve; with one, its spread and measured range
    // follow. The same text goes to the note and into the chart's description, so that a screen
    // reader hears what the note shows.
    QString curveText = qtText(curve.reason);
    if (curve.form != journal::CurveForm::None)
        curveText += u' ' + tr("Residual spread: %1 % points; measured from %2 to %3 A/dm².")
                                .arg(figure(curve.residualSpread), figure(curve.lowestDensity),
                                     figure(curve.highestDensity));
    curveNote_->setText(curveText);
    againstDensity_->showRuns(againstDensity,
                              tr("Total current efficiency of %1 of %2 against current density. "
                                 "%3")
                                  .arg(runs, bath, curveText));
}

// The file, its state, the count, and which commands the state allows.
void JournalWindow::showState() {
    journal::Journal* journal = session_.journal();
    QString file = QDir::toNativeSeparators(session_.file());
    QString text;
    // Three cases are told apart: the journal is open; it is not, although its file exists or the
    // session has something to report; or there is no file yet, which is the usual state before
    // the first run is kept and no error.
    if (journal)
        text = tr("Journal: %1").arg(file);
    else if (session_.exists() || !session_.notice().isEmpty())
        text = tr("Journal: %1 — not open").arg(file);
    else
        text = tr("Journal: %1 (no run kept yet)").arg(file);
    if (!session_.notice().isEmpty())
        text += u'\n' + session_.notice();
    fileNote_->setText(text);
    const bool writable = journal && !journal->readOnly();
    const bool chosen = !selectedIds().empty();
    count_->setText(runsText(model_->total()));
    // Opening a run only reads, so a read-only journal allows it. Removing and undoing also need a
    // journal that can be written.
    open_->setEnabled(chosen);
    remove_->setEnabled(writable && chosen);
    undo_->setEnabled(writable && !removed_.empty());
    export_->setEnabled(journal && model_->total() > 0);
    // An import may be what makes the journal, so it is also allowed with none open, as long as
    // the session has no notice to give.
    import_->setEnabled(writable || (!journal && session_.notice().isEmpty()));
    backUp_->setEnabled(journal != nullptr);
}

std::vector<std::int64_t> JournalWindow::selectedIds() const {
    std::vector<std::int64_t> ids;
    if (!table_ || !table_->selectionModel())
        return ids;
    // selectedRows gives one index for each selected row, so a run is listed once and not once for
    // each of its columns. An id of 0 is idAt's answer for a row it does not hold.
    for (const QModelIndex& row : table_->selectionModel()->selectedRows())
        if (const std::int64_t id = model_->idAt(row.row()))
            ids.push_back(id);
    return ids;
}

void JournalWindow::tell(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    box.setObjectName(u"journalMessage"_s);
    box.exec();
}

// Returns false both without a journal, silently, and after a journal error, which it tells. The
// refresh then shows what the journal really holds, since the action may have got part of the way.
// Success is not announced: a caller that changed runs calls tellChanged itself.
bool JournalWindow::change(const std::function<void(journal::Journal&)>& action) {
    journal::Journal* journal = session_.journal();
    if (!journal)
        return false;
    try {
        action(*journal);
    } catch (const journal::JournalError& error) {
        tell(tr("The journal was not changed: %1").arg(qtText(error.what())));
        refresh();
        return false;
    }
    return true;
}

// Through the run file's text and its replay, so that an opened run passes the same checks and
// reports the same differences as a run file.
void JournalWindow::openSelectedRun() {
    const std::vector<std::int64_t> ids = selectedIds();
    journal::Journal* journal = session_.journal();
    // mayReplaceTheRun stands last, so that it is called only when there is a run to open. With
    // several runs selected, the first of the selection is the one opened.
    if (ids.empty() || !journal || !mayReplaceTheRun(main_))
        return;
    // The run is read from the journal by its id, as the table holds only texts for display. The
    // table can also be older than the journal; a run not found there has the list read again.
    const std::optional<journal::StoredRun> stored = journal->find(ids.front());
    if (!stored) {
        tell(tr("The run is no longer in the journal."));
        refresh();
        return;
    }
    const std::string text = records::runFileText(stored->run, {});
    openRunText(main_, text, tr("The journal's run"));
    main_.raise();
    main_.activateWindow();
}

void JournalWindow::removeSelectedRuns() {
    const std::vector<std::int64_t> ids = selectedIds();
    if (ids.empty())
        return;
    // Each run goes onto the undo stack as soon as it is removed, so that those already gone can
    // be brought back even when a later one fails. A run the journal no longer has gives nothing
    // to keep.
    change([this, &ids](journal::Journal& journal) {
        for (std::int64_t id : ids)
            if (std::optional<journal::StoredRun> gone = journal.remove(id))
                removed_.push_back(std::move(*gone));
    });
    // Told after a failure as well, since some of the runs may have been removed before it.
    session_.tellChanged();
}

void JournalWindow::undoRemove() {
    if (removed_.empty())
        return;
    // The run removed last comes back first, one at each call: three runs removed together take
    // three undos. It leaves the stack only once the journal has restored it, so that a failed
    // undo can be tried again.
    const journal::StoredRun back = removed_.back();
    if (change([&back](journal::Journal& journal) { journal.restore(back); }))
        removed_.pop_back();
    session_.tellChanged();
}

void JournalWindow::thresholdEdited() {
    const QString bath = chosenBath();
    // Without the modified flag, merely passing through the field would write its number to the
    // journal again.
    if (bath.isEmpty() || !threshold_->isModified())
        return;
    // Cleared at once, so that leaving the field after Enter does not handle the same text a
    // second time.
    threshold_->setModified(false);
    const QString typed = threshold_->text().trimmed();
    std::optional<double> ampHours;
    if (!typed.isEmpty()) {
        bool ok = false;
        const double value = QLocale::c().toDouble(typed, &ok);
        if (!ok || !std::isfinite(value) || value <= 0) {
            thresholdNote_->setText(tr("The threshold is a number of A·h above 0, with '.' as the "
                                       "decimal point."));
            return;
        }
        ampHours = value;
    }
    change([&](journal::Journal& journal) { journal.setThreshold(bath.toStdString(), ampHours); });
    // The runs are as before, so only the bath's panel is drawn again, with the note that goes
    // with the new threshold.
    showBath();
}

void JournalWindow::exportCsv() {
    askForFiles(*this, tr("Export CSV"), QFileDialog::AcceptSave, QFileDialog::AnyFile,
                {tr("Batch tables (*.csv)")}, u"csv"_s, [this](const QStringList& files) {
                    journal::Journal* journal = session_.journal();
                    if (!journal)
                        return;
                    std::ostringstream text;
                    journal->exportCsv(query(), text);
                    const std::string bytes = text.str();
                    // QSaveFile writes to a temporary file, which takes the chosen name only at
                    // commit. After a failed write, a file that was already there is still whole.
                    QSaveFile file(files.front());
                    if (!file.open(QIODevice::WriteOnly) ||
                        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) ||
                        !file.commit())
                        tell(tr("The journal was not exported: %1").arg(file.errorString()));
                });
}

void JournalWindow::importFiles() {
    askForFiles(*this, tr("Import into the journal"), QFileDialog::AcceptOpen,
                QFileDialog::ExistingFiles,
                {tr("Run files and batch tables (*.ionvale *.csv *.tsv *.txt)")}, {},
                [this](const QStringList& files) {
                    QString bath = chosenBath();
                    // The bath is settled before the journal is opened for writing, so that a
                    // plater who cancels leaves no new file behind. The list starts at row 1 to
                    // skip the entry for all baths, and it is editable, so a new bath can be
                    // typed.
                    if (bath.isEmpty()) {
                        QStringList baths;
                        for (int row = 1; row < bath_->count(); ++row)
                            baths << bath_->itemText(row);
                        bool ok = false;
                        bath = QInputDialog::getItem(this, tr("Import into the journal"),
                                                     tr("Bath of the runs that name none:"), baths,
                                                     0, true, &ok)
                                   .trimmed();
                        if (!ok || bath.isEmpty())
                            return;
                    }
                    if (!session_.open(true)) {
                        tell(session_.notice());
                        return;
                    }
                    std::size_t added = 0;
                    QStringList messages;
                    for (const QString& path : files) {
                        QString problem;
                        const std::optional<QByteArray> bytes = readImport(path, problem);
                        // A file that cannot be read adds its reason to the report, and the ones
                        // after it are still tried.
                        if (!bytes) {
                            messages << problem;
                            continue;
                        }
                        const std::string text = bytes->toStdString();
                        const std::string name = bath.toStdString();
                        // A journal error ends the import of this file alone: change tells it, and
                        // the loop goes on. The count grows only after an import has returned.
                        change([&](journal::Journal& journal) {
                            const journal::Journal::ImportOutcome outcome =
                                path.endsWith(u".ionvale"_s, Qt::CaseInsensitive)
                                    ? journal.importRunFile(text, name)
                                    : journal.importBatch(text, name);
                            added += outcome.added;
                            for (const std::string& message : outcome.messages)
                                messages << QFileInfo(path).fileName() + u": "_s + qtText(message);
                        });
                    }
                    // Told once after the last file, so that the window does not query anew for
                    // each of them.
                    session_.tellChanged();
                    QString report = tr("%1 added to %2.").arg(runsText(std::int64_t(added)), bath);
                    if (!messages.isEmpty())
                        report += u"\n\n"_s + messages.join(u'\n');
                    tell(report);
                });
}

void JournalWindow::backUp() {
    askForFiles(*this, tr("Back up journal"), QFileDialog::AcceptSave, QFileDialog::AnyFile,
                {tr("Journals (*.sqlite)")}, u"sqlite"_s, [this](const QStringList& files) {
                    journal::Journal* journal = session_.journal();
                    if (!journal)
                        return;
                    // The canonical path resolves links and dots, so that the journal is
                    // recognised under another spelling of its name. A backup file that does not
                    // exist yet gives an empty path, which cannot match that of an existing
                    // journal.
                    if (QFileInfo(files.front()).canonicalFilePath() ==
                        QFileInfo(session_.file()).canonicalFilePath()) {
                        tell(tr("A backup goes to another file than the journal itself."));
                        return;
                    }
                    try {
                        // Not run through change: a backup leaves the journal as it is, so a
                        // failure has its own wording and needs no refresh.
                        journal->backup(pathOf(files.front()));
                    } catch (const journal::JournalError& error) {
                        tell(tr("The journal was not backed up: %1").arg(qtText(error.what())));
                    }
                });
}

void JournalWindow::chooseJournal() {
    // AnyFile also accepts a name that does not exist yet, and switchTo then makes a new journal
    // there.
    askForFiles(*this, tr("Choose journal"), QFileDialog::AcceptOpen, QFileDialog::AnyFile,
                {tr("Journals (*.sqlite)")}, u"sqlite"_s, [this](const QStringList& files) {
                    removed_.clear(); // what was removed from the other journal stays removed
                    // The old journal is closed whether or not the new one opens. By the time the
                    // notice is told, the changed signal has already had the window show the new
                    // state.
                    if (!session_.switchTo(files.front()))
                        tell(session_.notice());
                });
}

void JournalWindow::keyPressEvent(QKeyEvent* event) {
    // A plain widget has no Escape of its own, unlike a dialog. Closing only hides the window, and
    // openJournal shows the same one again.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Keys arrive here only when the widget with the focus leaves them, so undo in a text box
    // takes back typing and not a removal. While the button is off, the key is passed on.
    if (event->matches(QKeySequence::Undo) && undo_->isEnabled()) {
        undoRemove();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Undo lasts while the window is open: once it closes, what was removed stays removed.
void JournalWindow::hideEvent(QHideEvent* event) {
    removed_.clear();
    // The same window is shown again later, so its undo button has to go off together with the
    // emptied stack.
    showState();
    QWidget::hideEvent(event);
}

} // namespace ionvale
