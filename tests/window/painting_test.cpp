// What the window paints, read back from its pixels: the colours of every coloured control under
// every style this Qt offers (Fusion, the plain "Windows" style, and the native style where there
// is one), the picker lists' faces and texts, and a written field that shows its beginning.
#include "window/main/element_picker.h"

#include "window_fixture.h"

#include <QImage>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

namespace ionvale::test {

using namespace Qt::StringLiterals;

// The window's colours, as its look is written down: red, green, blue.
constexpr QRgb darkRed = 0xC00000, darkBlue = 0x0000C0, green = 0x00FF00, cyan = 0x00FFFF,
               white = 0xFFFFFF, yellow = 0xFFFF00, orange = 0xFF8000;

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QImage picture(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the picture show the colour: text is smoothed at its edges, but the stems of
// bold letters show the colour itself.
int pixelsOf(const QImage& image, QRgb colour, int tolerance = 16) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += near(image.pixel(x, y) & 0xFFFFFF, colour, tolerance);
    return count;
}

QString hex(QRgb colour) {
    return u"#%1"_s.arg(colour & 0xFFFFFF, 6, 16, QChar(u'0'));
}

class PaintingTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init() { originalStyle_ = QApplication::style()->name(); }
    void cleanup() {
        closeWindow();
        QApplication::setStyle(QStyleFactory::create(originalStyle_));
    }

    void everyColouredControlKeepsItsColours_data();
    void everyColouredControlKeepsItsColours();
    void aWrittenFieldShowsItsBeginning();

private:
    // A new window under the style, as start-up shows it.
    bool openUnder(const QString& style) {
        QApplication::setStyle(QStyleFactory::create(style));
        return openWindow();
    }
    QString originalStyle_;
};

void PaintingTest::everyColouredControlKeepsItsColours_data() {
    QTest::addColumn<QString>("style");
    for (const QString& style : QStyleFactory::keys())
        QTest::newRow(style.toLatin1()) << style;
}

void PaintingTest::everyColouredControlKeepsItsColours() {
    QFETCH(QString, style);
    QVERIFY(openUnder(style));
    // An input's text, and an output's that the program wrote.
    typeInto("I", u"2"_s);
    typeInto("Area", u"1"_s);
    QCOMPARE(shown("cd"), u"200"_s);
    click(control("Label1")); // no field keeps the focus, so none shows a caret

    // A face, away from the caption: the buttons' left ends, half-way down.
    const auto faceOf = [](QWidget* button) {
        const QImage image = picture(button);
        return image.pixel(6, image.height() / 2) & 0xFFFFFF;
    };
    const QRgb calculate = faceOf(control("Command1"));
    const QRgb clear = faceOf(control("Command2"));
    // A style may shade a face towards white; its hue stays.
    QVERIFY2(qGreen(calculate) > 200 && qRed(calculate) < 140 && qBlue(calculate) < 140,
             qPrintable(u"Calculate's face is "_s + hex(calculate)));
    QVERIFY2(qRed(clear) > 200 && qGreen(clear) > 90 && qGreen(clear) < 190 && qBlue(clear) < 140,
             qPrintable(u"Clear's face is "_s + hex(clear)));

    // The labels lie on the desktop's highlight colour, each caption in its colour.
    const QRgb highlight =
        QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgb();
    struct Caption {
        const char* label;
        QRgb colour;
    };
    for (const Caption& caption :
         {Caption{"Label1", white}, Caption{"Label4", cyan}, Caption{"Label47", green},
          Caption{"Label48", cyan}, Caption{"Label36", yellow}}) {
        const QImage image = picture(control(caption.label));
        QVERIFY2(near(image.pixel(0, 0), highlight, 2),
                 qPrintable(QString::fromLatin1(caption.label) + u" lies on "_s +
                            hex(image.pixel(0, 0))));
        QVERIFY2(
            pixelsOf(image, caption.colour) > 5,
            qPrintable(QString::fromLatin1(caption.label) + u" shows no "_s + hex(caption.colour)));
    }

    // The fields' texts.
    QVERIFY2(pixelsOf(picture(textField("I")), darkBlue) > 5, "the input shows no dark blue");
    QVERIFY2(pixelsOf(picture(textField("cd")), darkRed) > 5, "the output shows no dark red");

    // The lines.
    const QImage line = picture(window->findChild<QWidget*>(u"Line10"_s));
    QVERIFY2(near(line.pixel(line.width() / 2, line.height() / 2), yellow, 2),
             qPrintable(u"Line10 is "_s + hex(line.pixel(line.width() / 2, line.height() / 2))));

    // The pickers' lists: white names on a dark red face, and the text fields above them too.
    for (const char* name : {"Element1", "Element2", "Element3"}) {
        auto* picker = controlAs<ElementPicker>(name);
        QVERIFY(picker);
        const QImage list = picture(picker->list()->viewport());
        const QRgb face = list.pixel(list.width() - 3, 3);
        QVERIFY2(near(face, darkRed, 2),
                 qPrintable(QString::fromLatin1(name) + u"'s list face is "_s + hex(face)));
        QVERIFY2(pixelsOf(list, white) > 20,
                 qPrintable(QString::fromLatin1(name) + u"'s list shows no white names"_s));
    }
    typeInto("Element1", u"Tin"_s);
    click(control("Label1"));
    const QImage typed = picture(textField("Element1"));
    QVERIFY2(pixelsOf(typed, white) > 5, "the picker's text field shows no white text");
    QVERIFY2(pixelsOf(typed, darkRed, 2) > typed.width() * typed.height() / 2,
             "the picker's text field has no dark red face");
}

// A value longer than its field, written while another field has the focus, shows its first
// characters: the reader sees '66.66…', not '…6667'.
void PaintingTest::aWrittenFieldShowsItsBeginning() {
    QVERIFY(openWindow());
    typeInto("p1", u"33.3333333333333"_s);
    QLineEdit* p2 = textField("p2");
    QCOMPARE(p2->text(), u"66.6666666666667"_s);
    QVERIFY(p2->fontMetrics().horizontalAdvance(p2->text()) > p2->width()); // it does not fit
    QCOMPARE(p2->cursorPosition(), 0);
    // What it paints starts as a field that holds the first characters alone, from the left.
    QLineEdit beginning;
    beginning.setParent(window.get());
    beginning.setFont(p2->font());
    beginning.setPalette(p2->palette());
    beginning.setFrame(p2->hasFrame());
    beginning.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    beginning.setGeometry(p2->geometry().translated(0, 600));
    beginning.setText(p2->text().left(3));
    beginning.show();
    const QImage shownImage = picture(p2), firstImage = picture(&beginning);
    const int columns = p2->fontMetrics().horizontalAdvance(u"66."_s) + 2;
    QVERIFY2(shownImage.copy(0, 0, columns, shownImage.height()) ==
                 firstImage.copy(0, 0, columns, firstImage.height()),
             "p2 does not show its first characters");
}

} // namespace ionvale::test

QTEST_MAIN(ionvale::test::PaintingTest)
#include "painting_test.moc"
