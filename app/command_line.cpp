/*
 * Turns the words of the command line into a CommandLineOutcome and, where that outcome opens no
 * window, prints its texts. answeredWithoutWindow decodes argv and hands it to readCommandLine,
 * which parses, decides and words the answer but prints nothing itself. That first reading runs
 * before an application exists, so its texts are English. Where another language applies and there
 * is something to print, the same arguments are read again with a short-lived application and its
 * catalogues in place.
 */
#include "app/command_line.h"

#include "app/language.h"
#include "form/settings.h"
#include "window/qt_text.h"

#include "build_version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

namespace ionvale {
namespace {

struct ToolkitOption {
    const char* name;
    // Decides whether the parser takes the next word as the option's value. Were it false for
    // "platform", "-platform offscreen" would leave "offscreen" over as a positional argument, to
    // be opened as a run file.
    bool takesValue;
};

// The options that QApplication takes out of the command line itself: they are accepted here
// and left for it. Each may be given with one dash or two.
constexpr ToolkitOption toolkitOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"testability", false},
};

// The help's and the refusals' texts, translated once the catalogues are installed
// (answeredWithoutWindow).
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(ionvale::CommandLine)
};

// Ends in its own line break, because the text is printed with fputs, which adds none.
QString versionText() {
    return QStringLiteral("%1 %2\n").arg(qtText(settings::name), qtText(build::version));
}

} // namespace

// The order of the checks decides which answer wins: a parse error, then a language not offered,
// then help, version and surplus files. So "--help a b" shows the help with status 0, although two
// files alone would be refused.
CommandLineOutcome readCommandLine(const QStringList& arguments) {
    // Parser and options are built anew in each call, since tr() gives the text of the moment: the
    // second reading gets translated descriptions only because nothing is kept from the first.
    QCommandLineParser parser;
    // Qt's own options come with one dash (-platform offscreen), so words after one dash are
    // names, not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        CommandLine::tr("Electroplating and electrodeposition calculator. Opens its window, in\n"
                        "which a deposit of up to three elements is described and calculated.\n"
                        "Bugs are reported at %1")
            .arg(qtText(settings::bugTracker)));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Displays this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLine::tr("Displays the version and exits."));
    // The last argument, the value's name, is what makes this option take a value; "--language" at
    // the end of the line is therefore a parse error.
    const QCommandLineOption language(
        QStringLiteral("language"),
        CommandLine::tr("Shows the texts beyond the main window in this language: %1. The main "
                        "window reads the same in every language. Without it, the system's "
                        "language, or English where it is not offered.")
            .arg(offeredLanguages().join(QStringLiteral(", "))),
        CommandLine::tr("code"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(language);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 CommandLine::tr("A run file (.ionvale) to open in the window."),
                                 CommandLine::tr("[file]"));
    for (const ToolkitOption& option : toolkitOptions) {
        QCommandLineOption accepted(QString::fromLatin1(option.name));
        if (option.takesValue) {
            accepted.setValueName(QStringLiteral("value"));
        }
        accepted.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(accepted);
    }

    const QString program = QStringLiteral("ionvale");
    CommandLineOutcome outcome;
    // Fills the outcome through references, so it has to be called before the return and leaves
    // outcome.language as already set.
    const auto refuse = [&](const QString& why) {
        outcome.opensWindow = false;
        outcome.exitStatus = usageExitStatus;
        outcome.standardError =
            CommandLine::tr("%1: %2\nTry '%1 --help' for the options.\n").arg(program, why);
    };
    // parse() only reports failure, where process() would print and end the program itself,
    // leaving no outcome to translate or return.
    const bool parsed = parser.parse(arguments);
    const std::optional<QString> chosen =
        parsed && parser.isSet(language) ? offeredLanguage(parser.value(language)) : std::nullopt;
    // Set before any refusal, so that a refusal too can be printed in a fitting language. With
    // "--language xx" nothing is chosen, and the refusal comes in the system's language.
    outcome.language = chosen ? *chosen : systemLanguage(QLocale::system().uiLanguages());
    if (!parsed) {
        refuse(parser.errorText());
    } else if (parser.isSet(language) && !chosen) {
        refuse(CommandLine::tr("the language '%1' is not offered; these are: %2.")
                   .arg(parser.value(language), offeredLanguages().join(QStringLiteral(", "))));
    } else if (parser.isSet(help)) {
        outcome.opensWindow = false;
        // Qt's usage line names the program as it was started (or, before QApplication exists,
        // a placeholder): the command's own name reads better.
        const QString text = parser.helpText();
        // The rest of the help is taken from its first line break on, that break included, so the
        // new usage line needs none of its own.
        outcome.standardOutput = CommandLine::tr("Usage: %1 [options] [file]").arg(program) +
                                 text.mid(text.indexOf(u'\n'));
    } else if (parser.isSet(version)) {
        outcome.opensWindow = false;
        outcome.standardOutput = versionText();
    } else if (parser.positionalArguments().size() > 1) {
        // Index 1 is the first file too many; with three files given, the third is not mentioned.
        refuse(CommandLine::tr("opens one run file, but was given '%1' as well.")
                   .arg(parser.positionalArguments().at(1)));
    } else if (!parser.positionalArguments().isEmpty()) {
        outcome.runFile = parser.positionalArguments().constFirst();
    }
    return outcome;
}

// *language is written in either case, *exitStatus only when true is returned.
bool answeredWithoutWindow(int argc, char* argv[], int* exitStatus, QString* language) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        // Decoded by hand because QCoreApplication::arguments() needs an application, and none
        // exists yet.
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    CommandLineOutcome outcome = readCommandLine(arguments);
    *language = outcome.language;
    if (outcome.opensWindow) {
        return false;
    }
    if (outcome.language != QLatin1StringView(englishLanguage)) {
        // The answer again, in the language chosen: a translator needs an application, and
        // Qt's catalogue translates the parser's own texts ("Options:", "Unknown option").
        int count = 1;
        // A count of 1 shows this application the program's name alone, so it takes no options out
        // of argv. It keeps a reference to count, which must therefore be declared first and
        // outlive it.
        const QCoreApplication core(count, argv);
        // Declared after the application, so that the translators are gone before it ends.
        const Catalogues catalogues(outcome.language);
        outcome = readCommandLine(arguments);
    }
    std::fputs(outcome.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.standardError.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
    *exitStatus = outcome.exitStatus;
    return true;
}

} // namespace ionvale
