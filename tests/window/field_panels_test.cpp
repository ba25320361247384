// Every text field's panel as Fusion paints it. The window keeps the panels it has drawn (one for
// each size, state and palette) and copies them; here the window is pictured as it paints itself,
// then again with every field under a Fusion of the test's own, which draws each panel itself,
// and the two pictures agree in every pixel: at the start with the focus in Element1, with the
// focus and the mouse elsewhere, after a calculation, and with no field focused; at 1x and
// (window.field_panels.scaled) at 2x.
#include "window_fixture.h"

#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace ionvale::test {

class FieldPanelsTest : public WindowFixture {
    Q_OBJECT

public:
    // At 2x, a screen twice the desktop's, where the window fits as on the desktop at 1x.
    static void initMain() {
        WindowFixture::initMain();
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            qputenv("QT_QPA_PLATFORM", IONVALE_LARGE_SCREEN_PLATFORM);
    }

private slots:
    // The panels are kept under Fusion, on every platform.
    void initTestCase() {
        originalStyle_ = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    void cleanupTestCase() { QApplication::setStyle(QStyleFactory::create(originalStyle_)); }
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void everyPanelIsAsFusionPaintsIt();

private:
    // The window's picture, and its picture with every field painted by a Fusion of its own.
    void compareWithFusion(const char* state) {
        const QImage kept = window->grab().toImage();
        const QList<QLineEdit*> fields = window->findChildren<QLineEdit*>();
        QCOMPARE(fields.size(), 47);
        QList<QStyle*> styles;
        for (QLineEdit* field : fields) {
            styles.append(field->style());
            field->setStyle(fusion_.get());
        }
        const QImage drawn = window->grab().toImage();
        for (qsizetype i = 0; i < fields.size(); ++i)
            fields[i]->setStyle(styles[i]);
        QCOMPARE(kept.size(), drawn.size());
        QVERIFY2(kept == drawn, qPrintable(QStringLiteral("%1: %2 pixels differ")
                                               .arg(QLatin1String(state))
                                               .arg(differingPixels(kept, drawn))));
    }
    static int differingPixels(const QImage& a, const QImage& b) {
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                count += a.pixel(x, y) != b.pixel(x, y);
        return count;
    }

    QString originalStyle_;
    std::unique_ptr<QStyle> fusion_{QStyleFactory::create(QStringLiteral("Fusion"))};
};

void FieldPanelsTest::everyPanelIsAsFusionPaintsIt() {
    compareWithFusion("at the start");
    moveMouse(textField("p1"), QPoint(5, 5));
    click(textField("W"));
    compareWithFusion("with the focus in W and the mouse over p1");
    typeTypicalRun();
    click(control("Command1"));
    QVERIFY(!shown("c1").isEmpty());
    compareWithFusion("after Calculate");
    click(control("Label1"));
    compareWithFusion("with no field focused");
}

} // namespace ionvale::test

QTEST_MAIN(ionvale::test::FieldPanelsTest)
#include "field_panels_test.moc"
