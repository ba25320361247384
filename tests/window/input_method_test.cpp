// Text that an input method commits (a compose sequence, a dead key, an on-screen keyboard) comes
// as a QInputMethodEvent, not as key presses. In an input field it must obey the key filter as
// typed keys do, character by character: an admitted one goes in, any other deletes as Backspace.
#include "window_fixture.h"

#include <QInputMethodEvent>
#include <QSignalSpy>

namespace ionvale::test {

using namespace Qt::StringLiterals;

class InputMethodTest : public WindowFixture {
    Q_OBJECT

private slots:
    // An English locale, whose decimal point is '.', unless a case says otherwise: there the
    // comma is no decimal key.
    void init() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QVERIFY(openWindow());
    }
    void cleanup() {
        closeWindow();
        QLocale::setDefault(QLocale::system());
    }

    void committedTextObeysTheKeyFilter_data();
    void committedTextObeysTheKeyFilter();
    void eachCommittedCharacterIsOneWrite();
    void textBeingComposedIsNotShown();

private:
    // What an input method sends to the focused widget when it commits text.
    static void commit(const QString& text, const QString& preedit = {}) {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(text);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }
};

void InputMethodTest::committedTextObeysTheKeyFilter_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before"); // typed first, as keys
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("decimalComma"); // in a German locale, else an English one
    QTest::newRow("digits and a point go in") << u"W"_s << u""_s << u"2.5"_s << u"2.5"_s << false;
    QTest::newRow("an accented letter deletes") << u"W"_s << u"12"_s << u"é"_s << u"1"_s << false;
    QTest::newRow("a comma deletes the digit before it")
        << u"Area"_s << u""_s << u"4,5"_s << u"5"_s << false;
    QTest::newRow("in a German locale a comma types the point")
        << u"Area"_s << u""_s << u"4,5"_s << u"4.5"_s << true;
    QTest::newRow("a letter after digits deletes one")
        << u"t"_s << u"36"_s << u"00s"_s << u"360"_s << false;
    QTest::newRow("a full-width digit deletes") << u"I"_s << u"7"_s << u"８"_s << u""_s << false;
    QTest::newRow("a minus goes in") << u"Volt"_s << u""_s << u"-3"_s << u"-3"_s << false;
}

void InputMethodTest::committedTextObeysTheKeyFilter() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, committed);
    QFETCH(QString, after);
    const QByteArray name = field.toLatin1();
    QFETCH(bool, decimalComma);
    if (decimalComma)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    typeInto(name, before);
    commit(committed);
    QCOMPARE(shown(name), after);
    QCOMPARE(sheetText(name), after);
}

// The weight-% complement follows every character: '4' gives p2 '96', the comma deletes the '4'
// (p2 empty, as p1 is), '5' gives '95'.
void InputMethodTest::eachCommittedCharacterIsOneWrite() {
    QSignalSpy shownInP2(textField("p2"), &QLineEdit::textChanged);
    click(textField("p1"));
    commit(u"4,5"_s);
    QStringList p2;
    for (const QList<QVariant>& change : shownInP2)
        p2.append(change.at(0).toString());
    QCOMPARE(p2, (QStringList{u"96"_s, u""_s, u"95"_s}));
    QCOMPARE(shown("p1"), u"5"_s);
}

// An input method shows what it is composing in the field; an input field shows nothing of it, as
// no key has typed it yet, and the sheet hears of nothing.
void InputMethodTest::textBeingComposedIsNotShown() {
    typeInto("W", u"1"_s);
    commit({}, u"´"_s);
    QCOMPARE(textField("W")->displayText(), u"1"_s);
    QCOMPARE(sheetText("W"), u"1"_s);
    commit(u"e"_s);
    QCOMPARE(shown("W"), u""_s);
}

} // namespace ionvale::test

QTEST_MAIN(ionvale::test::InputMethodTest)
#include "input_method_test.moc"
