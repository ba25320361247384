// The journal's runs as a table for a view: the rows of one query, fetched a page at a time as the
// view scrolls to them, so that a journal of a hundred thousand runs opens as fast as one of ten.
// Sorting asks the journal again; the note is the one cell that can be edited.
#pragma once

#include "journal/journal.h"

#include <QAbstractTableModel>

#include <vector>

namespace ionvale {

class JournalTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Rows a fetch brings: a screenful many times over, a small part of a large journal.
    static constexpr std::int64_t pageRows = 200;

    explicit JournalTableModel(QObject* parent = nullptr);

    // Shows the query's rows of this journal (none for nullptr), from the first page again.
    void show(journal::Journal* journal, const journal::RunQuery& query);
    const journal::RunQuery& query() const { return query_; }
    // Asks the journal again, as after a change.
    void refresh() { show(journal_, query_); }
    // How many rows the query gives in all, fetched or not.
    std::int64_t total() const { return total_; }
    std::int64_t idAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void sort(int column, Qt::SortOrder order) override;

signals:
    // A note could not be kept: the message says why.
    void failed(const QString& message);

private:
    journal::Journal* journal_ = nullptr;
    journal::RunQuery query_;
    std::int64_t total_ = 0;
    std::vector<journal::RunRow> rows_;
};

// A stored date as the table shows it: "2026-12-03T14:02:00" reads "2026-12-03 14:02".
QString shownDate(const std::string& stored);

} // namespace ionvale
