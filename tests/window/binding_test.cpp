// The window bound to the sheet: the typical use end to end by keyboard alone, typed text and the
// program's writes flowing both ways, the element pickers, the buttons and the message box.
#include "window/main/element_picker.h"

#include "window_fixture.h"

#include <QListView>
#include <QPushButton>

namespace ionvale::test {

using namespace Qt::StringLiterals;

// Each private slot is a test function that Qt Test finds by its meta-object. init and cleanup run
// around each of them, and around each data row, so a test starts with a fresh window and depends
// on no other.
class BindingTest : public WindowFixture {
    Q_OBJECT

private slots:
    // If the window does not open, the failure in init keeps the test function from running.
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void typicalUseByKeyboardAlone();
    void typicalUseByMouse();
    void weightPercentagesCompleteEachOtherWhileTyping();
    void reactionRewritingTheTypedFieldKeepsTheCaret();
    void currentDensityFollowsCurrentAndArea();
    void valenciesNeedTheFirstValency();
    void pickerChoosesByClick();
    void pickerChoosesByArrows_data();
    void pickerChoosesByArrows();
    void typingIntoAPickerIsNoChoice();
    void calculateOnTheFreshWindowShowsItsMessage();
    void clearEmptiesEveryField();
    void everyProgramWriteShowsAtOnce();

private:
    ElementPicker* picker(const char* name) const { return controlAs<ElementPicker>(name); }
    // The results for copper with valency 2, 1.5 g, 3600 s, 100 cm^2, 2 A and 3 V. That charge
    // could deposit 63.55 / (2 * 96500) * 7200 = 2.370777 g (w1), so 1.5 g is 63.270391 percent
    // (c1). The same share of 2 A is 1.265408 (I1), and of 6 Wh it is 3.796224 (Wh1). With copper
    // as the sole element, the totals equal the first column's values.
    void expectTypicalResults() {
        const QList<std::pair<const char*, QString>> results = {
            {"c1", u"63.270391"_s}, {"w1", u"2.370777"_s},  {"I1", u"1.265408"_s},
            {"w4", u"1.5"_s},       {"Wh1", u"3.796224"_s}, {"t1", u"16.741071"_s},
            {"cd1", u"1.265408"_s}, {"Ee1", u"2.530816"_s}, {"c", u"63.270391"_s},
            {"wt", u"2.370777"_s},  {"It", u"1.265408"_s},  {"w7", u"1.5"_s},
            {"Wh", u"6"_s},         {"t4", u"16.741071"_s}, {"cd", u"2"_s},
            {"cd4", u"1.265408"_s}, {"Eet", u"2.530816"_s}, {"p1", u"100"_s},
            {"p2", u"0"_s},         {"p3", u""_s},
        };
        for (const auto& [name, text] : results)
            QCOMPARE(shown(name), text);
    }
};

void BindingTest::typicalUseByKeyboardAlone() {
    QCOMPARE(focusedControl(), u"Element1");
    chooseByKeyboard(22);
    QCOMPARE(shown("Element1"), u"Copper"_s);
    QCOMPARE(picker("Element1")->shownRow(), 22);
    QCOMPARE(sheetText("Combo1"), u"63.55"_s);
    QCOMPARE(sheetText("Combo4"), u"8.96"_s);

    press(Qt::Key_Tab);
    type(u"2"_s);
    // Return moves the focus on as Tab does; the rest of the run relies on this to get from field
    // to field.
    press(Qt::Key_Return);
    QCOMPARE(focusedControl(), u"p1");
    type(u"100"_s);
    QCOMPARE(shown("p2"), u"0"_s);
    QCOMPARE(shown("p3"), u"0"_s);
    press(Qt::Key_Return);
    QCOMPARE(focusedControl(), u"Element2");

    for (int stop = 0; stop < 6; ++stop) // v2, p2, Element3, v3, p3, W
        press(Qt::Key_Tab);
    QCOMPARE(focusedControl(), u"W");
    for (const QString& value : {u"1.5"_s, u"3600"_s, u"100"_s, u"2"_s, u"3"_s}) {
        type(value);
        press(Qt::Key_Return);
    }
    QCOMPARE(shown("cd"), u"2"_s); // current density follows once current and area are given
    QCOMPARE(focusedControl(), u"Command1");

    // Space presses the focused button. No box may appear, since nothing the calculation asks for
    // is missing.
    const int boxes = closingMessageBoxes([&] { press(Qt::Key_Space); });
    QCOMPARE(boxes, 0);
    expectTypicalResults();
}

void BindingTest::typicalUseByMouse() {
    typeTypicalRun();
    QCOMPARE(closingMessageBoxes([&] { click(control("Command1")); }), 0);
    expectTypicalResults();
}

// Each keystroke is one write, and the complement follows each one.
void BindingTest::weightPercentagesCompleteEachOtherWhileTyping() {
    // Typing in p1 or p3 recomputes p2, and typing in p2 recomputes p3, so that the three add up
    // to 100. With p1 at 60, a 3 in p2 makes p3 37, and a 5 in p3 then makes p2 35.
    const auto expect = [&](const QString& p1, const QString& p2, const QString& p3) {
        QCOMPARE(shown("p1"), p1);
        QCOMPARE(shown("p2"), p2);
        QCOMPARE(shown("p3"), p3);
    };
    typeInto("p1", u"6"_s);
    expect(u"6"_s, u"94"_s, u"0"_s);
    type(u"0"_s);
    expect(u"60"_s, u"40"_s, u"0"_s);
    typeInto("p2", u"3"_s);
    expect(u"60"_s, u"3"_s, u"37"_s);
    type(u"0"_s);
    expect(u"60"_s, u"30"_s, u"10"_s);
    typeInto("p3", u"5"_s);
    expect(u"60"_s, u"35"_s, u"5"_s);

    click(textField("p1"));
    // The click may leave the caret anywhere in the text; End makes Backspace take the last digit.
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    expect(u"6"_s, u"89"_s, u"5"_s);
    press(Qt::Key_Backspace);
    // An empty p1 empties the other two as well, whereas p1 at 6 still gave 100 - 6 - 5 = 89.
    expect(u""_s, u""_s, u""_s);

    typeInto("p2", u"4"_s); // without p1 the typed text goes at once
    expect(u""_s, u""_s, u""_s);
    typeInto("p3", u"4"_s);
    expect(u""_s, u""_s, u""_s);

    typeInto("p1", u"60"_s);
    typeInto("p2", u"40"_s);
    press(Qt::Key_Backspace);
    expect(u"60"_s, u"4"_s, u"36"_s);
    press(Qt::Key_Backspace); // p2 empty: p3 takes 40, which puts '0' back into p2 at once
    expect(u"60"_s, u"0"_s, u"40"_s);
}

void BindingTest::reactionRewritingTheTypedFieldKeepsTheCaret() {
    typeInto("p1", u"100"_s);
    QCOMPARE(shown("p2"), u"0"_s);
    click(textField("p2"));
    press(Qt::Key_End);
    type(u"2"_s); // '02' is rewritten as its number text '2' while it is being typed
    QCOMPARE(shown("p2"), u"2"_s);
    QCOMPARE(shown("p3"), u"-2"_s);
    // The caret has to stay behind the 2. At the front, the next key would make 52 instead of 25.
    QCOMPARE(textField("p2")->cursorPosition(), 1);
    type(u"5"_s);
    QCOMPARE(shown("p2"), u"25"_s);
    // The complement is not held at 0: 100 - 100 - 25 gives -25.
    QCOMPARE(shown("p3"), u"-25"_s);
}

// The density is current / area * 100: 2 over 1 gives 200, 2 over 10 gives 20, and 1 over 3 gives
// 33.333333 at six decimals. As long as the area is empty, cd stays empty.
void BindingTest::currentDensityFollowsCurrentAndArea() {
    typeInto("I", u"2"_s);
    QCOMPARE(shown("cd"), u""_s);
    typeInto("Area", u"1"_s);
    QCOMPARE(shown("cd"), u"200"_s);
    type(u"0"_s);
    QCOMPARE(shown("cd"), u"20"_s);
    typeInto("I", u"1"_s);
    typeInto("Area", u"3"_s);
    QCOMPARE(shown("cd"), u"33.333333"_s);
    press(Qt::Key_Backspace); // the area now reads as 0: cd keeps its text
    QCOMPARE(shown("cd"), u"33.333333"_s);
}

void BindingTest::valenciesNeedTheFirstValency() {
    typeInto("v2", u"2"_s);
    QCOMPARE(shown("v2"), u""_s);
    typeInto("v1", u"2"_s);
    typeInto("v2", u"3"_s);
    typeInto("v3", u"1"_s);
    typeInto("v1", QString());
    press(Qt::Key_Backspace);
    QCOMPARE(shown("v1"), u""_s);
    QCOMPARE(shown("v2"), u"3"_s); // emptying v1 changes nothing else ...
    click(textField("v2"));
    press(Qt::Key_End);
    // The key turns v2 into 34. That change runs the reaction, which finds v1 empty and clears
    // both v2 and v3.
    type(u"4"_s); // ... until v2 next changes
    QCOMPARE(shown("v2"), u""_s);
    QCOMPARE(shown("v3"), u""_s);
}

void BindingTest::pickerChoosesByClick() {
    chooseByClick("Element1", 22);
    QCOMPARE(shown("Element1"), u"Copper"_s);
    QCOMPARE(picker("Element1")->shownRow(), 22);
    QCOMPARE(window->sheet().listIndex("Element1"), 22);
    QCOMPARE(sheetText("Combo1"), u"63.55"_s);
    QCOMPARE(sheetText("Combo4"), u"8.96"_s);
    QCOMPARE(focusedControl(), u"Element1");
    // The other columns keep theirs.
    QCOMPARE(sheetText("Combo2"), u""_s);
    QCOMPARE(sheetText("Combo5"), u""_s);
    // This is the blank Element2 starts with, so it must survive a choice made in another column.
    QCOMPARE(shown("Element2"), u" "_s);

    chooseByClick("Element2", 103);
    QCOMPARE(shown("Element2"), u"Zinc"_s);
    QCOMPARE(sheetText("Combo2"), u"65.39"_s);
    QCOMPARE(sheetText("Combo5"), u"7.133"_s);

    chooseByClick("Element3", 6); // Astatine has no density
    QCOMPARE(sheetText("Combo3"), u"210"_s);
    QCOMPARE(sheetText("Combo6"), u""_s);

    chooseByClick("Element3", 105); // Actinium, for the second time
    QCOMPARE(shown("Element3"), u"Actinium"_s);
    QCOMPARE(sheetText("Combo3"), u"227"_s);
    QCOMPARE(sheetText("Combo6"), u"10.06"_s);
    // Rows 0 and 105 share name, weight and density, so the index alone shows that the second
    // Actinium was taken.
    QCOMPARE(picker("Element3")->shownRow(), 105);
}

// QFETCH looks these columns up by name and type in the test function, so both must match there.
// The key travels as an int and is cast back. A from of -1 means that no row is chosen beforehand;
// 110 is the last of the 111 rows.
void BindingTest::pickerChoosesByArrows_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("atomicWeight");
    QTest::addColumn<QString>("density");
    QTest::newRow("Down from Gold to Hafnium")
        << 34 << int(Qt::Key_Down) << 35 << u"178.49"_s << u"13.31"_s;
    QTest::newRow("Up from Hafnium to Gold")
        << 35 << int(Qt::Key_Up) << 34 << u"196.97"_s << u"19.32"_s;
    QTest::newRow("Down with no row takes the first")
        << -1 << int(Qt::Key_Down) << 0 << u"227"_s << u"10.06"_s;
    QTest::newRow("Up with no row takes the first")
        << -1 << int(Qt::Key_Up) << 0 << u"227"_s << u"10.06"_s;
    QTest::newRow("Up on the first row stays")
        << 0 << int(Qt::Key_Up) << 0 << u"227"_s << u"10.06"_s;
    QTest::newRow("Down on the last row stays")
        << 110 << int(Qt::Key_Down) << 110 << u"74.92"_s << u"5.78"_s;
    QTest::newRow("Down from Hydrogen to Indium")
        << 38 << int(Qt::Key_Down) << 39 << u"114.82"_s << u"7.31"_s;
}

void BindingTest::pickerChoosesByArrows() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(QString, atomicWeight);
    QFETCH(QString, density);
    // With no starting row, a click into the text gives the picker the focus without choosing
    // anything.
    if (from >= 0)
        chooseByClick("Element3", from);
    else
        click(textField("Element3"));
    QCOMPARE(focusedControl(), u"Element3");
    press(static_cast<Qt::Key>(key));
    QCOMPARE(window->sheet().listIndex("Element3"), to);
    QCOMPARE(picker("Element3")->shownRow(), to);
    QCOMPARE(shown("Element3"), QString::fromStdString(window->sheet().rows("Element3")[to]));
    QCOMPARE(sheetText("Combo3"), atomicWeight);
    QCOMPARE(sheetText("Combo6"), density);
    // The chosen row is in view.
    QListView* list = picker("Element3")->list();
    // The whole rectangle of the row must lie inside the viewport, so a row scrolled half out of
    // view fails.
    QVERIFY(list->viewport()->rect().contains(list->visualRect(list->model()->index(to, 0))));
}

void BindingTest::typingIntoAPickerIsNoChoice() {
    chooseByClick("Element1", 22);
    typeInto("Element1", u"Zinc"_s);
    QCOMPARE(shown("Element1"), u"Zinc"_s);
    QCOMPARE(sheetText("Element1"), u"Zinc"_s);
    // Zinc is in the table as row 103, but typing its name neither looks it up nor drops the
    // earlier choice.
    QCOMPARE(window->sheet().listIndex("Element1"), 22);
    QCOMPARE(sheetText("Combo1"), u"63.55"_s);
    QCOMPARE(sheetText("Combo4"), u"8.96"_s);

    // Any character goes into a picker: it has no key filter.
    typeInto("Element2", u"Ni 2,5!"_s);
    QCOMPARE(sheetText("Element2"), u"Ni 2,5!"_s);
    QCOMPARE(sheetText("Combo2"), u""_s);
}

void BindingTest::calculateOnTheFreshWindowShowsItsMessage() {
    QString title, text, markWhileOpen;
    // Starts as an icon other than the expected one, so the comparison fails if the callback was
    // not run.
    QMessageBox::Icon icon = QMessageBox::Warning;
    qsizetype buttons = 0;
    bool mainWindowBlocked = false;
    const int boxes =
        closingMessageBoxes([&] { click(control("Command1")); },
                            [&](QMessageBox* box) {
                                // The box is open only while the callback runs, so what the checks
                                // below need is copied into locals here.
                                title = box->windowTitle();
                                text = box->text();
                                icon = box->icon();
                                buttons = box->buttons().size();
                                // The mark is read with the box still open, which shows that v1
                                // gets its question mark before the message appears.
                                markWhileOpen = shown("v1");
                                mainWindowBlocked =
                                    QApplication::activeModalWidget() == box && box->isModal();
                            });
    QCOMPARE(boxes, 1);
    QCOMPARE(title, u"Ionvale"_s);
    QCOMPARE(text, u"Enter valency of element #1"_s);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, 1);
    QCOMPARE(markWhileOpen, u"?"_s);
    QVERIFY(mainWindowBlocked);

    // The rest of the run, after the box was dismissed.
    QCOMPARE(shown("v1"), u"?"_s);
    // The run goes on after the message: p1 is filled with 100, p2 follows with 0, and the blank
    // in Element2 is gone.
    QCOMPARE(shown("p1"), u"100"_s);
    QCOMPARE(shown("p2"), u"0"_s);
    QCOMPARE(shown("p3"), u""_s);
    QCOMPARE(shown("Element2"), u""_s);
    for (const char* name : {"c", "wt", "It", "w7", "Wh", "t4"})
        QCOMPARE(shown(name), u"0"_s);
    for (const char* name : {"cd", "cd4", "Eet"})
        QCOMPARE(shown(name), u""_s);
}

void BindingTest::clearEmptiesEveryField() {
    chooseByClick("Element1", 22);
    typeInto("v1", u"2"_s);
    typeInto("p1", u"100"_s);
    typeInto("I", u"2"_s);
    typeInto("Area", u"10"_s);
    QCOMPARE(shown("cd"), u"20"_s);
    click(control("Command2"));
    for (const FieldInfo& info : fieldCatalogue) {
        // Element2 must be truly empty too, not back at its starting blank. data() passes a bare
        // pointer, so the catalogue's names have to end in a NUL.
        QCOMPARE(sheetText(info.name.data()), u""_s);
        // A field without a line edit of its own gives null here and is checked through the sheet
        // alone.
        if (QLineEdit* field = textField(info.name.data()))
            QCOMPARE(field->text(), u""_s);
    }
    for (const char* name : {"Element1", "Element2", "Element3"})
        QCOMPARE(picker(name)->shownRow(), -1);
    QCOMPARE(focusedControl(), u"Command2"); // Clear moves no focus
}

// A run that writes dozens of fields: every control shows its field's text afterwards.
void BindingTest::everyProgramWriteShowsAtOnce() {
    chooseByClick("Element1", 22);
    typeInto("v1", u"2"_s);
    typeInto("p1", u"70"_s);
    chooseByClick("Element2", 103);
    typeInto("v2", u"2"_s);
    typeDeposit();
    QCOMPARE(shown("p2"), u"30"_s);
    QCOMPARE(closingMessageBoxes([&] { click(control("Command1")); }), 0);
    // Copper's 70 percent share gives 0.7 * 63.270391 = 44.289274, and zinc's 30 percent gives
    // 18.44701. Their sum is c, 62.736284.
    QCOMPARE(shown("c1"), u"44.289274"_s);
    QCOMPARE(shown("c2"), u"18.44701"_s);
    QCOMPARE(shown("c"), u"62.736284"_s);
    QCOMPARE(shown("t4"), u"18.027456"_s);
    QCOMPARE(shown("Eet"), u"2.50945"_s); // the alloy's energy per gram, counted once
    for (const FieldInfo& info : fieldCatalogue)
        if (QLineEdit* field = textField(info.name.data()))
            QCOMPARE(field->text(), sheetText(info.name.data()));
}

} // namespace ionvale::test

// Supplies main, which creates the application and runs the slots. The moc file is included after
// it because a class with Q_OBJECT declared in a .cpp file needs its generated code in the same
// translation unit.
QTEST_MAIN(ionvale::test::BindingTest)
#include "binding_test.moc"
