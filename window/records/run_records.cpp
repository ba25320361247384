#include "window/records/run_records.h"

#include "form/key_decision.h"
#include "form/settings.h"
#include "records/replay.h"
#include "records/results_table.h"
#include "records/run_file.h"
#include "window/main/main_window.h"
#include "window/qt_text.h"
#include "window/records/file_dialog_history.h"

#include "build_version.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QVBoxLayout>

#include <filesystem>
#include <functional>
#include <variant>

namespace ionvale {

namespace {

const QString runFilter = QStringLiteral("Ionvale runs (*.ionvale)");

void tell(MainWindow& window, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, qtText(programTitle), text, QMessageBox::Ok, &window);
    box.setObjectName(QStringLiteral("runMessage"));
    box.exec();
}

// The folder of the last run opened or saved, kept on the window for this session only.
constexpr const char* runFolderProperty = "ionvaleRunFolder";

// Where a file dialog starts: the folder of the last run of this session, else the user's
// documents. Never the working folder, which for the Windows shortcut is the program's own
// folder, where a standard user cannot write.
QString startFolder(const MainWindow& window) {
    QString last = window.property(runFolderProperty).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// The count of Calculates when the run on screen was last saved or opened.
constexpr const char* keptCalculationsProperty = "ionvaleKeptCalculations";

// A run saved or opened: its folder is where the next dialog starts, and the sheet's results so
// far are kept in a file.
void runKept(MainWindow& window, const QString& path) {
    window.setProperty(runFolderProperty, QFileInfo(path).absolutePath());
    window.setProperty(keptCalculationsProperty, QVariant::fromValue(window.calculations()));
}

bool calculatedSinceKept(const MainWindow& window) {
    const QVariant kept = window.property(keptCalculationsProperty);
    return window.calculations() != (kept.isValid() ? kept.value<unsigned long>() : 0UL);
}

// Results calculated since the run was last saved or opened would be lost to an opened run.
bool mayReplaceTheRun(MainWindow& window) {
    if (!calculatedSinceKept(window))
        return true;
    QMessageBox box(QMessageBox::Question, qtText(programTitle),
                    QStringLiteral("The results of the last Calculate are not saved. Open a run "
                                   "in their place?"),
                    QMessageBox::Open | QMessageBox::Cancel, &window);
    box.setObjectName(QStringLiteral("openOverUnsavedRun"));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Open;
}

const QString runFileDialogName = QStringLiteral("runFileDialog");

// A file dialog already shown comes to the front instead of a second one.
bool raiseShownDialog(MainWindow& window) {
    auto* shown = window.findChild<QFileDialog*>(runFileDialogName);
    if (!shown || !shown->isVisible())
        return false;
    shown->raise();
    shown->activateWindow();
    return true;
}

// Asks for a file in a dialog of the window's own that does not block: the window stays live
// behind it (its key shortcuts too, which must not open a second one), and `then` runs with the
// chosen file. The folder is set outright, since Qt's dialog would otherwise start where the last
// one (of any Qt program) ended.
void askForFile(MainWindow& window, QFileDialog::AcceptMode mode,
                std::function<void(const QString&)> then) {
    if (raiseShownDialog(window))
        return;
    auto* dialog = new QFileDialog(&window);
    keepNoDialogHistory(*dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(runFileDialogName);
    dialog->setDirectory(startFolder(window));
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                        : QFileDialog::ExistingFile);
    dialog->setNameFilters({runFilter, QStringLiteral("All files (*)")});
    dialog->setDefaultSuffix(QStringLiteral("ionvale"));
    dialog->setWindowTitle(mode == QFileDialog::AcceptSave ? QStringLiteral("Save run")
                                                           : QStringLiteral("Open run"));
    // Asking before a file is overwritten is the dialog's own default; kept explicit.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    QObject::connect(dialog, &QFileDialog::fileSelected, &window,
                     [then = std::move(then)](const QString& path) {
                         if (!path.isEmpty())
                             then(path);
                     });
    dialog->open();
}

QString fieldList(const std::vector<Field>& fields) {
    QStringList names;
    for (Field field : fields)
        names << qtText(nameOf(field));
    return names.join(QStringLiteral(", "));
}

// A text for a message: control characters, quotes and backslashes as JSON writes them, and a long
// text cut.
QString quoted(const std::string& text) {
    QString shown;
    const QString whole = qtText(text);
    constexpr int longest = 40;
    for (const QChar character : whole.left(longest)) {
        switch (character.unicode()) {
        case u'"':
            shown += QStringLiteral("\\\"");
            break;
        case u'\\':
            shown += QStringLiteral("\\\\");
            break;
        case u'\n':
            shown += QStringLiteral("\\n");
            break;
        case u'\r':
            shown += QStringLiteral("\\r");
            break;
        case u'\t':
            shown += QStringLiteral("\\t");
            break;
        default:
            if (character.unicode() < 0x20 || character.unicode() == 0x7f)
                shown += QStringLiteral("\\u%1").arg(int(character.unicode()), 4, 16, QChar(u'0'));
            else
                shown += character;
        }
    }
    if (whole.size() > longest)
        shown += QStringLiteral("... (%1 characters)").arg(whole.size());
    return u'"' + shown + u'"';
}

// Why the run's inputs could not stand in the window as the file gives them: every input must be
// a text that typing gives, since replaying "1.5\n2" key by key would show 1.2 and a paste would
// put in what no key could. Empty when all of them could.
QString untypableInput(const records::Run& run) {
    for (std::size_t i = 0; i < records::runInputFields.size(); ++i) {
        const std::string& text = run.inputs[i];
        const std::string typed = typedThroughFilter(text);
        if (typed == text)
            continue;
        const QString name = qtText(nameOf(records::runInputFields[i]));
        return QStringLiteral("\"inputs.%1\" holds %2, which cannot be typed into %1: its keys are "
                              "the digits, \".\" and \"-\", and typing this text gives %3.")
            .arg(name, quoted(text), quoted(typed));
    }
    return {};
}

} // namespace

void copyResults(MainWindow& window) {
    auto* data = new QMimeData;
    data->setText(qtText(records::resultsTsv(window.sheet())));
    data->setHtml(qtText(records::resultsHtml(window.sheet())));
    QApplication::clipboard()->setMimeData(data);
}

void saveRun(MainWindow& window) {
    askForFile(window, QFileDialog::AcceptSave, [&window](const QString& path) {
        const std::string text =
            records::runFileText(records::captureRun(window.sheet()), settings::version);
        // Written beside the file and renamed over it: a crash or a full disk leaves the old file.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(text.data(), static_cast<qint64>(text.size())) !=
                static_cast<qint64>(text.size()) ||
            !file.commit()) {
            tell(window, QStringLiteral("The run was not saved: %1").arg(file.errorString()));
            return;
        }
        runKept(window, path);
    });
}

void openRunFile(MainWindow& window, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const auto bytes = records::readRunFile(std::filesystem::path(path.toStdU16String()));
    if (const auto* error = std::get_if<records::RunFileError>(&bytes)) {
        tell(window, name + u' ' + qtText(error->message));
        return;
    }
    auto parsed = records::parseRunFile(std::get<std::string>(bytes));
    if (const auto* error = std::get_if<records::RunFileError>(&parsed)) {
        tell(window, QStringLiteral("%1 was not opened. %2").arg(name, qtText(error->message)));
        return;
    }
    if (const QString untypable = untypableInput(std::get<records::ParsedRun>(parsed).run);
        !untypable.isEmpty()) {
        tell(window, QStringLiteral("%1 was not opened. %2").arg(name, untypable));
        return;
    }
    const records::ParsedRun& run = std::get<records::ParsedRun>(parsed);
    // Only a file read whole and sound reaches the sheet.
    const records::ReplayOutcome outcome = records::replayRun(window.sheet(), run.run);
    runKept(window, path);
    QStringList notices;
    for (const std::string& notice : run.notices)
        notices << qtText(notice);
    if (!outcome.unrestoredInputs.empty())
        notices << QStringLiteral("Typed as the file gives them, these inputs now read "
                                  "otherwise: %1.")
                       .arg(fieldList(outcome.unrestoredInputs));
    if (!outcome.changedResults.empty())
        notices << QStringLiteral("The results now differ from the ones saved in %1 (%2); the "
                                  "window shows the new ones.")
                       .arg(name, fieldList(outcome.changedResults));
    if (!notices.isEmpty())
        tell(window, notices.join(QStringLiteral("\n\n")));
}

void openRun(MainWindow& window) {
    if (raiseShownDialog(window) || !mayReplaceTheRun(window))
        return;
    askForFile(window, QFileDialog::AcceptOpen,
               [&window](const QString& path) { openRunFile(window, path); });
}

void showAbout(MainWindow& window) {
    auto* about = window.findChild<QDialog*>(QStringLiteral("aboutIonvale"));
    if (!about) {
        about = new QDialog(&window);
        about->setObjectName(QStringLiteral("aboutIonvale"));
        about->setWindowTitle(QStringLiteral("About Ionvale"));
        about->setAccessibleName(QStringLiteral("About Ionvale"));
        auto* layout = new QVBoxLayout(about);
        const QString web = qtText(settings::webPage);
        const QString bugs = qtText(settings::bugTracker);
        const auto link = [](const QString& address) {
            const QString shown = address.toHtmlEscaped();
            return QStringLiteral("<a href=\"%1\">%1</a>").arg(shown);
        };
        auto* text = new QLabel(
            QStringLiteral("<h3>%1 %2</h3><p>Electroplating and electrodeposition calculator.</p>"
                           "<p>Free software under the GNU General Public License, version 3 or "
                           "later.</p><p>Web page: %3</p><p>Report bugs at: %4</p>"
                           "<p>Runs on Qt %5.</p>")
                .arg(qtText(programTitle), qtText(build::version), link(web), link(bugs),
                     QString::fromLatin1(qVersion())),
            about);
        text->setObjectName(QStringLiteral("aboutText"));
        text->setTextFormat(Qt::RichText);
        text->setOpenExternalLinks(true);
        text->setTextInteractionFlags(Qt::TextBrowserInteraction);
        text->setAccessibleName(QStringLiteral("About Ionvale"));
        text->setAccessibleDescription(
            QStringLiteral("%1 %2, GPL-3.0-or-later, %3, bugs: %4, Qt %5")
                .arg(qtText(programTitle), qtText(build::version), web, bugs,
                     QString::fromLatin1(qVersion())));
        layout->addWidget(text);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, about);
        QObject::connect(buttons, &QDialogButtonBox::rejected, about, &QDialog::reject);
        layout->addWidget(buttons);
    }
    about->show();
    about->raise();
    about->activateWindow();
}

} // namespace ionvale
