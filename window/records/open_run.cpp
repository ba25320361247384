/*
 * Takes a run from a file or from a text to the window's sheet. The menu's path goes from openRun
 * through the question about unsaved results and the file dialog to openRunFile, which reads the
 * file; openRunText joins it at replayRunText, where both are checked and replayed. Refusals come
 * before the replay, the first step that changes the sheet. Neither openRunFile nor openRunText
 * asks about unsaved results, so their callers must use mayReplaceTheRun first where that matters.
 */
#include "window/records/open_run.h"

#include "form/key_decision.h"
#include "records/replay.h"
#include "records/run_file.h"
#include "window/main/main_window.h"
#include "window/qt_text.h"
#include "window/records/run_file_dialog.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include <filesystem>
#include <string_view>
#include <variant>

namespace ionvale {

namespace {

QString fieldList(const std::vector<Field>& fields) {
    QStringList names;
    for (Field field : fields)
        names << qtText(nameOf(field));
    return names.join(QStringLiteral(", "));
}

// A text for a message: control characters, quotes and backslashes as JSON writes them, and a long
// text cut.
QString quoted(const std::string& text) {
    QString shown;
    const QString whole = qtText(text);
    constexpr int longest = 40;
    // The cut comes before the escaping, so 40 line feeds show as 80 characters.
    for (const QChar character : whole.left(longest)) {
        switch (character.unicode()) {
        case u'"':
            shown += QStringLiteral("\\\"");
            break;
        case u'\\':
            shown += QStringLiteral("\\\\");
            break;
        case u'\n':
            shown += QStringLiteral("\\n");
            break;
        case u'\r':
            shown += QStringLiteral("\\r");
            break;
        case u'\t':
            shown += QStringLiteral("\\t");
            break;
        default:
            if (character.unicode() < 0x20 || character.unicode() == 0x7f)
                shown += QStringLiteral("\\u%1").arg(int(character.unicode()), 4, 16, QChar(u'0'));
            else
                shown += character;
        }
    }
    // The count is that of the whole text: one of 50 characters shows its first 40, then "... (50
    // characters)".
    if (whole.size() > longest)
        shown += QStringLiteral("... (%1 characters)").arg(whole.size());
    return u'"' + shown + u'"';
}

// Why the run's inputs could not stand in the window as the file gives them: every input must be
// a text that typing gives, since replaying "1.5\n2" key by key would show 1.2 and a paste would
// put in what no key could. Empty when all of them could.
QString untypableInput(const records::Run& run) {
    // An input and its field share the index i, so both arrays must keep the same order. The first
    // input that fails is the one reported.
    for (std::size_t i = 0; i < records::runInputFields.size(); ++i) {
        const std::string& text = run.inputs[i];
        const std::string typed = typedThroughFilter(text);
        if (typed == text)
            continue;
        const QString name = qtText(nameOf(records::runInputFields[i]));
        // The three texts go in with one arg call, so a "%3" in the file's own text is shown and
        // not filled in.
        return QStringLiteral("\"inputs.%1\" holds %2, which cannot be typed into %1: its keys are "
                              "the digits, \".\" and \"-\", and typing this text gives %3.")
            .arg(name, quoted(text), quoted(typed));
    }
    return {};
}

} // namespace

namespace {

// A run file's text checked whole, then replayed; `path` is its file, empty for a run kept
// elsewhere (the journal's).
bool replayRunText(MainWindow& window, std::string_view text, const QString& name,
                   const QString& path) {
    auto parsed = records::parseRunFile(text);
    if (const auto* error = std::get_if<records::RunFileError>(&parsed)) {
        tellAboutRun(window,
                     QStringLiteral("%1 was not opened. %2").arg(name, qtText(error->message)));
        return false;
    }
    // This must stay ahead of replayRun: a text that typing would alter is refused while the sheet
    // still holds the old run.
    if (const QString untypable = untypableInput(std::get<records::ParsedRun>(parsed).run);
        !untypable.isEmpty()) {
        tellAboutRun(window, QStringLiteral("%1 was not opened. %2").arg(name, untypable));
        return false;
    }
    const records::ParsedRun& run = std::get<records::ParsedRun>(parsed);
    // Only a file read whole and sound reaches the sheet.
    const records::ReplayOutcome outcome = records::replayRun(window.sheet(), run.run);
    // After the replay, since runKept stores the count of Calculates as it stands: any that the
    // replay ran then count as kept, and the next Open run does not ask about them.
    runKept(window, path);
    QStringList notices;
    for (const std::string& notice : run.notices)
        notices << qtText(notice);
    // From here on nothing is refused: differences are told, but the run stays in the window and
    // the return is true.
    if (!outcome.unrestoredInputs.empty())
        notices << QStringLiteral("Typed as the file gives them, these inputs now read "
                                  "otherwise: %1.")
                       .arg(fieldList(outcome.unrestoredInputs));
    if (!outcome.changedResults.empty())
        notices << QStringLiteral("The results now differ from the ones saved in %1 (%2); the "
                                  "window shows the new ones.")
                       .arg(name, fieldList(outcome.changedResults));
    // One box for all notices, a blank line between them, and no box when there are none.
    if (!notices.isEmpty())
        tellAboutRun(window, notices.join(QStringLiteral("\n\n")));
    return true;
}

} // namespace

// The test compares counts of Calculates, so inputs typed without a Calculate raise no question.
bool mayReplaceTheRun(MainWindow& window) {
    if (!calculatedSinceKept(window))
        return true;
    QMessageBox box(QMessageBox::Question, qtText(programTitle),
                    QStringLiteral("The results of the last Calculate are not saved. Open a run "
                                   "in their place?"),
                    QMessageBox::Open | QMessageBox::Cancel, &window);
    box.setObjectName(QStringLiteral("openOverUnsavedRun"));
    // Enter and Escape both keep the present results; only a press of Open gives true.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Open;
}

void openRunFile(MainWindow& window, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // Built from UTF-16, the path does not depend on the system's narrow encoding for names
    // outside ASCII.
    const auto bytes = records::readRunFile(std::filesystem::path(path.toStdU16String()));
    if (const auto* error = std::get_if<records::RunFileError>(&bytes)) {
        // A read error's message continues the sentence that the name begins, while a parse
        // error's follows "was not opened."
        tellAboutRun(window, name + u' ' + qtText(error->message));
        return;
    }
    replayRunText(window, std::get<std::string>(bytes), name, path);
}

bool openRunText(MainWindow& window, std::string_view text, const QString& name) {
    // With an empty path runKept leaves the dialogs' folder alone but still marks the results as
    // kept.
    return replayRunText(window, text, name, {});
}

void openRun(MainWindow& window) {
    // The dialog is looked for first, so a second Open run brings it forward without putting the
    // question again.
    if (raiseShownRunDialog(window) || !mayReplaceTheRun(window))
        return;
    // Returns while the dialog is still open; the lambda runs once a file is chosen, and
    // cancelling leaves the run on screen.
    askForRunFile(window, QFileDialog::AcceptOpen,
                  [&window](const QString& path) { openRunFile(window, path); });
}

} // namespace ionvale
