#include "window/journal/journal_entry.h"

#include "records/run.h"
#include "window/journal/add_to_journal_dialog.h"
#include "window/journal/journal_session.h"
#include "window/journal/journal_window.h"
#include "window/main/main_window.h"
#include "window/qt_text.h"

#include <QMessageBox>
#include <QStringList>

namespace ionvale {

namespace {

void tell(MainWindow& window, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, qtText(programTitle), text, QMessageBox::Ok, &window);
    box.setObjectName(QStringLiteral("journalMessage"));
    box.exec();
}

// The run in a line: its elements and the figures the journal's table shows of it.
QString runSummary(const FieldSheet& sheet) {
    QStringList elements;
    for (Field picker : {Field::Element1, Field::Element2, Field::Element3})
        if (const std::string& name = sheet.text(picker); !name.empty())
            elements << qtText(name);
    return AddToJournalDialog::tr("%1: %2 % current efficiency at %3 A/dm², %4 µm.")
        .arg(elements.join(QStringLiteral(", ")), qtText(sheet.text(Field::c)),
             qtText(sheet.text(Field::cd)), qtText(sheet.text(Field::t4)));
}

void keepRun(MainWindow& window, JournalSession& session, records::Run run,
             const JournalEntryLabels& labels) {
    run.labels = {labels.bath.toStdString(), labels.sample.toStdString(),
                  labels.operatorName.toStdString(), labels.note.toStdString(),
                  labels.at.toString(Qt::ISODate).toStdString()};
    if (!session.open(true)) {
        tell(window, AddToJournalDialog::tr("The run was not kept. %1").arg(session.notice()));
        return;
    }
    try {
        session.journal()->add(run);
    } catch (const journal::JournalError& error) {
        tell(window, AddToJournalDialog::tr("The run was not kept: %1").arg(qtText(error.what())));
        return;
    }
    session.tellChanged();
}

} // namespace

JournalWindow* journalWindowOf(const MainWindow& window) {
    return window.findChild<JournalWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

void openJournal(MainWindow& window) {
    JournalWindow* journal = journalWindowOf(window);
    if (!journal) {
        journal = new JournalWindow(window, journalSessionOf(window));
        journal->resize(journal->sizeHint().expandedTo(QSize(900, 640)));
    }
    journal->show();
    journal->raise();
    journal->activateWindow();
}

void addToJournal(MainWindow& window) {
    records::Run run = records::captureRun(window.sheet());
    if (!records::holdsCalculatedResults(run)) {
        tell(window, AddToJournalDialog::tr("Calculate the run before adding it to the journal."));
        return;
    }
    JournalSession& session = journalSessionOf(window);
    // A journal that cannot take the run says so before anything is typed for it.
    session.open(false);
    if (journal::Journal* journal = session.journal(); journal && journal->readOnly()) {
        tell(window, session.notice());
        return;
    }
    if (!session.journal() && !session.notice().isEmpty()) {
        tell(window, session.notice());
        return;
    }
    // One dialog at a time: Ctrl+J again brings the open one to the front.
    if (auto* shown = window.findChild<AddToJournalDialog*>(); shown && shown->isVisible()) {
        shown->raise();
        shown->activateWindow();
        return;
    }
    QStringList baths;
    if (journal::Journal* journal = session.journal())
        for (const std::string& bath : journal->baths())
            baths << qtText(bath);
    // Modal to the main window only, and without a loop of its own: the run is the one on
    // screen when the plater asked, whatever the window shows by the time Add is clicked.
    auto* dialog = new AddToJournalDialog(baths, runSummary(window.sheet()),
                                          QDateTime::currentDateTime(), &window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, &window, [&window, &session, dialog, run] {
        keepRun(window, session, run, dialog->labels());
    });
    dialog->open();
}

} // namespace ionvale
