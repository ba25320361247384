/*
 * Lays out a form for labelling a run and hands back what was entered. The constructor makes the
 * widgets, fills in the suggested baths and the given time, and ties changes of the bath text to
 * check, which enables Add only while a bath is named. The buttons end the dialog through accept
 * or reject and nothing is stored here; labels reads the widgets at the moment it is called,
 * trimming the bath as check does.
 */
#include "window/journal/add_to_journal_dialog.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ionvale {

namespace {

// A bath's name is what its runs are found by: blanks at either end would make two baths of one.
QString bathName(const QString& typed) {
    return typed.trimmed();
}

} // namespace

AddToJournalDialog::AddToJournalDialog(const QStringList& baths, const QString& summary,
                                       const QDateTime& now, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("addToJournal"));
    setWindowTitle(tr("Add to journal"));
    setAccessibleName(tr("Add to journal"));
    auto* layout = new QVBoxLayout(this);
    auto* run = new QLabel(summary, this);
    run->setObjectName(QStringLiteral("journalRunSummary"));
    run->setWordWrap(true);
    layout->addWidget(run);

    auto* form = new QFormLayout;
    bath_ = new QComboBox(this);
    bath_->setObjectName(QStringLiteral("journalBath"));
    bath_->setAccessibleName(tr("Bath"));
    bath_->setEditable(true);
    // Pressing Enter on a typed name leaves the list as it was; the new name still counts, because
    // check and labels read the box's current text, not a list entry.
    bath_->setInsertPolicy(QComboBox::NoInsert);
    bath_->addItems(baths);
    form->addRow(tr("&Bath:"), bath_);
    const auto line = [this, form](const char* name, const QString& caption,
                                   const QString& accessible) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAccessibleName(accessible);
        form->addRow(caption, edit);
        return edit;
    };
    sample_ = line("journalSample", tr("&Sample or part:"), tr("Sample or part"));
    operator_ = line("journalOperator", tr("&Operator:"), tr("Operator"));
    note_ = new QPlainTextEdit(this);
    note_->setObjectName(QStringLiteral("journalNote"));
    note_->setAccessibleName(tr("Note"));
    // Tab leaves the note for the next field instead of being typed into it.
    note_->setTabChangesFocus(true);
    note_->setFixedHeight(note_->fontMetrics().lineSpacing() * 4);
    form->addRow(tr("&Note:"), note_);
    at_ = new QDateTimeEdit(now, this);
    at_->setObjectName(QStringLiteral("journalDate"));
    at_->setAccessibleName(tr("Date and time"));
    at_->setCalendarPopup(true);
    at_->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    form->addRow(tr("&Date:"), at_);
    layout->addLayout(form);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("journalProblem"));
    problem_->setWordWrap(true);
    layout->addWidget(problem_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* add = buttons_->addButton(tr("&Add"), QDialogButtonBox::AcceptRole);
    add->setObjectName(QStringLiteral("journalAdd"));
    add->setDefault(true);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons_);
    // Connected once the baths are in and the label and buttons that check uses exist. The
    // starting text therefore needs the explicit call below: with no baths the box is empty and
    // Add starts disabled.
    connect(bath_, &QComboBox::editTextChanged, this, &AddToJournalDialog::check);
    check();
    bath_->setFocus();
    // The suggested bath is selected whole, so that typing replaces it.
    bath_->lineEdit()->selectAll();
}

void AddToJournalDialog::check() {
    const bool named = !bathName(bath_->currentText()).isEmpty();
    problem_->setText(named ? QString() : tr("Name the bath that made the run."));
    problem_->setVisible(!named);
    // Goes by role, so Cancel stays enabled whatever the bath text is.
    for (QAbstractButton* button : buttons_->buttons())
        if (buttons_->buttonRole(button) == QDialogButtonBox::AcceptRole)
            button->setEnabled(named);
}

JournalEntryLabels AddToJournalDialog::labels() const {
    // A note keeps its line breaks; the one-line fields lose only their outer blanks.
    return {bathName(bath_->currentText()), sample_->text().trimmed(), operator_->text().trimmed(),
            note_->toPlainText(), at_->dateTime()};
}

} // namespace ionvale
