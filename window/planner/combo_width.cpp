#include "window/planner/combo_width.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QStringList>

#include <algorithm>

namespace ionvale {

namespace {

// The widest row in whole characters, by the font and the rows.
int charactersOfWidestRow(const QFont& font, const QStringList& rows) {
    static QHash<QString, int> measured;
    const QString key = font.key() + QChar(u'\n') + rows.join(QChar(u'\n'));
    if (const auto found = measured.constFind(key); found != measured.cend())
        return *found;
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& row : rows)
        widest = std::max(widest, metrics.boundingRect(row).width());
    const int character = std::max(1, metrics.horizontalAdvance(QLatin1Char('X')));
    const int characters = std::max(1, (widest + character - 1) / character);
    measured.insert(key, characters);
    return characters;
}

} // namespace

void sizeByWidestRow(QComboBox* box) {
    QStringList rows;
    rows.reserve(box->count());
    for (int row = 0; row < box->count(); ++row)
        rows.append(box->itemText(row));
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(charactersOfWidestRow(box->font(), rows));
}

} // namespace ionvale
