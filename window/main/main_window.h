// The calculator's one window, Form2: every visible field of the sheet as a control at its tabled
// place, bound to the sheet in both directions, with the message hook as a modal box.
#pragma once

#include "form/controls.h"
#include "sheet/field_sheet.h"

#include <QString>
#include <QTime>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string_view>

class QAction;
class QLineEdit;
class QMenu;
class QScrollArea;
class QStringListModel;

namespace ionvale {

class ControlBuilder;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Creates the sheet in its start-up state and the window bound to it, with the focus waiting
    // in Element1.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window centred on its screen; where the screen's free area is too small for it,
    // in a scroll area inside a window that fits.
    void showCentred();

    QWidget* control(Control id) const { return controls_[indexOf(id)]; }
    // The control of that object name, or nullptr: for what finds controls as a person reads them.
    QWidget* control(std::string_view name) const;
    // Gives the focus to a control, as the Enter navigation does.
    void giveFocusTo(Control id);
    void giveFocusTo(std::string_view name);

    const FieldSheet& sheet() const { return sheet_; }
    // For what replays a run through the sheet as a person would; the window shows every change.
    FieldSheet& sheet() { return sheet_; }

    // The form's menu, made the first time it is shown or asked for.
    QMenu* formMenu();
    // The action of the form menu's item of that object name, or nullptr.
    QAction* formAction(std::string_view objectName) const;

    // When Calculate last ran, none before the first.
    std::optional<QTime> lastCalculation() const { return lastCalculation_; }
    // How many times Calculate ran: what has been kept of the run is known by the count then.
    unsigned long calculations() const { return calculations_; }

    // The journal file named on the command line, which the journal opens on its first use
    // instead of the default one; empty for the default.
    void setJournalFile(const QString& file) { journalFile_ = file; }
    QString journalFile() const { return journalFile_; }

signals:
    // After each Calculate, whatever it found: the planner offers the newer run.
    void calculated();

protected:
    // A right click on the form where no control has a menu of its own.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::optional<QTime> lastCalculation_;
    unsigned long calculations_ = 0;
    QString journalFile_;
    void buildControls();
    QWidget* buildControl(const ControlRow& row, const ControlBuilder& builder);
    void writeEditsOf(QLineEdit* edit, Field field);
    void chainTabStops();
    void showField(Field field);
    void showMessage(const std::string& text, const std::string& title);
    void openWebPage();
    QScrollArea* scrollingFrame();
    void makeFormActions();
    void popUpFormMenu(const QPoint& globalPosition, bool fromKeyboard);

    FieldSheet sheet_;
    QStringListModel* elementNames_;
    std::array<QWidget*, controlCount> controls_{}; // by row of the control table
    // The window that holds this one where it does not fit on its screen, else nullptr.
    std::unique_ptr<QScrollArea> scrollingFrame_;
    QList<QAction*> formActions_; // in the menu's order
    QMenu* formMenu_ = nullptr;
};

} // namespace ionvale
