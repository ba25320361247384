// The journal: the runs the plater kept, in a table that sorts by any column and filters by bath,
// dates and text; what a bath tells since a date (its runs, charge, area, metal, the threshold
// set for replenishment) and its two charts (efficiency over time, and against current density
// with the bath's curve). A window of its own with layouts and the platform's look, made the
// first time it is opened.
#pragma once

#include "journal/journal.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace ionvale {

class JournalChartView;
class JournalSession;
class JournalTableModel;
class MainWindow;

class JournalWindow : public QWidget {
    Q_OBJECT

public:
    JournalWindow(MainWindow& main, JournalSession& session);

    // Asks the journal again for everything the window shows.
    void refresh();

    JournalTableModel& model() const { return *model_; }
    // The filter the window's controls give.
    journal::RunQuery query() const;

    // The commands of the window's buttons.
    void openSelectedRun();
    void removeSelectedRuns();
    void undoRemove();
    void exportCsv();
    void importFiles();
    void backUp();
    void chooseJournal();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildFilter();
    QWidget* buildBath();
    QPushButton* button(const char* objectName, const QString& text, void (JournalWindow::*run)());
    void requery();
    void showBaths();
    void showBath();
    void showState();
    void thresholdEdited();
    std::vector<std::int64_t> selectedIds() const;
    QString chosenBath() const;
    QString since() const;
    void tell(const QString& text);
    // Runs a change of the journal; a refused change is told and the window shows the journal.
    bool change(const std::function<void(journal::Journal&)>& action);

    MainWindow& main_;
    JournalSession& session_;
    JournalTableModel* model_;
    QLabel* fileNote_ = nullptr;
    QComboBox* bath_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QLineEdit* text_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* count_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* import_ = nullptr;
    QPushButton* backUp_ = nullptr;
    QPushButton* choose_ = nullptr;
    QLabel* summary_ = nullptr;
    QLineEdit* threshold_ = nullptr;
    QLabel* thresholdNote_ = nullptr;
    QLabel* curveNote_ = nullptr;
    JournalChartView* overTime_ = nullptr;
    JournalChartView* againstDensity_ = nullptr;
    // Removed while the window is open, the last removed last: Undo gives them back in turn.
    std::vector<journal::StoredRun> removed_;
};

} // namespace ionvale
