#include "window/planner/combo_width.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>

namespace ionvale {

namespace {

// A row's width from the advances of its characters alone, without laying it out: it differs
// from the row's bounding rectangle only by kerning and the bearings at its ends, much less than
// half a line's height for any name. The advances of Latin-1 characters are kept, by the font.
double estimatedWidth(const QFontMetricsF& metrics, std::array<double, 256>& advances,
                      const QString& row) {
    double width = 0;
    for (const QChar character : row) {
        const char16_t code = character.unicode();
        if (code >= advances.size())
            width += metrics.horizontalAdvance(character);
        else if (advances[code] >= 0)
            width += advances[code];
        else
            width += advances[code] = metrics.horizontalAdvance(character);
    }
    return width;
}

// The widest row in whole characters, by the font and the rows. Only the rows whose estimate comes
// within a line's height of the widest estimate can be the widest: those are measured, a few of
// the hundred, as Qt measures a row (its bounding rectangle).
int charactersOfWidestRow(const QFont& font, const QStringList& rows) {
    static QHash<QString, int> measured;
    const QString key = font.key() + QChar(u'\n') + rows.join(QChar(u'\n'));
    if (const auto found = measured.constFind(key); found != measured.cend())
        return *found;
    static QString advancesFont;
    static std::array<double, 256> advances;
    if (advancesFont != font.key()) {
        advancesFont = font.key();
        advances.fill(-1);
    }
    const QFontMetricsF estimating(font);
    double widestEstimate = 0;
    for (const QString& row : rows)
        widestEstimate = std::max(widestEstimate, estimatedWidth(estimating, advances, row));
    const double margin = estimating.height();
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& row : rows)
        if (estimatedWidth(estimating, advances, row) >= widestEstimate - margin)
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
