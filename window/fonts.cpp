#include "window/fonts.h"

#include <QStringList>

namespace ionvale::fonts {

QFont fontOf(const FontStyle& style) {
    QFont font;
    // A list rather than a substitution table: Qt takes the first family it has, so the Microsoft
    // font wins where it is installed.
    font.setFamilies({QString::fromLatin1(family), QString::fromLatin1(standInFamily)});
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(style.points);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}

} // namespace ionvale::fonts
