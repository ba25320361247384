/*
 * Maps language codes to the languages the program has texts in, and installs the catalogues of
 * one of them. Every choice ends in offeredLanguage, which systemLanguage tries on one code after
 * another. The code it returns also forms the catalogues' file names, so it must be spelled as
 * offeredLanguages spells it.
 */
#include "app/language.h"

#include "translations/languages.h"

#include <QCoreApplication>

namespace ionvale {

QStringList offeredLanguages() {
    QStringList codes{QString::fromLatin1(englishLanguage)};
    for (const std::string_view code : translatedLanguages)
        codes.append(QString::fromLatin1(code.data(), qsizetype(code.size())));
    return codes;
}

std::optional<QString> offeredLanguage(const QString& code) {
    // Works on a copy, as replace() edits in place. split() gives at least one part even for an
    // empty code, so constFirst() has something to return.
    const QStringList parts = QString(code).replace(u'-', u'_').split(u'_');
    const QString language = parts.constFirst().toLower();
    if (language == u"zh") {
        // Simplified Chinese is written in China and Singapore; Taiwan, Hong Kong and Macao
        // write the traditional characters, as the script Hant says.
        for (const QString& part : parts.mid(1)) {
            const QString tag = part.toLower();
            if (tag == u"hant" || tag == u"tw" || tag == u"hk" || tag == u"mo")
                return std::nullopt;
        }
        // Returned outright, because the comparison below sets the bare "zh" against "zh_CN" and
        // would not match.
        return QStringLiteral("zh_CN");
    }
    for (const QString& offered : offeredLanguages())
        if (offered == language)
            return offered;
    return std::nullopt;
}

// With "pt_BR", "de_AT", "fr" the answer is "de": the first has no match, and the second ends the
// search.
QString systemLanguage(const QStringList& uiLanguages) {
    for (const QString& code : uiLanguages)
        if (const std::optional<QString> offered = offeredLanguage(code))
            return *offered;
    return QString::fromLatin1(englishLanguage);
}

Catalogues::Catalogues(const QString& language) {
    if (language == QLatin1StringView(englishLanguage)) {
        installed_ = true;
        return;
    }
    const QString folder = QStringLiteral(":/i18n");
    // Both files must load before either is installed. Qt asks the translator installed last
    // first, so the program's own texts go before Qt's.
    installed_ = own_.load(QStringLiteral("ionvale_") + language, folder) &&
                 qt_.load(QStringLiteral("qtbase_") + language, folder) &&
                 QCoreApplication::installTranslator(&qt_) &&
                 QCoreApplication::installTranslator(&own_);
}

} // namespace ionvale
