#include "window/look.h"

#include <QStringList>

namespace ionvale::look {

QFont fontOf(const FontStyle& row) {
    QFont font;
    // A list rather than a substitution table: Qt takes the first family it has, so the Microsoft
    // font wins where it is installed.
    font.setFamilies({QString::fromLatin1(fontFamily), QString::fromLatin1(standInFontFamily)});
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(row.points);
    font.setBold(row.bold);
    font.setUnderline(row.underline);
    return font;
}

} // namespace ionvale::look
