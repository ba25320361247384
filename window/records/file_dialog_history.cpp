#include "window/records/file_dialog_history.h"

#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace ionvale {

namespace {

const QString qtOrganization = QStringLiteral("QtProject");
const QString dialogGroup = QStringLiteral("FileDialog");

struct DialogSettings {
    bool qtHadSettings = false; // any at all, of any Qt program, beside the file dialog's
    std::vector<std::pair<QString, QVariant>> values;
};

DialogSettings readDialogSettings() {
    QSettings settings(QSettings::UserScope, qtOrganization);
    DialogSettings kept{!settings.allKeys().isEmpty(), {}};
    settings.beginGroup(dialogGroup);
    for (const QString& key : settings.allKeys())
        kept.values.emplace_back(key, settings.value(key));
    return kept;
}

// Qt's settings held nothing before: the key or the file goes whole, not left empty.
void removeQtSettings() {
#ifdef Q_OS_WIN
    QSettings software(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat);
    software.remove(qtOrganization);
#else
    QString file;
    {
        QSettings settings(QSettings::UserScope, qtOrganization);
        settings.clear();
        settings.sync();
        file = settings.fileName();
    }
    QFile::remove(file);
#endif
}

void putBack(const DialogSettings& kept) {
    if (!kept.qtHadSettings) {
        removeQtSettings();
        return;
    }
    QSettings settings(QSettings::UserScope, qtOrganization);
    settings.beginGroup(dialogGroup);
    settings.remove(QString()); // the group's keys, as Qt's dialog left them
    for (const auto& [key, value] : kept.values)
        settings.setValue(key, value);
}

} // namespace

void keepNoDialogHistory(QFileDialog& dialog) {
    // QFileDialog's destructor writes the settings; `destroyed` comes after it.
    QObject::connect(&dialog, &QObject::destroyed,
                     [kept = readDialogSettings()] { putBack(kept); });
}

} // namespace ionvale
