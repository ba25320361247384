/*
 * Feeds a table view from one journal query, page by page. New contents come in through show,
 * which resets the model, counts the matches and loads the first page; refresh and sort both go
 * through it, and fetchMore appends later pages until the rows held reach the count. A constant
 * table ties each column number to its title, its text and its alignment, so that data and
 * headerData need no case per column. The journal is borrowed, so show has to be called again once
 * the session has opened another one.
 */
#include "window/journal/journal_table_model.h"

#include "window/qt_text.h"

#include <QtGlobal>

#include <array>

namespace ionvale {

namespace {

using journal::Column;

struct ColumnRow {
    Column column;
    const char* title; // with the unit its figures are in
    // The member of a row that holds this column's text. Figures too are shown as the text the
    // journal gives, with no formatting here.
    std::string journal::RunRow::*text;
    bool figure; // figures line up on the right
};

// One row per column of the table, in the order the journal numbers them.
const std::array<ColumnRow, journal::columnCount> columns{{
    {Column::Date, QT_TRANSLATE_NOOP("ionvale::JournalTableModel", "Date"), &journal::RunRow::date,
     false},
    {Column::Bath, QT_TRANSLATE_NOOP("ionvale::JournalTableModel", "Bath"), &journal::RunRow::bath,
     false},
    {Column::Sample, QT_TRANSLATE_NOOP("ionvale::JournalTableModel", "Sample"),
     &journal::RunRow::sample, false},
    {Column::Elements, QT_TRANSLATE_NOOP("ionvale::JournalTableModel", "Elements"),
     &journal::RunRow::elements, false},
    {Column::Efficiency, QT_TRANSLATE_NOOP("ionvale::JournalTableModel", "Efficiency (%)"),
     &journal::RunRow::efficiency, true},
    {Column::CurrentDensity,
     QT_TRANSLATE_NOOP("ionvale::JournalTableModel", "Current density (A/dm²)"),
     &journal::RunRow::currentDensity, true},
    {Column::Thickness, QT_TRANSLATE_NOOP("ionvale::JournalTableModel", "Thickness (µm)"),
     &journal::RunRow::thickness, true},
    {Column::Weight, QT_TRANSLATE_NOOP("ionvale::JournalTableModel", "Weight (g)"),
     &journal::RunRow::weight, true},
    {Column::Charge, QT_TRANSLATE_NOOP("ionvale::JournalTableModel", "Charge (A·h)"),
     &journal::RunRow::charge, true},
    {Column::Note, QT_TRANSLATE_NOOP("ionvale::JournalTableModel", "Note"), &journal::RunRow::note,
     false},
}};

// True when entry i describes the column numbered i. flags compares the view's column with
// Column::Note and the window sorts by Column::Date, so an entry out of place would make the wrong
// column editable or sorted.
constexpr bool columnsInOrder() {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (static_cast<std::size_t>(columns[i].column) != i)
            return false;
    return true;
}

} // namespace

// Works by position, without parsing: a T at index 10 becomes a space, and a text of 19 characters
// with a colon at index 16 is cut to 16. A date alone, ten characters long, meets neither test and
// comes back as stored.
QString shownDate(const std::string& stored) {
    QString text = qtText(stored);
    if (text.size() > 10 && text[10] == u'T')
        text[10] = u' ';
    // Seconds are kept, not shown: the dialog sets a run's time to the minute.
    if (text.size() == 19 && text[16] == u':')
        text.truncate(16);
    return text;
}

JournalTableModel::JournalTableModel(QObject* parent) : QAbstractTableModel(parent) {
    static_assert(columns.size() == journal::columnCount);
    Q_ASSERT(columnsInOrder());
}

void JournalTableModel::show(journal::Journal* journal, const journal::RunQuery& query) {
    // Query, count and rows change together inside the reset, so that the view drops its old
    // indexes and selection before it reads the new rows.
    beginResetModel();
    journal_ = journal;
    query_ = query;
    rows_.clear();
    total_ = journal_ ? journal_->count(query_) : 0;
    // The first page at once: a view asks for more only as it scrolls.
    if (journal_ && total_ > 0)
        rows_ = journal_->rows(query_, 0, pageRows);
    endResetModel();
}

// 0 stands for a row that is not held; the window's selection leaves it out.
std::int64_t JournalTableModel::idAt(int row) const {
    return row >= 0 && std::size_t(row) < rows_.size() ? rows_[std::size_t(row)].id : 0;
}

// A valid parent is a cell, and cells have no children. Only the rows fetched so far count here;
// total() gives the rest as well.
int JournalTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int JournalTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns.size());
}

QVariant JournalTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || std::size_t(index.row()) >= rows_.size())
        return {};
    const ColumnRow& column = columns[std::size_t(index.column())];
    const journal::RunRow& row = rows_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole: {
        const std::string& text = row.*column.text;
        return column.column == Column::Date ? shownDate(text) : qtText(text);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.figure ? Qt::AlignRight | Qt::AlignVCenter
                                                 : Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant JournalTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || std::size_t(section) >= columns.size() ||
        role != Qt::DisplayRole)
        return {};
    return tr(columns[std::size_t(section)].title);
}

Qt::ItemFlags JournalTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == int(Column::Note) && journal_ && !journal_->readOnly())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool JournalTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() != int(Column::Note) || !journal_ ||
        std::size_t(index.row()) >= rows_.size())
        return false;
    journal::RunRow& row = rows_[std::size_t(index.row())];
    const std::string note = value.toString().toStdString();
    try {
        // The journal is written before the row held here, so that a note the journal refuses
        // leaves the cell as it was.
        journal_->setNote(row.id, note);
    } catch (const journal::JournalError& error) {
        emit failed(tr("The note was not kept: %1").arg(qtText(error.what())));
        return false;
    }
    row.note = note;
    emit dataChanged(index, index);
    return true;
}

bool JournalTableModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && journal_ && std::int64_t(rows_.size()) < total_;
}

void JournalTableModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    // The number of rows held is the offset of the next page: with 450 runs the pages start at 0,
    // 200 and 400, and the last brings 50.
    std::vector<journal::RunRow> page =
        journal_->rows(query_, std::int64_t(rows_.size()), pageRows);
    if (page.empty()) { // the journal shrank behind the count: nothing more to fetch
        // Lowering the total makes canFetchMore false; otherwise the view would ask for the same
        // empty page again and again.
        total_ = std::int64_t(rows_.size());
        return;
    }
    const int first = int(rows_.size());
    beginInsertRows({}, first, first + int(page.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(page.begin()),
                 std::make_move_iterator(page.end()));
    endInsertRows();
}

void JournalTableModel::sort(int column, Qt::SortOrder order) {
    // Qt passes -1 for a view with no sorted column; the order then stays as it was.
    if (column < 0 || std::size_t(column) >= columns.size())
        return;
    // Only the order changes. The filter is carried over, and loading starts again from the first
    // page.
    journal::RunQuery query = query_;
    query.sortBy = columns[std::size_t(column)].column;
    query.descending = order == Qt::DescendingOrder;
    show(journal_, query);
}

} // namespace ionvale
