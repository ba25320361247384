// Calculate and Clear as a keyboard user meets them: Enter presses the focused button, and the
// focus on a button can be seen on its face.
#include "window_fixture.h"

#include <QImage>
#include <QPushButton>

namespace ionvale::test {

using namespace Qt::StringLiterals;

class ButtonsTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterInTheLastFieldOnlyReachesCalculate();
    void focusOnAButtonCanBeSeen_data();
    void focusOnAButtonCanBeSeen();

private:
    // Copper (63.55 g/mol, valency 2) at 0.5 A for 1234 s, 0.2 g observed: 0.5 * 1234 / 96500
    // mol of electrons deposit 0.203162 g, and the current efficiency is 0.2 / 0.203162 =
    // 98.443396 %. Copper is row 22 of the picker's list: Down from no row, once per row.
    void typeCopperDeposit() {
        for (int row = 0; row <= 22; ++row)
            press(Qt::Key_Down);
        QCOMPARE(shown("Element1"), u"Copper"_s);
        typeInto("v1", u"2"_s);
        typeInto("p1", u"100"_s);
        typeInto("W", u"0.2"_s);
        typeInto("t", u"1234"_s);
        typeInto("Area", u"100"_s);
        typeInto("I", u"0.5"_s);
        typeInto("Volt", u"2"_s);
    }
};

void ButtonsTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QKeyCombination>("enter");
    QTest::newRow("Return") << QKeyCombination(Qt::Key_Return);
    QTest::newRow("keypad Enter") << QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter);
}

void ButtonsTest::enterPressesTheFocusedButton() {
    QFETCH(QKeyCombination, enter);
    typeCopperDeposit();
    window->giveFocusTo("Command1");
    int boxes = closingMessageBoxes([&] { press(enter.key(), enter.keyboardModifiers()); });
    QCOMPARE(boxes, 0);
    QCOMPARE(shown("c1"), u"98.443396"_s);
    QCOMPARE(focusedControl(), u"Command1");

    window->giveFocusTo("Command2");
    boxes = closingMessageBoxes([&] { press(enter.key(), enter.keyboardModifiers()); });
    QCOMPARE(boxes, 0);
    QCOMPARE(shown("W"), u""_s);
    QCOMPARE(shown("c1"), u""_s);
}

// The Enter that moves the focus from Volt to Calculate is the field's: it does not press the
// button it lands on. The next one does.
void ButtonsTest::enterInTheLastFieldOnlyReachesCalculate() {
    typeCopperDeposit();
    press(Qt::Key_Return);
    QCOMPARE(focusedControl(), u"Command1");
    QCOMPARE(shown("c1"), u""_s);
    press(Qt::Key_Return);
    QCOMPARE(shown("c1"), u"98.443396"_s);
    // Ctrl+Return is no Enter for a button.
    window->giveFocusTo("Command2");
    press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(shown("c1"), u"98.443396"_s);
}

void ButtonsTest::focusOnAButtonCanBeSeen_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QRgb>("face");
    QTest::newRow("Calculate") << u"Command1"_s << QRgb(0x00FF00);
    QTest::newRow("Clear") << u"Command2"_s << QRgb(0xFF8000);
}

// The button as the screen shows it, without and with the focus: the focused one has a mark on
// its face, well inside the border, that differs from the face as much as dark text on it does,
// and the face keeps its colour.
void ButtonsTest::focusOnAButtonCanBeSeen() {
    QFETCH(QString, button);
    QFETCH(QRgb, face);
    auto* widget = controlAs<QPushButton>(button.toLatin1());
    QVERIFY(widget);
    const QImage unfocused = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    window->giveFocusTo(button.toStdString());
    QVERIFY(widget->hasFocus());
    const QImage focused = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(focused.size(), unfocused.size());

    // The pixels that the focus changed, at least 3 pixels inside the edge, by as much as black
    // differs from the green face in one channel.
    const auto farApart = [](QRgb one, QRgb other) {
        return std::abs(qRed(one) - qRed(other)) + std::abs(qGreen(one) - qGreen(other)) +
                   std::abs(qBlue(one) - qBlue(other)) >=
               255;
    };
    const QRect inside = focused.rect().adjusted(3, 3, -3, -3);
    int marked = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (farApart(focused.pixel(x, y), unfocused.pixel(x, y)))
                ++marked;
    // Around a face of width + height pixels, a dotted line marks about half the perimeter.
    QVERIFY2(marked >= (inside.width() + inside.height()) / 2,
             qPrintable(u"%1 marked pixels"_s.arg(marked)));

    // Left of the caption, halfway down, the face keeps its colour, a little shaded by the style.
    const QColor seen = focused.pixelColor(8, focused.height() / 2 + 2);
    QCOMPARE(seen, unfocused.pixelColor(8, focused.height() / 2 + 2));
    const int hueDistance = std::abs(seen.hsvHue() - QColor(face).hsvHue());
    QVERIFY2(std::min(hueDistance, 360 - hueDistance) <= 12 && seen.hsvSaturation() >= 100,
             qPrintable(seen.name()));
}

} // namespace ionvale::test

QTEST_MAIN(ionvale::test::ButtonsTest)
#include "buttons_test.moc"
