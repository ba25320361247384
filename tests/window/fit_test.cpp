// The window on screens too small for it: at 175 % on 1920 x 1080, and at every scale where it
// fits, as the form it always was. Runs at a scale of 175 % on two screens of 1920 pixels'
// width: one 1010 pixels tall, the area that Windows's task bar (70 pixels at 175 %) leaves of a
// 1080-pixel screen, and one 1080 pixels tall with nothing taken.
#include "window/main/screen_fit.h"

#include "window_fixture.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace ionvale::test {

using namespace Qt::StringLiterals;

class FitTest : public WindowFixture {
    Q_OBJECT

public:
    static void initMain() {
        WindowFixture::initMain();
        qputenv("QT_QPA_PLATFORM", IONVALE_FIT_PLATFORM);
        qputenv("QT_SCALE_FACTOR", "1.75");
    }

private slots:
    void cleanup() { closeWindow(); }

    void fittedClientSizes_data();
    void fittedClientSizes();
    void framesKeptInside_data();
    void framesKeptInside();
    void tooSmallAScreenScrollsTheForm();
    void aScreenThatHoldsTheWindowShowsItAsItIs();

private:
    QScreen* screenOfHeight(int devicePixels) const {
        for (QScreen* screen : QGuiApplication::screens())
            if (qRound(screen->geometry().height() * screen->devicePixelRatio()) == devicePixels)
                return screen;
        return nullptr;
    }
    bool openWindowOn(QScreen* screen) {
        window = std::make_unique<MainWindow>();
        window->setScreen(screen);
        window->showCentred();
        QWidget* shown = window->window();
        QApplication::setActiveWindow(shown);
        shown->activateWindow();
        return QTest::qWaitForWindowActive(shown);
    }
};

// The form is 825 x 577. Windows's frame, in device-independent pixels at every scale: 8 at the
// sides and below, 31 above with the title bar; its task bar takes 48 of the screen's height, and
// a scroll bar is 17 thick. The form fits where the screen, in device-independent pixels, is at
// least 841 x 664 (616 + 48); where it does not, the window gets room for the bars it needs.
void FitTest::fittedClientSizes_data() {
    QTest::addColumn<QSize>("screen"); // in device pixels
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("client");
    const QSize form(825, 577);
    QTest::newRow("1920 x 1080 at 100 %") << QSize(1920, 1080) << 1.0 << form;
    QTest::newRow("1920 x 1080 at 125 %") << QSize(1920, 1080) << 1.25 << form;
    QTest::newRow("1920 x 1080 at 150 %") << QSize(1920, 1080) << 1.5 << form;
    // 1080 / 1.75 = 617.1, less 48 is 569, less the frame 530 for the client; 825 + 17 wide.
    QTest::newRow("1920 x 1080 at 175 %") << QSize(1920, 1080) << 1.75 << QSize(842, 530);
    QTest::newRow("1920 x 1080 at 200 %") << QSize(1920, 1080) << 2.0 << QSize(842, 453);
    QTest::newRow("3840 x 2160 at 175 %") << QSize(3840, 2160) << 1.75 << form;
    QTest::newRow("1366 x 768 at 100 %") << QSize(1366, 768) << 1.0 << form;
    // 768 / 1.25 = 614.4: 566 free, 527 for the client.
    QTest::newRow("1366 x 768 at 125 %") << QSize(1366, 768) << 1.25 << QSize(842, 527);
    QTest::newRow("1280 x 720 at 100 %") << QSize(1280, 720) << 1.0 << form;
    QTest::newRow("800 x 600, too narrow and too low") << QSize(800, 600) << 1.0 << QSize(784, 513);
    QTest::newRow("841 x 664 holds it exactly") << QSize(841, 664) << 1.0 << form;
    // One pixel short on one side: that side scrolls, and its bar makes the other scroll too.
    QTest::newRow("840 x 664 is one pixel too narrow") << QSize(840, 664) << 1.0 << QSize(824, 577);
    QTest::newRow("841 x 663 is one pixel too low") << QSize(841, 663) << 1.0 << QSize(825, 576);
    QTest::newRow("1000 x 663: room for the bar across")
        << QSize(1000, 663) << 1.0 << QSize(842, 576);
}

void FitTest::fittedClientSizes() {
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(QSize, client);
    const QRect logical(0, 0, int(screen.width() / scale), int(screen.height() / scale));
    const QRect available = logical.adjusted(0, 0, 0, -48);
    QCOMPARE(fittedClientSize(QSize(825, 577), QMargins(8, 31, 8, 8), available, 17), client);
}

void FitTest::framesKeptInside_data() {
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QRect>("kept");
    // On a free area of 1097 x 599 at (0, 0), with a frame of 3 at the sides and below and 22
    // above.
    QTest::newRow("inside stays") << QRect(136, 30, 825, 560) << QRect(136, 30, 825, 560);
    QTest::newRow("a title bar above the top comes down")
        << QRect(136, 11, 825, 577) << QRect(136, 22, 825, 577);
    QTest::newRow("a border below the bottom goes up")
        << QRect(136, 40, 825, 560) << QRect(136, 36, 825, 560);
    QTest::newRow("left and right") << QRect(-5, 22, 825, 560) << QRect(3, 22, 825, 560);
    QTest::newRow("right edge") << QRect(300, 22, 825, 560) << QRect(269, 22, 825, 560);
    QTest::newRow("too tall keeps the title bar on the screen")
        << QRect(136, -40, 825, 700) << QRect(136, 22, 825, 700);
}

void FitTest::framesKeptInside() {
    QFETCH(QRect, client);
    QFETCH(QRect, kept);
    QCOMPARE(keptInside(client, QMargins(3, 22, 3, 3), QRect(0, 0, 1097, 599)), kept);
}

void FitTest::tooSmallAScreenScrollsTheForm() {
    QScreen* screen = screenOfHeight(1010);
    QVERIFY(screen);
    QVERIFY(openWindowOn(screen));
    auto* frame = qobject_cast<QScrollArea*>(window->window());
    QVERIFY2(frame, "the form is its own window");
    QVERIFY(screen->availableGeometry().contains(frame->frameGeometry()));
    QCOMPARE(frame->windowTitle(), window->windowTitle());
    QCOMPARE(window->size(), QSize(825, 577)); // the form itself is as it always was
    QVERIFY(frame->verticalScrollBar()->isVisible());
    QVERIFY(!frame->horizontalScrollBar()->isVisible());

    // Enter walks to Calculate at the bottom, which comes into view; a second Enter presses it.
    window->giveFocusTo("Volt");
    type(u"3"_s);
    press(Qt::Key_Return);
    QCOMPARE(focusedControl(), u"Command1");
    QWidget* calculate = control("Command1");
    const QRect inView(calculate->mapTo(frame->viewport(), QPoint(0, 0)), calculate->size());
    QVERIFY(frame->viewport()->rect().contains(inView));
    const int boxes = closingMessageBoxes([&] { press(Qt::Key_Return); });
    QCOMPARE(boxes, 1); // the empty sheet cannot be calculated, and says so
}

void FitTest::aScreenThatHoldsTheWindowShowsItAsItIs() {
    QScreen* screen = screenOfHeight(1080);
    QVERIFY(screen);
    QVERIFY(openWindowOn(screen));
    QCOMPARE(window->window(), window.get());
    QVERIFY(window->isWindow());
    QCOMPARE(window->size(), QSize(825, 577));
    QVERIFY(screen->availableGeometry().contains(window->frameGeometry()));
}

} // namespace ionvale::test

QTEST_MAIN(ionvale::test::FitTest)
#include "fit_test.moc"
