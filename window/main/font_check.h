// Whether the window's captions are set in a font with the metrics of "Times New Roman", for
// which their sizes are laid out. Another font (DejaVu Serif, say, where Liberation is missing)
// sets them wider, and captions are cut off or overlap.
#pragma once

#include <QFont>
#include <QString>

namespace ionvale {

// The families with those metrics: the Microsoft font and its stand-in.
bool isMetricCompatible(const QString& resolvedFamily);

// The warning for a font that resolved to another family, or the empty text. `font` is one the
// window has already laid out its captions in, so that asking costs no new font look-up.
QString fontWarning(const QFont& font);

// Prints fontWarning(font), if any, as one line on standard error.
void warnAboutFont(const QFont& font);

} // namespace ionvale
