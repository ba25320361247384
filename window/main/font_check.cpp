/*
 * Checks the family Qt really resolved for a font against two accepted names and, on a mismatch,
 * builds a warning and prints it; each function rests on the one before.
 */
#include "window/main/font_check.h"

#include "window/fonts.h"

#include <QFontInfo>

#include <cstdio>

namespace ionvale {

bool isMetricCompatible(const QString& resolvedFamily) {
    return resolvedFamily.compare(QString::fromLatin1(fonts::family), Qt::CaseInsensitive) == 0 ||
           resolvedFamily.compare(QString::fromLatin1(fonts::standInFamily), Qt::CaseInsensitive) ==
               0;
}

QString fontWarning(const QFont& font) {
    // QFontInfo reports the family in use, where the QFont itself would repeat the one requested.
    const QString resolved = QFontInfo(font).family();
    if (isMetricCompatible(resolved)) {
        return {};
    }
    // One arg() call fills all three markers in a single pass, so a "%1" inside a family name
    // stays as it is.
    return QStringLiteral("ionvale: warning: \"%1\" is set in %2, whose letters have other "
                          "widths: captions may be cut off or overlap. Install %3 (Debian package "
                          "fonts-liberation).")
        .arg(QString::fromLatin1(fonts::family),
             resolved.isEmpty() ? QStringLiteral("no font") : resolved,
             QString::fromLatin1(fonts::standInFamily));
}

void warnAboutFont(const QFont& font) {
    const QString warning = fontWarning(font);
    if (!warning.isEmpty()) {
        std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
    }
}

} // namespace ionvale
