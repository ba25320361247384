#include "window/records/run_file_dialog.h"

#include "window/main/main_window.h"
#include "window/qt_text.h"
#include "window/records/file_dialog_history.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace ionvale {

namespace {

const QString runFilter = QStringLiteral("Ionvale runs (*.ionvale)");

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

const QString runFileDialogName = QStringLiteral("runFileDialog");

} // namespace

void tellAboutRun(MainWindow& window, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, qtText(programTitle), text, QMessageBox::Ok, &window);
    box.setObjectName(QStringLiteral("runMessage"));
    box.exec();
}

void runKept(MainWindow& window, const QString& path) {
    if (!path.isEmpty())
        window.setProperty(runFolderProperty, QFileInfo(path).absolutePath());
    window.setProperty(keptCalculationsProperty, QVariant::fromValue(window.calculations()));
}

bool calculatedSinceKept(const MainWindow& window) {
    const QVariant kept = window.property(keptCalculationsProperty);
    return window.calculations() != (kept.isValid() ? kept.value<unsigned long>() : 0UL);
}

bool raiseShownRunDialog(MainWindow& window) {
    auto* shown = window.findChild<QFileDialog*>(runFileDialogName);
    if (!shown || !shown->isVisible())
        return false;
    shown->raise();
    shown->activateWindow();
    return true;
}

// The folder is set outright, since Qt's dialog would otherwise start where the last one (of any
// Qt program) ended.
void askForRunFile(MainWindow& window, QFileDialog::AcceptMode mode,
                   std::function<void(const QString&)> then) {
    if (raiseShownRunDialog(window))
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

} // namespace ionvale
