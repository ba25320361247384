/*
 * Finds, opens and holds the one journal a main window works on. journalSessionOf makes the
 * session as a direct child of the window on first use and hands out the same one afterwards. open
 * fills the journal, its state and its notice together from one outcome, and switchTo empties all
 * three before it opens another file. After a failed open the journal is null, so callers test it
 * and show the notice.
 */
#include "window/journal/journal_session.h"

#include "window/main/main_window.h"
#include "window/qt_text.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>

namespace ionvale {

namespace {

// Goes through UTF-16, which the path converts to the platform's own form, so that names outside
// ASCII survive.
std::filesystem::path pathOf(const QString& file) {
    return std::filesystem::path(file.toStdU16String());
}

} // namespace

QString defaultJournalFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' +
           QString::fromLatin1(journal::defaultJournalName);
}

JournalSession::JournalSession(const QString& file, QObject* parent)
    : QObject(parent), file_(file.isEmpty() ? defaultJournalFile() : file) {
    setObjectName(QStringLiteral("journalSession"));
}

JournalSession::~JournalSession() = default;

bool JournalSession::exists() const {
    return QFileInfo::exists(file_);
}

bool JournalSession::open(bool create) {
    if (journal_)
        return true;
    if (!create && !exists())
        return false;
    // The default journal's folder is made with the journal, not before.
    if (create && !exists())
        QDir().mkpath(QFileInfo(file_).absolutePath());
    journal::OpenOutcome outcome = journal::Journal::open(pathOf(file_));
    state_ = outcome.state;
    notice_ = qtText(outcome.notice);
    journal_ = std::move(outcome.journal);
    return journal_ != nullptr;
}

bool JournalSession::switchTo(const QString& file) {
    // The old journal is released first, since open returns at once while one is held. A pointer
    // taken from journal() earlier is no longer valid, and listeners of changed() have to fetch it
    // again.
    journal_.reset();
    notice_.clear();
    state_ = journal::OpenState::Writable;
    file_ = file;
    const bool opened = open(true);
    emit changed();
    return opened;
}

JournalSession& journalSessionOf(MainWindow& window) {
    auto* session = window.findChild<JournalSession*>(QString(), Qt::FindDirectChildrenOnly);
    if (!session)
        session = new JournalSession(window.journalFile(), &window);
    return *session;
}

} // namespace ionvale
