/*
 * Builds the About dialog on the first call and finds it again by object name on later ones, so
 * the window has a single one. It does not block: closing it only hides it, and the window, its
 * parent, deletes it in the end.
 */
#include "window/records/about_box.h"

#include "form/settings.h"
#include "window/main/main_window.h"
#include "window/qt_text.h"

#include "build_version.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace ionvale {

void showAbout(MainWindow& window) {
    // The name must stay the same as the one set below, or each call would build another dialog.
    auto* about = window.findChild<QDialog*>(QStringLiteral("aboutIonvale"));
    if (!about) {
        about = new QDialog(&window);
        about->setObjectName(QStringLiteral("aboutIonvale"));
        about->setWindowTitle(QStringLiteral("About Ionvale"));
        about->setAccessibleName(QStringLiteral("About Ionvale"));
        auto* layout = new QVBoxLayout(about);
        const QString web = qtText(settings::webPage);
        const QString bugs = qtText(settings::bugTracker);
        // The escaped address serves as both target and shown text: "a&b" goes in as "a&amp;b"
        // twice.
        const auto link = [](const QString& address) {
            const QString shown = address.toHtmlEscaped();
            return QStringLiteral("<a href=\"%1\">%1</a>").arg(shown);
        };
        // One arg call fills the five places in a single pass, so a "%2" inside an address would
        // stay as it is.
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
        // Close has the reject role, so it arrives as rejected, not accepted.
        QObject::connect(buttons, &QDialogButtonBox::rejected, about, &QDialog::reject);
        layout->addWidget(buttons);
    }
    // A dialog still open behind other windows is already shown, and needs the next two calls to
    // come forward.
    about->show();
    about->raise();
    about->activateWindow();
}

} // namespace ionvale
