#include "window/records/save_run.h"

#include "form/settings.h"
#include "records/run_file.h"
#include "window/main/main_window.h"
#include "window/records/run_file_dialog.h"

#include <QSaveFile>

namespace ionvale {

void saveRun(MainWindow& window) {
    askForRunFile(window, QFileDialog::AcceptSave, [&window](const QString& path) {
        const std::string text =
            records::runFileText(records::captureRun(window.sheet()), settings::version);
        // Written beside the file and renamed over it: a crash or a full disk leaves the old file.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(text.data(), static_cast<qint64>(text.size())) !=
                static_cast<qint64>(text.size()) ||
            !file.commit()) {
            tellAboutRun(window,
                         QStringLiteral("The run was not saved: %1").arg(file.errorString()));
            return;
        }
        runKept(window, path);
    });
}

} // namespace ionvale
