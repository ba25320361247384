// The journal the program works on: opened the first time the plater uses it, never at start-up,
// and kept open with the main window. Nothing is written until the plater adds, imports or
// edits a run: a program used only as a calculator makes no file.
#pragma once

#include "journal/journal.h"

#include <QObject>
#include <QString>

#include <memory>

namespace ionvale {

class MainWindow;

class JournalSession : public QObject {
    Q_OBJECT

public:
    // The file the plater named (`--journal FILE`), or empty for the default one in the user's
    // data folder.
    JournalSession(const QString& file, QObject* parent);
    ~JournalSession() override;

    QString file() const { return file_; }
    // The journal when it is open, nullptr before it is, or when it could not be opened.
    journal::Journal* journal() const { return journal_.get(); }
    journal::OpenState state() const { return state_; }
    QString notice() const { return notice_; }

    // Opens the journal now where it is not yet open. A missing file is made only with `create`:
    // looking at a journal that does not exist yet shows it empty and writes nothing.
    // Returns whether a journal is open.
    bool open(bool create);
    // Closes this journal and opens that file instead (made when it does not exist).
    bool switchTo(const QString& file);
    bool exists() const;

signals:
    // The runs changed through this session (added, removed, restored, a note, an import), or
    // another journal was opened.
    void changed();

public:
    void tellChanged() { emit changed(); }

private:
    QString file_;
    std::unique_ptr<journal::Journal> journal_;
    journal::OpenState state_ = journal::OpenState::Writable;
    QString notice_;
};

// The main window's session, made the first time it is asked for.
JournalSession& journalSessionOf(MainWindow& window);

// The default journal: the user's data folder's journal.sqlite.
QString defaultJournalFile();

} // namespace ionvale
