#include "app/command_line.h"

#include "form/settings.h"
#include "window/qt_text.h"

#include "build_version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

namespace ionvale {
namespace {

struct ToolkitOption {
    const char* name;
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

QString versionText() {
    return QStringLiteral("%1 %2\n").arg(qtText(settings::name), qtText(build::version));
}

} // namespace

CommandLineOutcome readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options come with one dash (-platform offscreen), so words after one dash are
    // names, not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Electroplating and electrodeposition calculator. Opens its window, in\n"
                       "which a deposit of up to three elements is described and calculated.\n"
                       "Bugs are reported at %1")
            .arg(qtText(settings::bugTracker)));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A run file (.ionvale) to open in the window."),
                                 QStringLiteral("[file]"));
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
    const auto refuse = [&](const QString& why) {
        outcome.opensWindow = false;
        outcome.exitStatus = usageExitStatus;
        outcome.standardError =
            QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(program, why);
    };
    if (!parser.parse(arguments)) {
        refuse(parser.errorText());
    } else if (parser.isSet(help)) {
        outcome.opensWindow = false;
        // Qt's usage line names the program as it was started (or, before QApplication exists,
        // a placeholder): the command's own name reads better.
        const QString text = parser.helpText();
        outcome.standardOutput = QStringLiteral("Usage: %1 [options] [file]").arg(program) +
                                 text.mid(text.indexOf(u'\n'));
    } else if (parser.isSet(version)) {
        outcome.opensWindow = false;
        outcome.standardOutput = versionText();
    } else if (parser.positionalArguments().size() > 1) {
        refuse(QStringLiteral("opens one run file, but was given '%1' as well.")
                   .arg(parser.positionalArguments().at(1)));
    } else if (!parser.positionalArguments().isEmpty()) {
        outcome.runFile = parser.positionalArguments().constFirst();
    }
    return outcome;
}

bool answeredWithoutWindow(int argc, char* argv[], int* exitStatus) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    const CommandLineOutcome outcome = readCommandLine(arguments);
    if (outcome.opensWindow) {
        return false;
    }
    std::fputs(outcome.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.standardError.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
    *exitStatus = outcome.exitStatus;
    return true;
}

} // namespace ionvale
