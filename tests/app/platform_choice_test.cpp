// Which QT_QPA_PLATFORM values the program keeps: those that name a platform it has linked in.
#include "app/platform_choice.h"

#include <QTest>

namespace ionvale::test {

using namespace Qt::StringLiterals;

// Feeds namesAPlatformOf() one requested text per table row, always against a program that has
// only "windows" linked in, and compares its yes or no with the row's.
class PlatformChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void requestsOfTheWindowsEdition_data();
    void requestsOfTheWindowsEdition();
};

void PlatformChoiceTest::requestsOfTheWindowsEdition_data() {
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("kept");
    QTest::newRow("its own") << u"windows"_s << true;
    QTest::newRow("its own with options") << u"windows:darkmode=1"_s << true;
    QTest::newRow("its own in other letters") << u"Windows"_s << true;
    QTest::newRow("a Linux desktop's X11") << u"xcb"_s << false;
    QTest::newRow("a Linux desktop's Wayland with options") << u"wayland:foo=bar"_s << false;
    QTest::newRow("a list of foreign ones") << u"wayland;xcb"_s << false;
    // One known name anywhere in the list is enough, and the blank before it does not count.
    QTest::newRow("a list that ends in its own") << u"wayland; windows"_s << true;
    QTest::newRow("one that it did not link in") << u"offscreen"_s << false;
    QTest::newRow("empty") << QString() << false;
    // Separators alone yield only empty names, which must match nothing.
    QTest::newRow("only separators") << u";;"_s << false;
    QTest::newRow("a name that only begins like its own") << u"win"_s << false;
}

void PlatformChoiceTest::requestsOfTheWindowsEdition() {
    QFETCH(QString, requested);
    QFETCH(bool, kept);
    QCOMPARE(namesAPlatformOf(requested, {u"windows"_s}), kept);
}

} // namespace ionvale::test

// Only texts are compared here, so an application object without a GUI is enough and no display is
// needed.
QTEST_GUILESS_MAIN(ionvale::test::PlatformChoiceTest)
#include "platform_choice_test.moc"
