// The program in every language it offers, and under a pseudo-translation that makes every
// marked text 40 % longer in accented letters: the main window reads as its description gives it,
// to the letter; the planner speaks the language, every one of its shown texts is marked for
// translation, and no label shows less than its text, whatever the language's length.
#include "app/language.h"
#include "window/planner/planner_entry.h"
#include "window/planner/planner_window.h"

#include "window_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace ionvale::test {

using namespace Qt::StringLiterals;

// Every letter accented, every text padded to 140 % of its length, placeholders (%1), accelerators
// (&x), HTML tags and entities left as they are: a text that shows unaccented was not marked, and
// one that fits only in English is cut.
class PseudoTranslator : public QTranslator {
public:
    static constexpr char16_t mark = u'\u0178'; // Ÿ, which no English text holds

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr,
                      int = -1) const override {
        const QString text = QString::fromUtf8(source);
        QString pseudo;
        bool inTag = false;
        for (qsizetype k = 0; k < text.size(); ++k) {
            const QChar c = text.at(k);
            if (c == u'<')
                inTag = true;
            if (inTag || c == u'%' || (k > 0 && (text.at(k - 1) == u'%' || text.at(k - 1) == u'&')))
                pseudo += c;
            else
                pseudo += accented(c);
            if (c == u'>')
                inTag = false;
        }
        const qsizetype padding = (text.size() * 2 + 4) / 5; // 40 %, and at least one
        return pseudo + QString(padding, mark);
    }

private:
    static QChar accented(QChar c) {
        static const QString plain = u"aceinouyAEINOUC"_s;
        static const QString marked = u"áçëïñöüýÁËÏÑÖÜÇ"_s;
        const qsizetype at = plain.indexOf(c);
        return at < 0 ? c : marked.at(at);
    }
};

class LanguagesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theMainWindowReadsTheSameInEveryLanguage_data();
    void theMainWindowReadsTheSameInEveryLanguage();
    void thePlannerSpeaksTheLanguageChosen_data();
    void thePlannerSpeaksTheLanguageChosen();
    void everyShownTextOfThePlannerIsMarked();
    void thePlannerFitsItsTextsInEveryLanguage_data();
    void thePlannerFitsItsTextsInEveryLanguage();
    void theMainWindowsMessageKeepsItsButton();

private:
    void useLanguage(const QString& language);
    PlannerWindow* openPlanner();
    static QStringList clippedLabels(QWidget* window);
    static QStringList shownTexts(QWidget* window);

    std::unique_ptr<Catalogues> catalogues_;
    std::unique_ptr<PseudoTranslator> pseudo_;
};

void LanguagesTest::init() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void LanguagesTest::cleanup() {
    closeWindow();
    catalogues_.reset();
    pseudo_.reset();
    QLocale::setDefault(QLocale::system());
}

// "pseudo" for the pseudo-translation, else a language's catalogues, as start-up installs them.
void LanguagesTest::useLanguage(const QString& language) {
    if (language == u"pseudo") {
        pseudo_ = std::make_unique<PseudoTranslator>();
        QVERIFY(QCoreApplication::installTranslator(pseudo_.get()));
    } else {
        catalogues_ = std::make_unique<Catalogues>(language);
        QVERIFY2(catalogues_->installed(), qPrintable(language));
    }
    QVERIFY(openWindow());
}

PlannerWindow* LanguagesTest::openPlanner() {
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    click(textField("W"));
    press(Qt::Key_P, Qt::ControlModifier);
    PlannerWindow* planner = plannerOf(*window);
    return planner && QTest::qWaitForWindowExposed(planner) ? planner : nullptr;
}

// The labels that show less than their text, as "objectName: text"; a wrapping label needs its
// height for its width, any other its whole size hint.
QStringList LanguagesTest::clippedLabels(QWidget* window) {
    QStringList clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const QSize hint = label->sizeHint();
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : hint.width() <= label->width() && hint.height() <= label->height();
        if (!fits)
            clipped.append(label->objectName() + u": "_s + label->text());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window) && button->sizeHint().width() > button->width())
            clipped.append(button->objectName() + u": "_s + button->text());
    return clipped;
}

// What the window shows as words: its title, labels, buttons, group titles and the items of its
// boxes that are no data (element names and unit symbols are the table's, in every language).
QStringList LanguagesTest::shownTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window))
            texts.append(label->text());
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window))
            texts.append(button->text());
    for (QGroupBox* group : window->findChildren<QGroupBox*>())
        texts.append(group->title());
    texts.append(window->findChild<QComboBox*>(u"mode"_s)->currentText());
    return texts;
}

void LanguagesTest::theMainWindowReadsTheSameInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : offeredLanguages())
        QTest::newRow(qPrintable(language)) << language;
    QTest::newRow("pseudo") << u"pseudo"_s;
}

// Every caption and tooltip of the description, the title too.
void LanguagesTest::theMainWindowReadsTheSameInEveryLanguage() {
    QFETCH(QString, language);
    useLanguage(language);
    for (const expected::Control& row : description().controls) {
        QWidget* widget = window->control(row.name);
        QVERIFY2(widget, row.name.c_str());
        QCOMPARE(widget->toolTip(), QString::fromStdString(row.tooltip));
        if (auto* label = qobject_cast<QLabel*>(widget))
            QCOMPARE(label->text(), QString::fromStdString(row.caption));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            QCOMPARE(button->text(), QString::fromStdString(row.caption));
    }
    for (QWidget* widget : window->findChildren<QWidget*>())
        QVERIFY2(!widget->toolTip().contains(PseudoTranslator::mark),
                 qPrintable(widget->objectName()));
}

void LanguagesTest::thePlannerSpeaksTheLanguageChosen_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("efficiency"); // the caption of the efficiency's row
    // The trade's own words (translations/glossary.md), written here apart from the catalogues.
    QTest::newRow("de") << u"de"_s << u"Nächste Abscheidung planen"_s << u"Stromausbeute (%)"_s;
    QTest::newRow("fr") << u"fr"_s << u"Planifier le prochain dépôt"_s
                        << u"Rendement cathodique (%)"_s;
    QTest::newRow("es") << u"es"_s << u"Planificar el próximo depósito"_s
                        << u"Eficiencia de corriente (%)"_s;
    QTest::newRow("zh_CN") << u"zh_CN"_s << u"规划下一次电镀"_s << u"电流效率 (%)"_s;
    QTest::newRow("ja") << u"ja"_s << u"次のめっきを計画"_s << u"電流効率 (%)"_s;
    QTest::newRow("en") << u"en"_s << u"Plan the next deposit"_s << u"Current efficiency (%)"_s;
}

// The title, the efficiency's caption (its accelerator aside) and Qt's own Close button.
void LanguagesTest::thePlannerSpeaksTheLanguageChosen() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, efficiency);
    useLanguage(language);
    PlannerWindow* planner = openPlanner();
    QVERIFY(planner);
    QCOMPARE(planner->windowTitle(), title);
    QStringList captions;
    for (QLabel* label : planner->findChildren<QLabel*>())
        captions.append(QString(label->text()).remove(QRegularExpression(u"\\(&.\\)|&"_s)));
    QVERIFY2(captions.contains(efficiency), qPrintable(captions.join(u" | "_s)));
    const QString close = planner->findChild<QAbstractButton*>(u"close"_s)->text();
    QCOMPARE(QString(close).remove(u'&') == u"Close"_s, language == u"en"_s);
}

// Under the pseudo-translation every word the planner shows is marked, so each carries the mark.
void LanguagesTest::everyShownTextOfThePlannerIsMarked() {
    useLanguage(u"pseudo"_s);
    PlannerWindow* planner = openPlanner();
    QVERIFY(planner);
    QStringList unmarked;
    static const QRegularExpression word(u"[A-Za-z]{3,}"_s);
    for (const QString& text : shownTexts(planner))
        if (text.contains(word) && !text.contains(PseudoTranslator::mark))
            unmarked.append(text);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(u" | "_s)));
}

void LanguagesTest::thePlannerFitsItsTextsInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : offeredLanguages())
        QTest::newRow(qPrintable(language)) << language;
    QTest::newRow("pseudo") << u"pseudo"_s;
}

// With the typical run taken, then made as small as it lets itself be.
void LanguagesTest::thePlannerFitsItsTextsInEveryLanguage() {
    QFETCH(QString, language);
    useLanguage(language);
    chooseByClick("Element1", 22);
    typeInto("v1", u"2"_s);
    typeInto("p1", u"100"_s);
    typeDeposit();
    click(control("Command1"));
    PlannerWindow* planner = openPlanner();
    QVERIFY(planner);
    QTest::keyClicks(planner->findChild<QLineEdit*>(u"target"_s), u"25"_s);
    QVERIFY(planner->shownPlan());
    QTRY_VERIFY2(clippedLabels(planner).isEmpty(),
                 qPrintable(clippedLabels(planner).join(u"; "_s)));
    QCoreApplication::sendPostedEvents();
    planner->resize(1, 1);
    QCoreApplication::sendPostedEvents();
    QTRY_VERIFY2(clippedLabels(planner).isEmpty(),
                 qPrintable(clippedLabels(planner).join(u"; "_s)));
}

// Qt's catalogue names a message box's OK in the language ("Aceptar"); the main window's stays.
void LanguagesTest::theMainWindowsMessageKeepsItsButton() {
    useLanguage(u"es"_s);
    QString button;
    const int boxes =
        closingMessageBoxes([&] { click(control("Command1")); },
                            [&](QMessageBox* box) { button = box->buttons().value(0)->text(); });
    QCOMPARE(boxes, 1);
    QCOMPARE(button, u"OK"_s);
}

} // namespace ionvale::test

QTEST_MAIN(ionvale::test::LanguagesTest)
#include "languages_test.moc"
