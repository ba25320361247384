// The command line as a Qt program's: --help and --version answer on standard output and open no
// window; an unknown option, a missing value or an argument is refused with exit status 2 on
// standard error; the toolkit's own options are left for QApplication. And the font check that
// start-up makes: only a font with the metrics of "Times New Roman" passes.
#include "app/command_line.h"
#include "app/language.h"
#include "window/fonts.h"
#include "window/main/font_check.h"

#include <QApplication>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QTest>

namespace ionvale::test {

using namespace Qt::StringLiterals;

// Checks the command-line reader, the language choice and the font check by calling them directly,
// so no case here starts the program. Most tests come in pairs: the function ending in _data fills
// a table, and Qt Test then runs its partner once per row, which takes the row's cells out by
// column name with QFETCH. Command lines go to readCommandLine() with the program's name first,
// and the tests compare the outcome's fields: whether a window opens, the exit status, the two
// output texts, the run file and the language. No state passes from one test to the next.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void helpAndVersionAnswerWithoutWindow_data();
    void helpAndVersionAnswerWithoutWindow();
    void refusedLinesExitWithStatus2_data();
    void refusedLinesExitWithStatus2();
    void aRunFileOpensTheWindowWithIt_data();
    void aRunFileOpensTheWindowWithIt();
    void theLanguageFollowsTheSystemOrTheOption_data();
    void theLanguageFollowsTheSystemOrTheOption();
    void aLanguageNotOfferedIsRefusedWithTheOffered();
    void toolkitOptionsOpenTheWindow_data();
    void toolkitOptionsOpenTheWindow();
    void onlyTimesMetricsAreCompatible_data();
    void onlyTimesMetricsAreCompatible();
    void theInstalledStandInGivesNoWarning();
};

void CommandLineTest::theLanguageFollowsTheSystemOrTheOption_data() {
    QTest::addColumn<QStringList>("uiLanguages"); // the system's, in order of preference
    QTest::addColumn<QString>("option");          // --language's code, or none
    QTest::addColumn<QString>("chosen");
    // A null text marks the rows without --language; the test sends those to systemLanguage() and
    // the others to offeredLanguage().
    const QString none;
    QTest::newRow("German desktop") << QStringList{u"de-DE"_s, u"de"_s} << none << u"de"_s;
    QTest::newRow("Austrian German") << QStringList{u"de-AT"_s} << none << u"de"_s;
    QTest::newRow("Canadian French") << QStringList{u"fr-CA"_s} << none << u"fr"_s;
    QTest::newRow("Mexican Spanish") << QStringList{u"es-MX"_s} << none << u"es"_s;
    QTest::newRow("Simplified Chinese by script")
        << QStringList{u"zh-Hans-CN"_s} << none << u"zh_CN"_s;
    QTest::newRow("Singapore writes simplified") << QStringList{u"zh-SG"_s} << none << u"zh_CN"_s;
    // Chinese alone is not enough for zh_CN: zh-TW is passed over and the next entry, en-US, gives
    // en.
    QTest::newRow("Taiwan is not offered, English follows")
        << QStringList{u"zh-TW"_s, u"en-US"_s} << none << u"en"_s;
    QTest::newRow("Traditional script is not offered")
        << QStringList{u"zh-Hant-HK"_s, u"ja-JP"_s} << none << u"ja"_s;
    // The list's order decides, not the order in which the program offers its languages: it-IT is
    // skipped, and fr-FR wins over de-DE.
    QTest::newRow("the first offered wins")
        << QStringList{u"it-IT"_s, u"fr-FR"_s, u"de-DE"_s} << none << u"fr"_s;
    QTest::newRow("English before German")
        << QStringList{u"en-GB"_s, u"de-DE"_s} << none << u"en"_s;
    // With nothing to match, as with an empty list, the answer is English rather than no language.
    QTest::newRow("none offered") << QStringList{u"it-IT"_s, u"pt-BR"_s} << none << u"en"_s;
    QTest::newRow("no languages at all") << QStringList{} << none << u"en"_s;
    QTest::newRow("the option over the system") << QStringList{u"de-DE"_s} << u"ja"_s << u"ja"_s;
    // The code is matched without regard to case and with '-' for '_', but comes back in the
    // program's own spelling: ZH-cn gives zh_CN.
    QTest::newRow("the option in any case and with a region")
        << QStringList{u"en-US"_s} << u"ZH-cn"_s << u"zh_CN"_s;
    QTest::newRow("English by option on a French desktop")
        << QStringList{u"fr-FR"_s} << u"en"_s << u"en"_s;
}

void CommandLineTest::theLanguageFollowsTheSystemOrTheOption() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, option);
    QFETCH(QString, chosen);
    // Both branches end as an optional, so that one comparison below serves the system's choice
    // and the option's.
    const std::optional<QString> offered =
        option.isEmpty() ? std::optional(systemLanguage(uiLanguages)) : offeredLanguage(option);
    // A language that was not found shows up as "(none)" in the failure message, where reading the
    // empty optional would be undefined.
    QCOMPARE(offered.value_or(u"(none)"_s), chosen);
    // Rows with an option are tried a second time through the whole command line, which must
    // arrive at the same spelling of the code.
    if (!option.isEmpty()) {
        const CommandLineOutcome outcome = readCommandLine({u"ionvale"_s, u"--language"_s, option});
        QVERIFY(outcome.opensWindow);
        QCOMPARE(outcome.language, chosen);
    }
}

void CommandLineTest::aLanguageNotOfferedIsRefusedWithTheOffered() {
    // The empty code is a value that was given, so it gets the same refusal as an unknown
    // language, with '' in the message.
    for (const QString& code : {u"it"_s, u"zh_TW"_s, u""_s}) {
        const CommandLineOutcome outcome = readCommandLine({u"ionvale"_s, u"--language"_s, code});
        QVERIFY(!outcome.opensWindow);
        QCOMPARE(outcome.exitStatus, 2);
        // The whole message is compared, down to the order of the codes and the last line feed, so
        // a change to the offered languages must be made here too.
        QCOMPARE(outcome.standardError,
                 u"ionvale: the language '%1' is not offered; these are: en, de, fr, es, zh_CN, "
                 "ja.\nTry 'ionvale --help' for the options.\n"_s.arg(code));
    }
    const CommandLineOutcome help = readCommandLine({u"ionvale"_s, u"--help"_s});
    QVERIFY(help.standardOutput.contains(u"--language <code>"_s));
}

void CommandLineTest::helpAndVersionAnswerWithoutWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("help"); // else the version
    QTest::newRow("--help") << QStringList{u"ionvale"_s, u"--help"_s} << true;
    QTest::newRow("-h") << QStringList{u"ionvale"_s, u"-h"_s} << true;
    // The reader must know that -platform takes a value; otherwise offscreen would count as an
    // argument of the program's own.
    QTest::newRow("help after a toolkit option")
        << QStringList{u"ionvale"_s, u"-platform"_s, u"offscreen"_s, u"--help"_s} << true;
    QTest::newRow("--version") << QStringList{u"ionvale"_s, u"--version"_s} << false;
    QTest::newRow("-v") << QStringList{u"ionvale"_s, u"-v"_s} << false;
}

void CommandLineTest::helpAndVersionAnswerWithoutWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, help);
    const CommandLineOutcome outcome = readCommandLine(arguments);
    QVERIFY(!outcome.opensWindow);
    QCOMPARE(outcome.exitStatus, 0);
    // QString compares null and empty as equal, so this asks only that nothing was written.
    QCOMPARE(outcome.standardError, QString());
    if (help) {
        QVERIFY(outcome.standardOutput.startsWith(u"Usage: ionvale [options] [file]\n"_s));
        for (const QString& listed : {u"-h, --help"_s, u"-v, --version"_s,
                                      u"A run file (.ionvale) to open in the window."_s}) {
            QVERIFY2(outcome.standardOutput.contains(listed), qPrintable(listed));
        }
        // The toolkit's options are accepted but not the program's to explain.
        QVERIFY(!outcome.standardOutput.contains(u"platform"_s));
    } else {
        // The release's version, or a development build's with its commit; app.program holds
        // the commit against git's.
        const QRegularExpression version(
            u"^Ionvale "_s + QRegularExpression::escape(u"" IONVALE_EXPECTED_VERSION ""_s) +
            u"(\\+git\\.[0-9a-f]{12})?\\n$"_s);
        // The expected version is escaped so that its points match only points. After it may come
        // "+git." and exactly 12 lower-case hex digits, as in +git.0123456789ab, then one line
        // feed and nothing more.
        QVERIFY2(version.match(outcome.standardOutput).hasMatch(),
                 qPrintable(outcome.standardOutput));
    }
}

void CommandLineTest::refusedLinesExitWithStatus2_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named"); // the part of the line the message names
    QTest::newRow("unknown long option") << QStringList{u"ionvale"_s, u"--bogus"_s} << u"bogus"_s;
    // The quotes belong to the search: a bare x could be found in some other word of the message.
    QTest::newRow("unknown short option") << QStringList{u"ionvale"_s, u"-x"_s} << u"'x'"_s;
    // Bundled letters are read as one unknown name, hv, and not as -h followed by -v.
    QTest::newRow("letters bundled") << QStringList{u"ionvale"_s, u"-hv"_s} << u"hv"_s;
    // A valid --version does not excuse the rest of the line: the unknown option still turns the
    // answer into a refusal.
    QTest::newRow("unknown after --version")
        << QStringList{u"ionvale"_s, u"--version"_s, u"--bogus"_s} << u"bogus"_s;
    QTest::newRow("toolkit option without its value")
        << QStringList{u"ionvale"_s, u"-platform"_s} << u"platform"_s;
    // One argument is allowed, the run file, so the message must name the second one.
    QTest::newRow("a second argument")
        << QStringList{u"ionvale"_s, u"a.ionvale"_s, u"deposit.txt"_s} << u"deposit.txt"_s;
}

void CommandLineTest::refusedLinesExitWithStatus2() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const CommandLineOutcome outcome = readCommandLine(arguments);
    QVERIFY(!outcome.opensWindow);
    QCOMPARE(outcome.exitStatus, 2);
    QCOMPARE(outcome.standardOutput, QString());
    QVERIFY2(outcome.standardError.startsWith(u"ionvale: "_s), qPrintable(outcome.standardError));
    QVERIFY2(outcome.standardError.contains(named), qPrintable(outcome.standardError));
    // Each refusal must also point the user to --help, whatever was wrong with the line.
    QVERIFY(outcome.standardError.contains(u"--help"_s));
}

// A file manager opens a run by starting the program with its file, after any toolkit option.
void CommandLineTest::aRunFileOpensTheWindowWithIt_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("runFile");
    QTest::newRow("nothing") << QStringList{u"ionvale"_s} << QString();
    // The blank and the letter outside ASCII must come through unchanged.
    QTest::newRow("a file") << QStringList{u"ionvale"_s, u"runs/Ölbad 3.ionvale"_s}
                            << u"runs/Ölbad 3.ionvale"_s;
    QTest::newRow("after -platform NAME")
        << QStringList{u"ionvale"_s, u"-platform"_s, u"offscreen"_s, u"b.ionvale"_s}
        << u"b.ionvale"_s;
    // After "--" a word is an argument even when it begins with dashes, so this neither prints the
    // help nor is refused.
    QTest::newRow("after --, named like an option")
        << QStringList{u"ionvale"_s, u"--"_s, u"--help.ionvale"_s} << u"--help.ionvale"_s;
}

void CommandLineTest::aRunFileOpensTheWindowWithIt() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, runFile);
    const CommandLineOutcome outcome = readCommandLine(arguments);
    QVERIFY2(outcome.opensWindow, qPrintable(outcome.standardError));
    QCOMPARE(outcome.runFile, runFile);
    QCOMPARE(outcome.standardError, QString());
}

void CommandLineTest::toolkitOptionsOpenTheWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList{u"ionvale"_s};
    QTest::newRow("-platform NAME") << QStringList{u"ionvale"_s, u"-platform"_s, u"offscreen"_s};
    // Here the value sits in the same word after '=' and the option has two dashes; the reader
    // must accept both spellings.
    QTest::newRow("--platform=NAME") << QStringList{u"ionvale"_s, u"--platform=xcb"_s};
    // One option with a value and one without: taking a value for -reverse would fail for want of
    // a word, and taking none for -style would leave fusion as a run file.
    QTest::newRow("-style NAME and -reverse")
        << QStringList{u"ionvale"_s, u"-style"_s, u"fusion"_s, u"-reverse"_s};
    QTest::newRow("-display and -geometry")
        << QStringList{u"ionvale"_s, u"-display"_s, u":1"_s, u"-geometry"_s, u"825x577"_s};
}

void CommandLineTest::toolkitOptionsOpenTheWindow() {
    QFETCH(QStringList, arguments);
    const CommandLineOutcome outcome = readCommandLine(arguments);
    QVERIFY2(outcome.opensWindow, qPrintable(outcome.standardError));
    QCOMPARE(outcome.standardOutput, QString());
    QCOMPARE(outcome.standardError, QString());
    QCOMPARE(outcome.runFile, QString()); // a toolkit option's value is no run file
}

void CommandLineTest::onlyTimesMetricsAreCompatible_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("compatible");
    QTest::newRow("the Microsoft font") << u"Times New Roman"_s << true;
    QTest::newRow("its stand-in") << u"Liberation Serif"_s << true;
    QTest::newRow("in other case") << u"liberation serif"_s << true;
    // The refused families include near misses: another Liberation font, and Times, which is only
    // the beginning of an accepted name.
    QTest::newRow("DejaVu Serif") << u"DejaVu Serif"_s << false;
    QTest::newRow("Liberation Sans") << u"Liberation Sans"_s << false;
    QTest::newRow("Times") << u"Times"_s << false;
    QTest::newRow("after it in the alphabet") << u"URW Bookman"_s << false;
    QTest::newRow("no family") << QString() << false;
}

void CommandLineTest::onlyTimesMetricsAreCompatible() {
    QFETCH(QString, family);
    QFETCH(bool, compatible);
    QCOMPARE(isMetricCompatible(family), compatible);
}

// The test machine has Liberation (scripts/setup run installs it): the window's font finds it.
void CommandLineTest::theInstalledStandInGivesNoWarning() {
    // Qt's offscreen platform on Windows reads no font files, so no family resolves there.
    if (QFontDatabase::families().isEmpty()) {
        // QSKIP leaves the function and reports the test as skipped, so the comparisons below run
        // only where fonts can be found.
        QSKIP("this platform plug-in has no font database");
    }
    // An empty warning means that the font passed; the window's and the button's fonts are checked
    // separately.
    QCOMPARE(fontWarning(fonts::fontOf(fonts::window)), QString());
    QCOMPARE(fontWarning(fonts::fontOf(fonts::button)), QString());
}

} // namespace ionvale::test

// QTEST_MAIN creates the GUI application object before any test runs, which QFontDatabase needs.
// The .moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ionvale::test::CommandLineTest)
#include "command_line_test.moc"
