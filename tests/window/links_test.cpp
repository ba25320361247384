// The four link labels open the web page, and nothing else does; the three scrolling labels
// rotate their own tooltips, one character per mouse move.
#include "form/settings.h"
#include "window/main/link_label.h"

#include "window_fixture.h"

#include <QDesktopServices>
#include <QUrl>

namespace ionvale::test {

using namespace Qt::StringLiterals;

// Stands in for the browser: the desktop hands it every address of its scheme.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class LinksTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clickOnALinkLabelOpensTheWebPage_data();
    void clickOnALinkLabelOpensTheWebPage();
    void aPressReleasedOutsideALinkLabelOpensNothing();
    void buttonsInsideTheHotAreaOpenNothing();
    void captionsOtherThanLabel35OpenNothing();
    void mouseMoveRotatesOnlyItsOwnLabelsTooltip_data();
    void mouseMoveRotatesOnlyItsOwnLabelsTooltip();
    void aTooltipComesBackAfterOneMovePerCharacter();
    void anEmptyTooltipStaysEmpty();
    void moveOverTheButtonsRotatesNothing();
    void clearKeepsTheRotation();

private:
    QString webPage() const { return QString::fromUtf8(settings::webPage.data()); }
    QString contactTooltip() const { return QString::fromUtf8(settings::contactTooltip.data()); }
    // A walk over a label, one move per point. Every point differs from the one before, as a
    // move to where the pointer already is reports no movement.
    void walkOver(QWidget* label, int moves) {
        for (int move = 0; move < moves; ++move, ++step_)
            moveMouse(label, QPoint(2 + step_ % (label->width() - 4), 2 + step_ % 3));
    }
    // A point over no link label: the first heading.
    void moveAway() { moveMouse(control("Label1"), QPoint(3, 3)); }

    UrlRecorder recorder_;
    int step_ = 0;
};

void LinksTest::init() {
    recorder_.opened.clear();
    QDesktopServices::setUrlHandler(QUrl(webPage()).scheme(), &recorder_, "open");
    QVERIFY(openWindow());
    moveAway();
}

void LinksTest::cleanup() {
    closeWindow();
    QDesktopServices::unsetUrlHandler(QUrl(webPage()).scheme());
}

void LinksTest::clickOnALinkLabelOpensTheWebPage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("at"); // (0, 0): the label's centre
    QTest::newRow("Label35, although it speaks of current density") << u"Label35"_s << QPoint();
    QTest::newRow("Label36, the credit") << u"Label36"_s << QPoint();
    QTest::newRow("Label48, the address") << u"Label48"_s << QPoint();
    QTest::newRow("Label58 left of the buttons") << u"Label58"_s << QPoint(3, 40);
    QTest::newRow("Label58 between the buttons") << u"Label58"_s << QPoint(128, 30);
    QTest::newRow("Label58 in its bottom corner") << u"Label58"_s << QPoint(250, 115);
}

void LinksTest::clickOnALinkLabelOpensTheWebPage() {
    QFETCH(QString, name);
    QFETCH(QPoint, at);
    QWidget* label = control(name.toLatin1());
    // The point is really the label's, not one of the controls lying over Label58.
    QCOMPARE(window->childAt(label->mapTo(window.get(), at.isNull() ? label->rect().center() : at)),
             label);
    click(label, at);
    QCOMPARE(recorder_.opened, QList<QUrl>{QUrl(webPage())});
}

// A press on a link label that the user drags off it before letting go is no click, as on a
// button; a press elsewhere released over a label is none either.
void LinksTest::aPressReleasedOutsideALinkLabelOpensNothing() {
    QWindow* screen = window->windowHandle();
    const auto at = [&](const char* name, QPoint point = {}) {
        QWidget* widget = control(name);
        return widget->mapTo(window.get(), point.isNull() ? widget->rect().center() : point);
    };
    const QPoint outside = at("Label1");
    for (const auto& name : description().linkLabels) {
        const QPoint inside = at(name.c_str(), name == "Label58" ? QPoint(3, 40) : QPoint());
        QTest::mousePress(screen, Qt::LeftButton, Qt::NoModifier, inside);
        QTest::mouseMove(screen, outside);
        QTest::mouseRelease(screen, Qt::LeftButton, Qt::NoModifier, outside);
        QVERIFY2(recorder_.opened.isEmpty(), name.c_str());

        QTest::mousePress(screen, Qt::LeftButton, Qt::NoModifier, outside);
        QTest::mouseMove(screen, inside);
        QTest::mouseRelease(screen, Qt::LeftButton, Qt::NoModifier, inside);
        QVERIFY2(recorder_.opened.isEmpty(), name.c_str());
    }
    // And a press and release inside still opens the page, once.
    QTest::mouseClick(screen, Qt::LeftButton, Qt::NoModifier, at("Label36"));
    QCOMPARE(recorder_.opened.size(), 1);
}

void LinksTest::buttonsInsideTheHotAreaOpenNothing() {
    // Calculate runs, and only Calculate: on the fresh window it shows its first message.
    QCOMPARE(closingMessageBoxes([&] { click(control("Command1")); }), 1);
    QCOMPARE(shown("v1"), u"?"_s);
    QVERIFY(recorder_.opened.isEmpty());

    click(control("Command2"));
    QCOMPARE(shown("v1"), u""_s);
    QVERIFY(recorder_.opened.isEmpty());
}

void LinksTest::captionsOtherThanLabel35OpenNothing() {
    for (const char* name : {"Label1", "Label33", "Label9", "Label47"})
        click(control(name));
    QVERIFY(recorder_.opened.isEmpty());
}

void LinksTest::mouseMoveRotatesOnlyItsOwnLabelsTooltip_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Label36") << u"Label36"_s;
    QTest::newRow("Label48") << u"Label48"_s;
    QTest::newRow("Label58") << u"Label58"_s;
}

void LinksTest::mouseMoveRotatesOnlyItsOwnLabelsTooltip() {
    QFETCH(QString, name);
    const QString start = contactTooltip();
    QWidget* moved = control(name.toLatin1());
    walkOver(moved, 5);
    QCOMPARE(moved->toolTip(), start.sliced(5) + start.first(5));
    for (const char* other : {"Label36", "Label48", "Label58"})
        if (name != QLatin1String(other))
            QCOMPARE(control(other)->toolTip(), start);
    // Label35 links too, but its tooltip is fixed.
    walkOver(control("Label35"), 3);
    QCOMPARE(control("Label35")->toolTip(), u"Net current density used for deposition (A/dm^2)"_s);
    QVERIFY(recorder_.opened.isEmpty()); // moving is no click
}

void LinksTest::aTooltipComesBackAfterOneMovePerCharacter() {
    QWidget* label = control("Label48");
    label->setToolTip(u"abcd"_s);
    walkOver(label, 1);
    QCOMPARE(label->toolTip(), u"bcda"_s);
    walkOver(label, 3);
    QCOMPARE(label->toolTip(), u"abcd"_s);
}

void LinksTest::anEmptyTooltipStaysEmpty() {
    QWidget* label = control("Label36");
    label->setToolTip(QString());
    walkOver(label, 4);
    QCOMPARE(label->toolTip(), QString());
}

void LinksTest::moveOverTheButtonsRotatesNothing() {
    walkOver(control("Command1"), 4);
    walkOver(control("Command2"), 4);
    QCOMPARE(control("Label58")->toolTip(), contactTooltip());
}

void LinksTest::clearKeepsTheRotation() {
    walkOver(control("Label58"), 2);
    const QString rotated = control("Label58")->toolTip();
    QVERIFY(rotated != contactTooltip());
    click(control("Command2"));
    QCOMPARE(control("Label58")->toolTip(), rotated);
}

} // namespace ionvale::test

QTEST_MAIN(ionvale::test::LinksTest)
#include "links_test.moc"
