// The form menu's rows for keeping a run, driven as a person does: right click, shortcuts from
// inside the fields, the real file dialog typed into, the message boxes answered.
#include "form/settings.h"
#include "window/qt_text.h"

#include "modal_script.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <deque>

using namespace Qt::StringLiterals;

namespace ionvale::test {

// Drives each row through the window and then checks what it left behind: the shown texts, the
// clipboard, the files on disk or Qt's settings. Where a row opens file dialogs or message boxes,
// their answers are given to a ModalScript as steps, listed in the order in which the boxes come
// up, and run() is given the action that opens them. The rows are reached both by chords, which
// need a focused field, and by triggering the action directly.
class RecordsTest : public WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after every test function and every data row, so
    // no test sees the sheet of another.
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void rightClickOnALabelOffersTheRows();
    void copyResultsFromInsideAFieldPutsBothTables();
    void saveThenOpenRestoresTheRun();
    void saveAsksBeforeOverwriting();
    void dialogsStartInTheDocumentsThenInTheLastRunsFolder();
    // Qt Test pairs a _data slot with the slot of the same name, which then runs once for each row
    // added.
    void dialogsLeaveNoHistory_data();
    void dialogsLeaveNoHistory();
    void aBadFileLeavesTheSheetAsItWas_data();
    void aBadFileLeavesTheSheetAsItWas();
    void aFifoIsRefusedAtOnce();
    void openingOverUnsavedResultsAsksFirst();
    void resultsThatNowDifferAreReported();
    void aboutNamesTheVersionAndClosesWithEscape();

private:
    // Chooses copper, fills in the deposit and calculates, so it leaves results that are not yet
    // saved. The picker must have no row when this starts: chooseByKeyboard(22) presses Down 23
    // times, the first press landing on row 0.
    void enterTypicalCopper() {
        click(textField("Element1"));
        chooseByKeyboard(22); // Copper
        typeInto("v1", u"2"_s);
        typeInto("p1", u"100"_s);
        typeDeposit();
        click(control("Command1"));
    }
    // Takes the texts of pickers, inputs and results from the widgets themselves, so two calls
    // compare equal when a person would see the same sheet in these fields.
    QStringList shownTexts() const {
        QStringList texts;
        for (const char* name : {"Element1", "Element2", "Element3", "v1", "v2", "v3", "p1", "p2",
                                 "p3", "W", "t", "Area", "I", "Volt", "c1", "w1", "cd", "Eet"})
            texts << shown(name);
        return texts;
    }
    // Belongs to the test object and so outlives the single test: files stay here for later tests
    // and data rows. A test that reuses a name must expect the overwrite question or rewrite the
    // file itself.
    QTemporaryDir folder_;
};

void RecordsTest::rightClickOnALabelOffersTheRows() {
    QWidget* label = control("Label10");
    QVERIFY(label);
    // Sent to the window, not to the label, so the label gets the click just where a person would
    // point at it.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      label->mapTo(window.get(), label->rect().center()));
    QMenu* menu = window->formMenu();
    QTRY_VERIFY(menu->isVisible());
    QStringList rows;
    // PortableText keeps the chord as "Ctrl+S" whatever the locale. A row without a shortcut ends
    // in a blank, hence "About Ionvale " below.
    for (QAction* action : menu->actions())
        rows << action->text() + u" "_s + action->shortcut().toString(QKeySequence::PortableText);
    for (const QString& row : {u"Copy results Ctrl+Shift+C"_s, u"Save run… Ctrl+S"_s,
                               u"Open run… Ctrl+O"_s, u"About Ionvale "_s})
        QVERIFY2(rows.contains(row), qPrintable(rows.join(u" | "_s)));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
}

void RecordsTest::copyResultsFromInsideAFieldPutsBothTables() {
    enterTypicalCopper();
    // Emptied first, so that a text left by something else cannot pass for the copied one.
    QApplication::clipboard()->clear();
    click(textField("W"));
    press(QKeySequence(u"Ctrl+Shift+C"_s));
    QCOMPARE(shown("W"), u"1.5"_s); // the chord did not reach the field
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    const QString text = data->text();
    // The columns after the unit are the three elements and the total; the two unused elements
    // stay empty between tabs. The efficiency is 1.5 g of the theoretical 2.370777 g, about 63.27
    // %.
    QVERIFY2(text.contains(u"\nCurrent efficiency\t%\t63.270391\t\t\t63.270391\n"_s),
             qPrintable(text));
    // The total is 2 A x 3 V x 1 h = 6 Wh, and copper's share is about 63.27 % of it.
    QVERIFY(text.contains(u"\nEnergy\tWh\t3.796224\t\t\t6\n"_s));
    QVERIFY(text.startsWith(u"Quantity\tUnit\tElement # 1\tElement # 2\tElement # 3\tTotal\n"_s));
    QVERIFY(data->hasHtml());
    QVERIFY2(data->html().contains(u"<tr><td>Theoretical weight</td><td>g</td><td>2.370777</td>"_s),
             qPrintable(data->html()));
}

void RecordsTest::saveThenOpenRestoresTheRun() {
    enterTypicalCopper();
    const QStringList saved = shownTexts();
    QCOMPARE(shown("c1"), u"63.270391"_s);
    const QString path = folder_.filePath(u"copper"_s); // the dialog adds .ionvale
    click(textField("Volt"));
    ModalScript({typePath(path)}).run([&] { press(QKeySequence(u"Ctrl+S"_s)); });
    QFile file(path + u".ionvale"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\"ionvale run\": 1"));

    // The sheet has to differ from the saved one before the open, or an open that did nothing
    // would pass the comparison at the end.
    click(control("Command2"));
    typeInto("W", u"7"_s);
    QVERIFY(shownTexts() != saved);
    click(textField("p1"));
    // One step is enough: the results were saved above, so no question comes before the file
    // dialog.
    ModalScript({typePath(path + u".ionvale"_s)}).run([&] { press(QKeySequence(u"Ctrl+O"_s)); });
    QCOMPARE(shownTexts(), saved);
    // Reads the sheet behind the window, where shownTexts() reads the widgets; both have to hold
    // the opened run.
    QCOMPARE(sheetText("w1"), u"2.370777"_s);
}

// A dialog starts in the documents, never in the working folder; after a run is saved or opened
// elsewhere, in that run's folder; and a new session starts in the documents again.
void RecordsTest::dialogsStartInTheDocumentsThenInTheLastRunsFolder() {
#ifdef Q_OS_WIN
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
    // The fixture names this folder as the user's documents through user-dirs.dirs.
    const QString documents = documentsFolder();
#endif
    // Made the current folder, and different from the documents, so a dialog that started in the
    // working folder would be noticed.
    const ScratchFolder working; // the working folder until the end of this test
    // Saves a run under the typed name and returns the folder in which the dialog stood when it
    // came up. The folder is read before the typing, because typing the path finishes the dialog.
    // Each call also makes its file's folder the last one used, which the next call relies on.
    const auto startsIn = [this](const QString& typed) {
        QString started;
        const ModalScript::Step type = typePath(typed);
        ModalScript({[&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                started = dialog->directory().absolutePath();
            type(modal);
        }}).run([&] { press(QKeySequence(u"Ctrl+S"_s)); });
        // Canonical on both sides, since a temporary folder may be reached through a symbolic link
        // and then has two spellings. If the modal widget was no file dialog, the result is empty
        // and matches no existing folder.
        return QFileInfo(started).canonicalFilePath();
    };
    const auto same = [](const QString& path) { return QFileInfo(path).canonicalFilePath(); };
    enterTypicalCopper();
    click(textField("I"));
    // The full path leads out of the documents, so this one save checks the first start and sets
    // up the second.
    QCOMPARE(startsIn(folder_.filePath(u"first"_s)), same(documents));
    QVERIFY(QFile::exists(folder_.filePath(u"first.ionvale"_s)));
    QCOMPARE(startsIn(u"bare"_s), same(folder_.path()));
    QVERIFY(QFile::exists(folder_.filePath(u"bare.ionvale"_s))); // a bare name lands there too
    QVERIFY(!QFile::exists(working.path() + u"/bare.ionvale"_s));

    // The file is copied here from outside the program, so the window can learn of this folder
    // just by opening the run in it.
    const QTemporaryDir other;
    QVERIFY(QFile::copy(folder_.filePath(u"bare.ionvale"_s), other.filePath(u"o.ionvale"_s)));
    ModalScript({typePath(other.filePath(u"o.ionvale"_s))}).run([&] {
        press(QKeySequence(u"Ctrl+O"_s));
    });
    QCOMPARE(startsIn(u"third"_s), same(other.path()));

    // A new window stands for a new session: the folder of the last run must not outlive the old
    // one.
    closeWindow();
    QVERIFY(openWindow());
    click(textField("I"));
    QCOMPARE(startsIn(u"fourth"_s), same(documents));
    QVERIFY(QFile::exists(documents + u"/fourth.ionvale"_s));
    // The bare name went into the documents themselves. Under Windows these are not a scratch
    // folder, and a file left there would bring up the overwrite question next time.
    QFile::remove(documents + u"/fourth.ionvale"_s);
    QTRY_VERIFY(!window->findChild<QFileDialog*>()); // gone before its folder goes
}

// Qt's dialog writes its folders and history into Qt's shared settings when it goes; the program
// keeps no history there: none where there were none, and another program's left as they were.
void RecordsTest::dialogsLeaveNoHistory_data() {
    QTest::addColumn<bool>("othersBefore");
    QTest::newRow("no Qt settings before") << false;
    QTest::newRow("another program's dialog settings") << true;
}

void RecordsTest::dialogsLeaveNoHistory() {
    QFETCH(bool, othersBefore);
#ifdef Q_OS_WIN
    // The registry of the tests' own wine prefix.
    const auto qtKeyExists = [] {
        // Asks for the key itself, not for values in it, so even an empty key left behind counts
        // as a trace.
        return QSettings(u"HKEY_CURRENT_USER\\Software"_s, QSettings::NativeFormat)
            .childGroups()
            .contains(u"QtProject"_s, Qt::CaseInsensitive);
    };
    QSettings(u"HKEY_CURRENT_USER\\Software"_s, QSettings::NativeFormat).remove(u"QtProject"_s);
    QVERIFY(!qtKeyExists());
#else
    // On Linux the fixture's QSettings::setPath() has moved this file into the scratch folder, so
    // removing it does not touch the user's own settings.
    const QString conf = QSettings(QSettings::UserScope, u"QtProject"_s).fileName();
    QFile::remove(conf);
#endif
    const QString elsewhere = u"file:///elsewhere/of/another/program"_s;
    if (othersBefore) {
        // The block ends the object's life here, which writes the values out before any dialog
        // opens.
        QSettings settings(QSettings::UserScope, u"QtProject"_s);
        settings.setValue(u"FileDialog/lastVisited"_s, elsewhere);
        settings.setValue(u"FileDialog/history"_s, QStringList{elsewhere});
    }
    // A folder for each data row: in folder_, the kept.ionvale of an earlier save would bring up
    // an overwrite question that the script below has no step for.
    const QTemporaryDir runs;
    enterTypicalCopper();
    ModalScript({typePath(runs.filePath(u"kept"_s))}).run([&] {
        window->formAction("saveRun")->trigger();
    });
    ModalScript({typePath(runs.filePath(u"kept.ionvale"_s))}).run([&] {
        window->formAction("openRun")->trigger();
    });
    // The check has to wait until the dialogs are gone, since it is on their way out that Qt
    // writes the settings.
    QTRY_VERIFY(!window->findChild<QFileDialog*>());
    closeWindow(); // a dialog not yet deleted goes with its window
#ifdef Q_OS_WIN
    QCOMPARE(qtKeyExists(), othersBefore);
#else
    // Works for both rows: the file must still be missing if it was missing, and still be there if
    // another program had one.
    QCOMPARE(QFile::exists(conf), othersBefore);
#endif
    if (othersBefore) {
        QSettings settings(QSettings::UserScope, u"QtProject"_s);
        // The whole list of keys is compared, so a key added beside the two seeded ones fails as
        // well as a changed value.
        QCOMPARE(settings.allKeys(),
                 QStringList({u"FileDialog/history"_s, u"FileDialog/lastVisited"_s}));
        QCOMPARE(settings.value(u"FileDialog/lastVisited"_s).toString(), elsewhere);
        QCOMPARE(settings.value(u"FileDialog/history"_s).toStringList(), QStringList{elsewhere});
    }
    QVERIFY(openWindow()); // for cleanup()
}

void RecordsTest::saveAsksBeforeOverwriting() {
    const QString path = folder_.filePath(u"kept.ionvale"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    typeInto("W", u"2.5"_s);
    // Three steps: the path, No to the overwrite question, and Escape for the file dialog, which
    // is still open after the No.
    ModalScript({typePath(path), answer(QMessageBox::No),
                 [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }})
        .run([&] { window->formAction("saveRun")->trigger(); });
    {
        QFile kept(path); // closed again: Windows replaces no file that is open
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
    }

    ModalScript({typePath(path), answer(QMessageBox::Yes)}).run([&] {
        window->formAction("saveRun")->trigger();
    });
    QFile replaced(path);
    QVERIFY(replaced.open(QIODevice::ReadOnly));
    // The old content "kept" has given way to a run holding the W typed above, stored as text and
    // not as a number.
    QVERIFY(replaced.readAll().contains("\"W\": \"2.5\""));
}

void RecordsTest::aBadFileLeavesTheSheetAsItWas_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("says");
    QTest::newRow("cut off") << QByteArray("{\n  \"ionvale run\": 1,\n  \"elements\": {\n")
                             << u"Line 4"_s;
    // Row 22 is Copper, so the row and the name contradict each other. The message has to give the
    // path of the entry at fault.
    QTest::newRow("foreign row") << QByteArray(
                                        "{\"ionvale run\": 1, \"elements\": {\"Element1\": "
                                        "{\"row\": 22, \"name\": \"Gold\", \"text\": \"\"}}}")
                                 << u"elements.Element1.name"_s;
    // The length is given because the bytes contain zeros: without it, QByteArray would stop at
    // the first one, after 8 bytes. The first byte, 0x89, cannot begin a UTF-8 character.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << u"not UTF-8"_s;
    // 2 << 20 is 2,097,152 blanks; the message must be about the size, not about the missing JSON.
    QTest::newRow("huge") << QByteArray(2 << 20, ' ') << u"larger"_s;
    // Texts that no typing gives: the key filter would have made "1.5\n2" 1.2, "abc" nothing.
    const auto withInputs = [](const char* v1, const char* w) {
        // Builds a run that is in order but for the two texts passed in. They are put between the
        // quotes unescaped, so the caller writes them as JSON: "1.5\\n2" in C++ is \n in the file
        // and a line feed once parsed.
        return QByteArray(R"({"ionvale run": 1, "elements": {
            "Element1": {"row": 22, "name": "Copper", "text": "Copper"},
            "Element2": {"row": null, "text": ""}, "Element3": {"row": null, "text": ""}},
          "inputs": {"v1": ")") +
               v1 + R"(", "v2": "", "v3": "", "p1": "100", "p2": "", "p3": "",
            "W": ")" +
               w + R"(", "t": "3600", "Area": "100", "I": "2", "Volt": ""}})";
    };
    QTest::newRow("line feed in W")
        << withInputs("2", "1.5\\n2")
        << uR"(bad.ionvale was not opened. "inputs.W" holds "1.5\n2", which cannot be typed into W: its keys are the digits, "." and "-", and typing this text gives "1.2".)"_s;
    QTest::newRow("letters in v1")
        << withInputs("abc", "1.5")
        << uR"("inputs.v1" holds "abc", which cannot be typed into v1: its keys are the digits, "." and "-", and typing this text gives "".)"_s;
    QTest::newRow("blanks in W") << withInputs("2", " 1.5") << u"\"inputs.W\" holds \" 1.5\""_s;
    // U+0663 is a digit to Unicode but not one of the keys 0 to 9, so a test for digits in general
    // would let it through.
    QTest::newRow("Arabic-Indic digit in v1")
        << withInputs("\u0663", "1.5") << u"\"inputs.v1\" holds \"\u0663\""_s;
}

void RecordsTest::aBadFileLeavesTheSheetAsItWas() {
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    const QString path = folder_.filePath(u"bad.ionvale"_s);
    {
        QFile file(path);
        // All rows write the same name in the folder they share, so the content of the row before
        // has to go.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    enterTypicalCopper();
    typeInto("W", u"1.25"_s); // typed after Calculate: a sheet that no file could make
    const QStringList before = shownTexts();
    QString message;
    // Calculate has left unsaved results, so the question about them comes first and is answered
    // with Open. Then come the path and the refusal, whose text is kept in message.
    ModalScript({answer(QMessageBox::Open), typePath(path), answer(QMessageBox::Ok, &message)})
        .run([&] { window->formAction("openRun")->trigger(); });
    QVERIFY2(message.contains(says), qPrintable(message));
    QVERIFY(message.contains(u"bad.ionvale"_s));
    QCOMPARE(shownTexts(), before);
}

// A FIFO named like a run file would block the window in open() until a writer came.
void RecordsTest::aFifoIsRefusedAtOnce() {
#ifdef Q_OS_WIN
    QSKIP("FIFOs are POSIX's");
#else
    const QString path = folder_.filePath(u"x.ionvale"_s);
    // mkfifo() is a C function and takes the name as bytes in the file system's encoding, which
    // encodeName() gives.
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    enterTypicalCopper();
    const QStringList before = shownTexts();
    QString message;
    ModalScript({answer(QMessageBox::Open), typePath(path), answer(QMessageBox::Ok, &message)})
        .run([&] { window->formAction("openRun")->trigger(); });
    // Getting this far is half of the test: an open() that waited for a writer would not have
    // returned.
    QCOMPARE(message, u"x.ionvale is not a run file: it is not a regular file."_s);
    QCOMPARE(shownTexts(), before);
#endif
}

// Results of a Calculate that no save or open has kept would be lost to the opened run: the
// window asks, and Cancel leaves it as it was. Typing alone, a save, or an open keep nothing new.
void RecordsTest::openingOverUnsavedResultsAsksFirst() {
    const QTemporaryDir runs;
    const QString first = runs.filePath(u"first.ionvale"_s);
    // This run is saved with no element chosen and nothing calculated. Each time it is opened
    // again, the picker is back to no row, as enterTypicalCopper() needs for its count of Down
    // keys.
    typeInto("W", u"0.75"_s);
    ModalScript({typePath(first)}).run([&] { press(QKeySequence(u"Ctrl+S"_s)); });
    typeInto("W", u"2"_s); // typed, not calculated: nothing to ask about
    ModalScript({typePath(first)}).run([&] { press(QKeySequence(u"Ctrl+O"_s)); });
    QCOMPARE(shown("W"), u"0.75"_s);

    enterTypicalCopper();
    const QStringList calculated = shownTexts();
    const QString question =
        u"The results of the last Calculate are not saved. Open a run in their place?"_s;
    QString asked;
    click(textField("t"));
    // The script ends with Cancel and has no path step, because no file dialog may follow.
    ModalScript({answer(QMessageBox::Cancel, &asked)}).run([&] {
        press(QKeySequence(u"Ctrl+O"_s));
    });
    QCOMPARE(asked, question);
    QVERIFY(!window->findChild<QFileDialog*>()); // no dialog after Cancel
    QCOMPARE(shownTexts(), calculated);

    // Cleared so that the question kept from the first time cannot satisfy the second comparison.
    asked.clear();
    ModalScript({answer(QMessageBox::Open, &asked), typePath(first)}).run([&] {
        press(QKeySequence(u"Ctrl+O"_s));
    });
    QCOMPARE(asked, question);
    QCOMPARE(shown("W"), u"0.75"_s);
    QCOMPARE(shown("c1"), u""_s); // the run saved before any Calculate

    // Saved after its Calculate: opened without a question.
    enterTypicalCopper();
    const QString second = runs.filePath(u"second.ionvale"_s);
    ModalScript({typePath(second)}).run([&] { window->formAction("saveRun")->trigger(); });
    // With the results kept in second.ionvale, the path is the sole step: the question must not
    // come up.
    ModalScript({typePath(first)}).run([&] { window->formAction("openRun")->trigger(); });
    QCOMPARE(shown("W"), u"0.75"_s);
}

void RecordsTest::resultsThatNowDifferAreReported() {
    enterTypicalCopper();
    const QString path = folder_.filePath(u"older.ionvale"_s);
    ModalScript({typePath(path)}).run([&] { window->formAction("saveRun")->trigger(); });
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // Shortens one saved result and leaves the inputs alone, so the file now disagrees with what
    // its own inputs give: 63.27 against 63.270391.
    text.replace(R"("c1": "63.270391")", R"("c1": "63.27")");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    click(control("Command2"));
    QString message;
    ModalScript({typePath(path), answer(QMessageBox::Ok, &message)}).run([&] {
        window->formAction("openRun")->trigger();
    });
    QVERIFY2(message.contains(u"differ"_s) && message.contains(u"c1"_s), qPrintable(message));
    // The sheet shows the freshly calculated value, not the 63.27 from the file.
    QCOMPARE(shown("c1"), u"63.270391"_s);
}

void RecordsTest::aboutNamesTheVersionAndClosesWithEscape() {
    // Needs no ModalScript: trigger() returns while the dialog is open, and the test goes on to
    // look at it.
    window->formAction("aboutIonvale")->trigger();
    auto* about = window->findChild<QDialog*>(u"aboutIonvale"_s);
    QVERIFY(about);
    QTRY_VERIFY(about->isVisible());
    const QString text = about->findChild<QLabel*>(u"aboutText"_s)->text();
    for (const QString& part :
         {qtText(settings::version), u"GNU General Public License"_s,
          QString::fromLatin1(qVersion()), qtText(settings::webPage), qtText(settings::bugTracker)})
        QVERIFY2(text.contains(part), qPrintable(part));
    QVERIFY(!about->accessibleName().isEmpty());
    // Offscreen there is no window manager to make the dialog active, so the test does it before
    // sending a key.
    QApplication::setActiveWindow(about);
    QTest::keyClick(about, Qt::Key_Escape);
    QTRY_VERIFY(!about->isVisible());
    window->formAction("aboutIonvale")->trigger(); // made once, shown again
    QCOMPARE(window->findChildren<QDialog*>(u"aboutIonvale"_s).size(), 1);
}

} // namespace ionvale::test

// Calls the inherited initMain() before it creates the QApplication, so the platform and locale
// are pinned in time, and then runs the private slots.
QTEST_MAIN(ionvale::test::RecordsTest)

#include "records_test.moc"
