// "Add to journal…": what the journal keeps beside the run on screen. The bath is chosen from the
// journal's baths or typed as a new name; sample, operator and note may stay empty; the date and
// time are now until the plater changes them.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QDateTimeEdit;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace ionvale {

struct JournalEntryLabels {
    QString bath;
    QString sample;
    QString operatorName;
    QString note;
    QDateTime at;
};

class AddToJournalDialog : public QDialog {
    Q_OBJECT

public:
    // The baths in the order the box offers them; the first is chosen, the plater may type
    // another. `summary` says in a line which run is added.
    AddToJournalDialog(const QStringList& baths, const QString& summary, const QDateTime& now,
                       QWidget* parent);

    JournalEntryLabels labels() const;

private:
    void check();

    QComboBox* bath_;
    QLineEdit* sample_;
    QLineEdit* operator_;
    QPlainTextEdit* note_;
    QDateTimeEdit* at_;
    QLabel* problem_;
    QDialogButtonBox* buttons_;
};

} // namespace ionvale
