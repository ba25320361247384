// The language of the texts beyond the main window: the system's (its user interface languages in
// order of preference) unless --language names one. The main window's own texts read the same in
// every language. A language other than English loads its catalogues, the program's and Qt's own
// for the standard dialogs and buttons; English loads nothing, so its start costs nothing more.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

namespace ionvale {

inline constexpr char englishLanguage[] = "en";

// The codes offered, English first: en de fr es zh_CN ja.
QStringList offeredLanguages();

// The offered language that a code stands for, or none: "de", "de_AT" and "de-DE" are German,
// "zh", "zh_CN" and "zh-Hans-SG" Simplified Chinese, "zh_TW" none (Traditional Chinese is not
// offered). Letter case does not count.
std::optional<QString> offeredLanguage(const QString& code);

// The first of the system's languages (QLocale::system().uiLanguages()) that is offered; English
// where none is.
QString systemLanguage(const QStringList& uiLanguages);

// The catalogues of one language, installed in the running application for as long as they live
// (a QTranslator takes itself out of the application when it ends).
class Catalogues {
public:
    explicit Catalogues(const QString& language);
    Catalogues(const Catalogues&) = delete;
    Catalogues& operator=(const Catalogues&) = delete;

    // Whether both catalogues were found and installed (English: trivially, with none).
    bool installed() const { return installed_; }

private:
    QTranslator own_;
    QTranslator qt_;
    bool installed_ = false;
};

} // namespace ionvale
