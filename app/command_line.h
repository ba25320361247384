// The program's command line, read before any window or display is touched: --help and --version
// answer on standard output and end the program, an unknown option or a second argument is
// refused on standard error with exit status 2, and the toolkit's own options (-platform, -style,
// ...) are left for QApplication. One argument is a run file for the window to open, as a file
// manager passes it. --language CODE
// chooses the language of the texts beyond the main window, the help's among them.
#pragma once

#include <QString>
#include <QStringList>

namespace ionvale {

struct CommandLineOutcome {
    bool opensWindow = true; // false: print the texts below and end with exitStatus
    int exitStatus = 0;
    QString standardOutput;
    QString standardError;
    QString runFile;  // the run file to open, empty for none
    QString language; // the one --language names, else the system's (app/language.h)
};

// The exit status of a refused command line, as for a misused shell command.
inline constexpr int usageExitStatus = 2;

// arguments[0] is the program, as in argv.
CommandLineOutcome readCommandLine(const QStringList& arguments);

// Reads argv; where the window is not to open, prints the outcome's texts in the language chosen
// and returns true, with the exit status in *exitStatus. Otherwise *language is the language
// chosen.
bool answeredWithoutWindow(int argc, char* argv[], int* exitStatus, QString* language);

} // namespace ionvale
