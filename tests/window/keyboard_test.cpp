// The key filter and the Enter navigation on real key events in the real fields; the clipboard
// chords that keep their editing function; the Tab order, walked with real keys.
#include "window/main/typed_character.h"

#include "window_fixture.h"

#include <QClipboard>
#include <QSignalSpy>

#include <optional>

namespace ionvale::test {

using namespace Qt::StringLiterals;

using KeyPresses = QList<QKeyCombination>;

// Runs real Qt key events through the window and through typedCharacter, and checks what becomes
// of them: a character passed, a character refused and turned into a deletion, an editing chord
// left alone, or a focus move. The _data slots supply rows that the tests of the same name fetch
// one at a time, and each row gets its own window from init. The window tests type into a field,
// then compare the text the field shows with the text held by the sheet, so a field changed
// without its write fails. Several tests replace the process-wide default locale after the window
// is open, and cleanup puts the system's back.
class KeyboardTest : public WindowFixture {
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so no row sees text or focus left by another. If
    // the window does not open, Qt Test skips the test body.
    void init() { QVERIFY(openWindow()); }
    void cleanup() {
        closeWindow();
        // Done here and not at the end of a test, because a failing QCOMPARE returns from the test
        // at once and would leave its locale to the rows that follow.
        QLocale::setDefault(QLocale::system());
    }

    // Qt Test finds the table by name: the test's own name plus _data. Rename both together, or
    // the test runs without rows and its QFETCH fails.
    void keyEventsGiveTheCodesTheFilterJudges_data();
    void keyEventsGiveTheCodesTheFilterJudges();

    void keysTypedIntoAField_data();
    void keysTypedIntoAField();
    void keypadDecimalKeyTypesThePoint_data();
    void keypadDecimalKeyTypesThePoint();
    void theCommaTypesThePointWhereItIsTheDecimalKey_data();
    void theCommaTypesThePointWhereItIsTheDecimalKey();
    void aDepositWeightTypedWithTheCommaCalculatesAsTyped();
    void copyingAValueDeletesNothing();
    void editingShortcutsKeepTheirFunction();
    void pastedTextIsNotFiltered();
    void enterMovesTheFocusOn_data();
    void enterMovesTheFocusOn();
    void enterOnVoltReachesCalculateWithoutRunningIt();
    void tabWalksTheSixteenStopsBothWays();
    void outputsTakeTheFocusOnlyByClickAndStayUnchanged();
};

void KeyboardTest::keyEventsGiveTheCodesTheFilterJudges_data() {
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code"); // -1: no character, the key goes by the filter
    QTest::newRow("digit") << QKeyCombination(Qt::Key_7) << u"7"_s << int('7');
    QTest::newRow("keypad digit") << QKeyCombination(Qt::KeypadModifier, Qt::Key_7) << u"7"_s
                                  << int('7');
    QTest::newRow("letter") << QKeyCombination(Qt::Key_A) << u"a"_s << int('a');
    // Key and text disagree between platforms: here Key_Comma with ",", in the next row Key_Period
    // with ",". Both must give '.', so neither the key alone nor the text alone can decide; the
    // keypad modifier has to count too.
    QTest::newRow("keypad decimal as X11's German layout gives it")
        << QKeyCombination(Qt::KeypadModifier, Qt::Key_Comma) << u","_s << int('.');
    QTest::newRow("keypad decimal as Windows's German layout gives it")
        << QKeyCombination(Qt::KeypadModifier, Qt::Key_Period) << u","_s << int('.');
    QTest::newRow("keypad decimal in an English layout")
        << QKeyCombination(Qt::KeypadModifier, Qt::Key_Period) << u"."_s << int('.');
    QTest::newRow("Ctrl with the keypad decimal is no decimal")
        << QKeyCombination(Qt::KeypadModifier | Qt::ControlModifier, Qt::Key_Comma) << u","_s
        << int(',');
    // The same keypad key as in the rows above, but with Num Lock off it arrives as Key_Delete
    // without text, so no point may come of it.
    QTest::newRow("keypad Delete without Num Lock types nothing")
        << QKeyCombination(Qt::KeypadModifier, Qt::Key_Delete) << QString() << -1;
    QTest::newRow("Return") << QKeyCombination(Qt::Key_Return) << u"\r"_s << 13;
    QTest::newRow("keypad Enter") << QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter) << u"\r"_s
                                  << 13;
    QTest::newRow("Backspace") << QKeyCombination(Qt::Key_Backspace) << u"\b"_s << 8;
    QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape) << u"\x1b"_s << 27;
    // The code has to be 27 with or without text, so it cannot be taken from the event's text
    // alone.
    QTest::newRow("Escape without text") << QKeyCombination(Qt::Key_Escape) << QString() << 27;
    // A control chord's code is the letter's place in the alphabet: B is 0x42, and its low five
    // bits give 2. The next two rows expect the same 2 where the event carries no text and where
    // Shift is held as well.
    QTest::newRow("Ctrl+B as X11 sends it")
        << QKeyCombination(Qt::ControlModifier, Qt::Key_B) << u"\x02"_s << 2;
    QTest::newRow("Ctrl+B without text")
        << QKeyCombination(Qt::ControlModifier, Qt::Key_B) << QString() << 2;
    QTest::newRow("Ctrl+Shift+B") << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier,
                                                     Qt::Key_B)
                                  << QString() << 2;
    QTest::newRow("Ctrl+Alt+B is no control chord")
        << QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_B) << QString() << -1;
    // Text is present here and in the Tab row, yet neither counts as a character: Delete must keep
    // removing what follows the caret, and Tab must keep moving the focus.
    QTest::newRow("Delete with DEL text") << QKeyCombination(Qt::Key_Delete) << u"\x7f"_s << -1;
    QTest::newRow("Tab") << QKeyCombination(Qt::Key_Tab) << u"\t"_s << -1;
    QTest::newRow("left arrow") << QKeyCombination(Qt::Key_Left) << QString() << -1;
    QTest::newRow("Home") << QKeyCombination(Qt::Key_Home) << QString() << -1;
    QTest::newRow("F2") << QKeyCombination(Qt::Key_F2) << QString() << -1;
    QTest::newRow("Shift alone") << QKeyCombination(Qt::ShiftModifier, Qt::Key_Shift) << QString()
                                 << -1;
    // The bindings come from the running platform, so the number of rows differs between systems,
    // and an action may have several chords; the chord in the row name tells them apart. Only the
    // first combination of a chord is tested. The first pair has to spell out std::pair, since the
    // type of the whole list is deduced from it.
    for (const auto& [name, key] : {std::pair{"copy", QKeySequence::Copy},
                                    {"cut", QKeySequence::Cut},
                                    {"paste", QKeySequence::Paste},
                                    {"select all", QKeySequence::SelectAll},
                                    {"undo", QKeySequence::Undo},
                                    {"redo", QKeySequence::Redo}})
        for (const QKeySequence& chord : QKeySequence::keyBindings(key))
            QTest::addRow("%s as %s keeps its function", name, qPrintable(chord.toString()))
                << chord[0] << QString() << -1;
}

// Tests typedCharacter alone: the event is built by hand and sent to no widget, so key, modifiers
// and text can be combined as any platform would deliver them.
void KeyboardTest::keyEventsGiveTheCodesTheFilterJudges() {
    QFETCH(QKeyCombination, key);
    QFETCH(QString, text);
    QFETCH(int, code);
    const QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers(), text);
    const std::optional<char16_t> typed = typedCharacter(event);
    // A char16_t widened to int lies between 0 and 65535, so -1 cannot be mistaken for a
    // character.
    QCOMPARE(typed ? int(*typed) : -1, code);
}

// "typed" goes in first as text, "then" follows as single key presses for what text cannot
// express, such as caret moves and chords, and "shows" is the field's content at the end.
void KeyboardTest::keysTypedIntoAField_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<KeyPresses>("then");
    QTest::addColumn<QString>("shows");
    const KeyPresses none;
    QTest::newRow("a letter after 2.5 deletes the 5") << u"2.5a"_s << none << u"2."_s;
    QTest::newRow("a blank after 2.5 deletes the 5") << u"2.5 "_s << none << u"2."_s;
    // The comma, the decimal key of a comma locale (this suite's), has cases of its own below.
    QTest::newRow("a semicolon after 2.5 deletes the 5") << u"2.5;"_s << none << u"2."_s;
    // Traced key by key: 1 stands, e is refused and deletes the 1, 3 stands, which leaves "3".
    QTest::newRow("an exponent letter deletes") << u"1e3"_s << none << u"3"_s;
    QTest::newRow("a refused key on an empty field deletes nothing") << u"+"_s << none << u""_s;
    // The filter judges single characters and not the number they form, so "1..", "5-" and "--1"
    // all stay as typed.
    QTest::newRow("a second point passes") << u"1.."_s << none << u"1.."_s;
    QTest::newRow("a minus after digits passes") << u"5-"_s << none << u"5-"_s;
    QTest::newRow("several minus signs pass") << u"--1"_s << none << u"--1"_s;
    QTest::newRow("Escape acts as Backspace") << u"2.5"_s << KeyPresses{Qt::Key_Escape} << u"2."_s;
    QTest::newRow("Ctrl+B acts as Backspace")
        << u"2.5"_s << KeyPresses{Qt::ControlModifier | Qt::Key_B} << u"2."_s;
    QTest::newRow("Ctrl+Shift+B acts as Backspace")
        << u"2.5"_s << KeyPresses{Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_B} << u"2."_s;
    // Left puts the caret between 2 and 3, so the refused Q removes the 2 and leaves "13". A
    // deletion at the end of the text would give "12" instead.
    QTest::newRow("a refused key deletes before the caret")
        << u"123"_s << KeyPresses{Qt::Key_Left, Qt::Key_Q} << u"13"_s;
    // Shift+Home selects from the end back to the start, so one refused key empties the field, as
    // Backspace does with a selection.
    QTest::newRow("a refused key deletes the selection")
        << u"123"_s << KeyPresses{Qt::ShiftModifier | Qt::Key_Home, Qt::Key_Space} << u""_s;
    QTest::newRow("Backspace deletes") << u"2.5"_s << KeyPresses{Qt::Key_Backspace} << u"2."_s;
    QTest::newRow("Delete is no character and deletes after the caret")
        << u"2.5"_s << KeyPresses{Qt::Key_Home, Qt::Key_Delete} << u".5"_s;
    QTest::newRow("arrows move the caret")
        << u"25"_s << KeyPresses{Qt::Key_Left, Qt::Key_Period} << u"2.5"_s;
    QTest::newRow("keypad digits pass")
        << u""_s << KeyPresses{Qt::KeypadModifier | Qt::Key_4, Qt::KeypadModifier | Qt::Key_Period}
        << u"4."_s;
    // Enter has a code of its own, 13, but must be neither inserted nor treated as a refused key,
    // which would delete the 7.
    QTest::newRow("Enter changes nothing") << u"7"_s << KeyPresses{Qt::Key_Return} << u"7"_s;
}

// Typed into W, which has no change reaction, so the field shows what the keys did.
void KeyboardTest::keysTypedIntoAField() {
    QFETCH(QString, typed);
    QFETCH(KeyPresses, then);
    QFETCH(QString, shows);
    typeInto("W", typed);
    // These keys go to the field that typeInto left focused, with the caret behind the typed text.
    for (const QKeyCombination key : then)
        press(key.key(), key.keyboardModifiers());
    QCOMPARE(shown("W"), shows);
    QCOMPARE(sheetText("W"), shows); // every keystroke that changed the text was written
}

void KeyboardTest::keypadDecimalKeyTypesThePoint_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shows");
    QTest::newRow("X11's German layout") << Qt::Key_Comma << u","_s << u"1.5"_s;
    QTest::newRow("Windows's German layout") << Qt::Key_Period << u","_s << u"1.5"_s;
    QTest::newRow("an English layout") << Qt::Key_Period << u"."_s << u"1.5"_s;
}

// 1, the keypad's decimal key, 5 is 1.5 in every layout; in an English locale the main keyboard's
// comma keeps the filter's rule and deletes the 1.
void KeyboardTest::keypadDecimalKeyTypesThePoint() {
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    QFETCH(QString, shows);
    // With '.' as the locale's decimal separator, the locale cannot be what turns the comma into a
    // point; only the keypad modifier can.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    typeInto("W", u"1"_s);
    // sendKeyEvent takes key and text separately, which the pair Key_Period with "," needs;
    // keyClick would derive the text from the key.
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, text, Qt::KeypadModifier);
    type(u"5"_s);
    QCOMPARE(shown("W"), shows);
    QCOMPARE(sheetText("W"), shows);

    // The counterpart without the keypad modifier: 1, a comma that deletes it, then 5 leaves "5".
    typeInto("W", u"1"_s);
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_Comma, u","_s,
                        Qt::NoModifier);
    type(u"5"_s);
    QCOMPARE(shown("W"), u"5"_s);
}

// Each row is used three times: its key, modifiers and text as a bare event that must give "code",
// "typed" as text put into the field, and the same key again between a 7 and a 5.
void KeyboardTest::theCommaTypesThePointWhereItIsTheDecimalKey_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("typed"); // into Deposit weight, then shown there
    QTest::addColumn<QString>("shows");
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale swiss(QLocale::German, QLocale::Switzerland); // '.' is its decimal point
    QTest::newRow("German locale: the comma is the decimal key")
        << german << QKeyCombination(Qt::Key_Comma) << u","_s << int('.') << u"1,5"_s << u"1.5"_s;
    QTest::newRow("German locale: 36,5 is 36.5")
        << german << QKeyCombination(Qt::Key_Comma) << u","_s << int('.') << u"36,5"_s << u"36.5"_s;
    QTest::newRow("French locale: the comma is the decimal key")
        << french << QKeyCombination(Qt::Key_Comma) << u","_s << int('.') << u"0,25"_s << u"0.25"_s;
    QTest::newRow("German locale: a shifted comma of a layout")
        << german << QKeyCombination(Qt::ShiftModifier, Qt::Key_Comma) << u","_s << int('.')
        << u"2,5"_s << u"2.5"_s;
    // Typed text cannot carry Ctrl, so the field part uses a plain refused x, which turns "2.5"
    // into "2."; the chord itself is tried on the bare event and between the 7 and the 5.
    QTest::newRow("German locale: Ctrl with the comma is no decimal key")
        << german << QKeyCombination(Qt::ControlModifier, Qt::Key_Comma) << u","_s << int(',')
        << u"2.5x"_s << u"2."_s;
    QTest::newRow("German locale: the semicolon still deletes")
        << german << QKeyCombination(Qt::ShiftModifier, Qt::Key_Semicolon) << u";"_s << int(';')
        << u"2.5;"_s << u"2."_s;
    QTest::newRow("English locale: the comma deletes the 1 of 1,5")
        << english << QKeyCombination(Qt::Key_Comma) << u","_s << int(',') << u"1,5"_s << u"5"_s;
    // 3 and 6 stand, the comma deletes the 6, and the 5 follows the 3: "35".
    QTest::newRow("English locale: 36,5 becomes 35")
        << english << QKeyCombination(Qt::Key_Comma) << u","_s << int(',') << u"36,5"_s << u"35"_s;
    QTest::newRow("Swiss German locale: the comma deletes")
        << swiss << QKeyCombination(Qt::Key_Comma) << u","_s << int(',') << u"1,5"_s << u"5"_s;
}

// Where the locale's decimal separator is ',', the main keyboard's comma is the user's decimal
// key and types '.' (the keypad's key already does); elsewhere it keeps the filter's rule. The
// fields still hold '.' only.
void KeyboardTest::theCommaTypesThePointWhereItIsTheDecimalKey() {
    QFETCH(QLocale, locale);
    QFETCH(QKeyCombination, key);
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, typed);
    QFETCH(QString, shows);
    // The window is already open by now, so the rows pass only if the default locale is looked up
    // when a key arrives and not kept from start-up.
    QLocale::setDefault(locale);
    const QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers(), text);
    const std::optional<char16_t> character = typedCharacter(event);
    QCOMPARE(character ? int(*character) : -1, code);

    typeInto("W", typed);
    QCOMPARE(shown("W"), shows);
    QCOMPARE(sheetText("W"), shows);
    // Sends the row's exact key with its modifiers, which typeInto cannot do. If it gives a point,
    // the field reads "7.5"; if it is refused, it deletes the 7 and only "5" remains.
    typeInto("W", u"7"_s);
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key.key(), text,
                        key.keyboardModifiers());
    type(u"5"_s);
    const QString after = code == '.' ? u"7.5"_s : u"5"_s;
    QCOMPARE(shown("W"), after);
    QCOMPARE(sheetText("W"), after);
}

// The typical deposit typed as a German user types it, 1,5 g: Calculate gives the handbook's
// 63.270391 % (1.5 g of copper over the 2.370777 g that 7200 C deposit), not the 210.9 % of 5 g.
void KeyboardTest::aDepositWeightTypedWithTheCommaCalculatesAsTyped() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    chooseByClick("Element1", 22);
    typeInto("v1", u"2"_s);
    typeInto("p1", u"100"_s);
    typeDeposit();
    // Typed after typeDeposit, so this is the entry Calculate reads. Were the comma refused, it
    // would delete the 1 and leave 5.
    typeInto("W", u"1,5"_s);
    click(control("Command1"));
    QCOMPARE(shown("W"), u"1.5"_s);
    QCOMPARE(shown("c"), u"63.270391"_s);
    QCOMPARE(shown("c1"), u"63.270391"_s);
}

void KeyboardTest::copyingAValueDeletesNothing() {
    typeInto("W", u"2.5"_s);
    press(shortcut(QKeySequence::SelectAll));
    QCOMPARE(textField("W")->selectedText(), u"2.5"_s);
    // Emptied first, so that the "2.5" found at the end can only come from this copy.
    QApplication::clipboard()->clear();
    // Ctrl+C would have the control code 3, as Ctrl+B has 2. If the filter judged it, the chord
    // would act as Backspace on the selected text and empty the field.
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(shown("W"), u"2.5"_s);
    QCOMPARE(sheetText("W"), u"2.5"_s);
    QCOMPARE(QApplication::clipboard()->text(), u"2.5"_s);
}

// Each step starts from the state the one before left behind, so the order matters: Cut fills the
// clipboard for Paste, Undo takes back the paste and returns to the empty field, and Redo restores
// it. The sheet has to follow every step.
void KeyboardTest::editingShortcutsKeepTheirFunction() {
    typeInto("W", u"2.5"_s);
    press(shortcut(QKeySequence::SelectAll));
    press(shortcut(QKeySequence::Cut));
    QCOMPARE(shown("W"), u""_s);
    QCOMPARE(sheetText("W"), u""_s);
    QCOMPARE(QApplication::clipboard()->text(), u"2.5"_s);

    press(shortcut(QKeySequence::Paste));
    QCOMPARE(shown("W"), u"2.5"_s);
    QCOMPARE(sheetText("W"), u"2.5"_s);

    press(shortcut(QKeySequence::Undo));
    QCOMPARE(shown("W"), u""_s);
    QCOMPARE(sheetText("W"), u""_s);
    press(shortcut(QKeySequence::Redo));
    QCOMPARE(shown("W"), u"2.5"_s);
    QCOMPARE(sheetText("W"), u"2.5"_s);
}

// Typed key by key, the blank and the g would each delete something; pasted, the text stays whole.
// The 1 read from it makes the complement in p2 100 - 1 = 99.
void KeyboardTest::pastedTextIsNotFiltered() {
    QApplication::clipboard()->setText(u"1,5 g"_s);
    click(textField("p1"));
    press(shortcut(QKeySequence::Paste));
    QCOMPARE(shown("p1"), u"1,5 g"_s);
    // One write per paste, and the reactions follow it: the leading number is 1.
    QCOMPARE(sheetText("p2"), u"99"_s);
}

// One row per entry of the description's Enter table, each with a plain 2, then the borders: v1
// keeps the focus while it holds no number other than zero, whereas -5 in p1 is enough to move on.
void KeyboardTest::enterMovesTheFocusOn_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("focus");
    for (const auto& [field, target] : description().enterTargets)
        QTest::addRow("%s holding 2 moves on to %s", field.c_str(), target.c_str())
            << QString::fromStdString(field) << u"2"_s << QString::fromStdString(target);
    QTest::newRow("v1 holding 0 keeps the focus") << u"v1"_s << u"0"_s << u"v1"_s;
    QTest::newRow("v1 holding - keeps the focus") << u"v1"_s << u"-"_s << u"v1"_s;
    QTest::newRow("v1 holding . keeps the focus") << u"v1"_s << u"."_s << u"v1"_s;
    QTest::newRow("v1 holding 0.0 keeps the focus") << u"v1"_s << u"0.0"_s << u"v1"_s;
    QTest::newRow("v1 empty keeps the focus") << u"v1"_s << u""_s << u"v1"_s;
    QTest::newRow("p1 holding -5 moves on") << u"p1"_s << u"-5"_s << u"Element2"_s;
    // 310 nines are more than a double can hold, whose largest value is about 1.8e308, so a number
    // that overflows does not count as a valid entry.
    QTest::newRow("I holding 310 digits keeps the focus") << u"I"_s << QString(310, u'9') << u"I"_s;
}

void KeyboardTest::enterMovesTheFocusOn() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, focus);
    // Without a first valency the guard empties v2 and v3; without a first weight % the
    // complement empties p2 and p3.
    if (field == u"v2" || field == u"v3")
        typeInto("v1", u"2"_s);
    if (field == u"p2" || field == u"p3")
        typeInto("p1", u"50"_s);
    // Comes after the fields it depends on, because typing also sets the focus and the Enter below
    // must start from the field under test.
    typeInto(field.toLatin1(), typed);
    QSignalSpy enterSeen(textField(field.toLatin1()), &QLineEdit::returnPressed);
    press(Qt::Key_Return);
    QCOMPARE(focusedControl(), focus);
    // The Enter is not consumed: the field still receives it, after the focus has moved.
    QCOMPARE(enterSeen.count(), 1);
    QCOMPARE(shown(field.toLatin1()), typed);
}

// Only Volt is filled, and a Calculate run on such incomplete entries would raise a message. The
// press is wrapped so that a box would be closed and counted instead of blocking the test.
void KeyboardTest::enterOnVoltReachesCalculateWithoutRunningIt() {
    typeInto("Volt", u"1.5"_s);
    const int boxes = closingMessageBoxes([&] { press(Qt::Key_Enter, Qt::KeypadModifier); });
    QCOMPARE(boxes, 0);
    QCOMPARE(focusedControl(), u"Command1");
    QCOMPARE(shown("v1"), u""_s); // a Calculate run would have marked it
}

void KeyboardTest::tabWalksTheSixteenStopsBothWays() {
    QStringList order;
    for (const std::string& name : description().tabOrder)
        order << QString::fromStdString(name);
    // Also guards the index arithmetic below: an empty list would mean a remainder by zero.
    QCOMPARE(order.size(), 16);
    QCOMPARE(focusedControl(), order.front());
    // 32 presses make two full rounds: step 16 is back at index 0, which shows that the focus
    // wraps and enters no seventeenth control.
    for (int step = 1; step <= 2 * order.size(); ++step) {
        press(Qt::Key_Tab);
        QCOMPARE(focusedControl(), order[step % order.size()]);
    }
    // Backwards from index 0: step 1 expects (16 - 1) % 16 = 15, step 16 expects 0 and step 17
    // expects 15 again. The outer remainder is needed at step 16, where 16 - 0 would lie past the
    // end.
    for (int step = 1; step <= order.size() + 1; ++step) {
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusedControl(), order[(order.size() - step % order.size()) % order.size()]);
    }
    // Shift+Tab can also arrive as a key of its own, Backtab. The loop ended at index 15, so one
    // more step back is 14.
    press(Qt::Key_Backtab);
    QCOMPARE(focusedControl(), order[order.size() - 2]);
}

void KeyboardTest::outputsTakeTheFocusOnlyByClickAndStayUnchanged() {
    // Gives the output a value first; on an empty field a deletion would go unnoticed.
    typeInto("I", u"2"_s);
    typeInto("Area", u"10"_s);
    QCOMPARE(shown("cd"), u"20"_s);

    click(textField("cd"));
    QCOMPARE(focusedControl(), u"cd");
    // Between them these keys try an accepted character, a refused one that deletes elsewhere,
    // both deleting keys and a paste; none may alter the field or the sheet.
    type(u"7a"_s);
    press(Qt::Key_Backspace);
    press(Qt::Key_Escape);
    press(shortcut(QKeySequence::Paste));
    QCOMPARE(shown("cd"), u"20"_s);
    QCOMPARE(sheetText("cd"), u"20"_s);

    // The output refuses changes only: its text can still be selected and copied.
    press(shortcut(QKeySequence::SelectAll));
    press(shortcut(QKeySequence::Copy));
    QCOMPARE(QApplication::clipboard()->text(), u"20"_s);

    // Tab leaves the output for a stop of the table; none of the outputs is one.
    press(Qt::Key_Tab);
    // Accepts any of the sixteen stops, since the test fixes only that Tab gets out of the
    // outputs, not where it lands.
    QVERIFY(QStringList({"Element1", "v1", "p1", "Element2", "v2", "p2", "Element3", "v3", "p3",
                         "W", "t", "Area", "I", "Volt", "Command1", "Command2"})
                .contains(focusedControl()));
}

} // namespace ionvale::test

// Builds a main with a QApplication, which the widgets need. The Q_OBJECT class is defined in this
// .cpp, so its moc output has to be included below for the slots to be found.
QTEST_MAIN(ionvale::test::KeyboardTest)
#include "keyboard_test.moc"
