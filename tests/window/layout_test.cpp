// The window as it opens, against its description: every control at its described place, of its
// kind, in its colours, with its names; the lines over the labels; the hot area beneath its
// controls; the pointers.
#include "window/main/element_picker.h"
#include "window/main/input_field.h"
#include "window/main/link_label.h"

#include "window_fixture.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>

namespace ionvale::test {

using namespace Qt::StringLiterals;

namespace {

// The colours of the description, as red-green-blue values.
constexpr QRgb darkRed = 0xC00000, darkBlue = 0x0000C0, green = 0x00FF00, cyan = 0x00FFFF,
               white = 0xFFFFFF, yellow = 0xFFFF00, orange = 0xFF8000;

// 15 twips to the pixel at 96 dots per inch.
QRect pixelRect(int left, int top, int width, int height) {
    // Integer division drops the remainder, and each value is divided separately: pixelRect(100,
    // 200, 1000, 300) gives (6, 13, 66, 20).
    return {left / 15, top / 15, width / 15, height / 15};
}
// A width equal to expected::fitsCaption is a marker and not a measure, so the placement test
// handles such rows before it comes here.
QRect tabledRect(const expected::Control& row) {
    return pixelRect(row.left, row.top, row.width, row.height);
}

const expected::Control& rowNamed(const QString& name) {
    return description().control(name.toStdString());
}

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// The tests of mouse tracking and of the custom pointer both ask here, so they agree on which
// labels follow the mouse.
bool scrollsTooltip(const std::string& kind) {
    return kind == "credit label" || kind == "address label" || kind == "hot area";
}

// A colour is judged by its hue, since styles shade a button's face and lighten it.
bool looksLike(QColor seen, QRgb wanted) {
    // QColor takes the plain red-green-blue value as opaque. Hue is an angle, so distances wrap:
    // 355 against 5 differs by 350, which the min below turns into 10, a match. Greys report hue
    // -1, close to red's 0, and the saturation floor keeps them out. For the same reason white
    // can't be judged here.
    const QColor w(wanted);
    const int hueDistance = std::abs(seen.hsvHue() - w.hsvHue());
    return std::min(hueDistance, 360 - hueDistance) <= 12 && seen.hsvSaturation() >= 100;
}

} // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each data row, so a row
// starts from a newly opened window and can't inherit state from the one before. The slots ending
// in _data run before init, when no window is open yet, and therefore read only the description
// and constants.
class LayoutTest : public WindowFixture {
    Q_OBJECT

private slots:
    // A failed check in init makes Qt Test skip the test body, so the bodies use window without
    // testing it again.
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void everyControlLiesAtItsTabledPlace_data();
    void everyControlLiesAtItsTabledPlace();
    // Qt Test pairs a test with its table by the _data suffix. Forwarding to one table gives these
    // tests the same row for every described control, and a new control joins them all at once.
    void everyControlIsOfItsKind_data() { everyControlLiesAtItsTabledPlace_data(); }
    void everyControlIsOfItsKind();
    void screenReadersFindEveryControlByName_data() { everyControlLiesAtItsTabledPlace_data(); }
    void screenReadersFindEveryControlByName();
    void noControlsOverlapButThoseInsideTheHotArea();
    void theHotAreaLiesBeneathTheButtonsAndTheTwoLabels();
    void linesLieOverTheLabelsInYellow_data();
    void linesLieOverTheLabelsInYellow();
    void kindsShowTheirColoursAndFonts_data();
    void kindsShowTheirColoursAndFonts();
    void buttonFacesShowTheirColour_data();
    void buttonFacesShowTheirColour();
    void fontIsTimesNewRomanOrItsStandIn();
    void otherWindowsKeepTheDesktopsFont();
    void windowIsFixedCentredAndTitled();
    void windowIconShowsTheRenderedIcons();
    void windowStartsWithTheSheetsStartState();
    void pickersShowWholeRowsOfTheElementTable();
    void customPointerShowsOverPickersAndScrollingLabels();
};

void LayoutTest::everyControlLiesAtItsTabledPlace_data() {
    QTest::addColumn<QString>("name");
    for (const expected::Control& row : description().controls)
        QTest::newRow(row.name.c_str()) << qt(row.name);
}

void LayoutTest::everyControlLiesAtItsTabledPlace() {
    QFETCH(QString, name);
    const expected::Control& row = rowNamed(name);
    QWidget* widget = window->control(row.name);
    QVERIFY(widget);
    // Being a direct child puts the geometry in the window's own coordinates, which is what the
    // description's places are compared with.
    QCOMPARE(widget->parentWidget(), window.get());
    QVERIFY(widget->isVisible());
    const QRect place = widget->geometry();

    if (!expected::sizesToCaption(row.kind)) {
        QCOMPARE(place, tabledRect(row));
        return;
    }
    auto* label = qobject_cast<QLabel*>(widget);
    QVERIFY(label);
    // The caption's own size in its font, as the label measures it.
    const QSize caption = label->sizeHint();
    // Checks the yardstick first: were the size hint narrower than the text in this font, the
    // comparisons below could pass on a cut caption.
    QVERIFY(caption.width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()));
    QVERIFY2(place.width() >= caption.width() && place.height() >= caption.height(),
             "the caption is cut");
    // Here only the width follows the font. Left, top and height stay as described, so a wider
    // caption grows to the right and not about its centre.
    if (row.width == expected::fitsCaption) {
        QCOMPARE(place.topLeft(), QPoint(row.left / 15, row.top / 15));
        QCOMPARE(place.height(), row.height / 15);
        QCOMPARE(place.width(), caption.width());
        return;
    }
    // Where this machine's font sets the caption within the tabled size the label has exactly
    // that size; where it sets it wider, the label grows about the tabled centre.
    const QRect tabled = tabledRect(row);
    if (caption.width() <= tabled.width() && caption.height() <= tabled.height())
        QCOMPARE(place, tabled);
    // The label may grow but never shrink or slide off its place. This also covers a caption that
    // is too large in one direction only, which the exact comparison above leaves out.
    QVERIFY(place.contains(tabled));
    // Centres are whole pixels, so odd growth can't be split evenly. A label at 10, 100 wide, has
    // its centre at 59; grown to 105 wide from 8, it has it at 60.
    QVERIFY(std::abs(place.center().x() - tabled.center().x()) <= 1);
    QVERIFY(std::abs(place.center().y() - tabled.center().y()) <= 1);
}

// The kind's text in the description picks the branch, and each branch checks the widget's class
// before its properties, as a failed cast gives null. Names and tooltips are checked first for all
// kinds alike.
void LayoutTest::everyControlIsOfItsKind() {
    QFETCH(QString, name);
    const expected::Control& row = rowNamed(name);
    QWidget* widget = window->control(row.name);
    QCOMPARE(widget->objectName(), name);
    QCOMPARE(widget->toolTip(), qt(row.tooltip));

    if (row.kind == "picker") {
        auto* picker = qobject_cast<ElementPicker*>(widget);
        QVERIFY(picker);
        QVERIFY(!picker->textField()->isReadOnly());
        QVERIFY(picker->textField()->focusPolicy() & Qt::TabFocus);
        // Tab must stop once per picker, in its text field. A list that took the focus would add a
        // second stop and draw the keyboard away from the field.
        QCOMPARE(picker->list()->focusPolicy(), Qt::NoFocus);
    } else if (row.kind == "input") {
        auto* field = qobject_cast<InputField*>(widget);
        QVERIFY(field);
        QVERIFY(!field->isReadOnly());
        // Tests the Tab bit alone, since policies such as StrongFocus contain it along with
        // others. Where a policy has to be exact, as for outputs and labels, the whole value is
        // compared.
        QVERIFY(field->focusPolicy() & Qt::TabFocus);
        QCOMPARE(field->alignment(), Qt::AlignCenter);
        // A QLineEdit holds 32767 characters unless told otherwise and cuts what goes beyond, so
        // this passes only if the limit has been raised.
        QVERIFY(field->maxLength() > 1'000'000);
    } else if (row.kind == "output") {
        auto* field = qobject_cast<QLineEdit*>(widget);
        // The cast to QLineEdit would accept a subclass too, so an input field standing in an
        // output's place has to be ruled out by name.
        QVERIFY(field && !qobject_cast<InputField*>(widget));
        QVERIFY(field->isReadOnly());
        QCOMPARE(field->focusPolicy(), Qt::ClickFocus); // clickable, never a Tab stop
        QCOMPARE(field->alignment(), Qt::AlignCenter);
    } else if (row.kind.starts_with("button")) {
        auto* button = qobject_cast<QPushButton*>(widget);
        QVERIFY(button);
        QCOMPARE(button->text(), qt(row.caption));
        // In a dialog, a default or auto-default button is pressed by Enter typed in another
        // control.
        QVERIFY(!button->isDefault() && !button->autoDefault());
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
    } else {
        // Catches a kind that none of the branches knows, and prints it, instead of letting it be
        // tested as a label.
        QVERIFY2(expected::isLabel(row.kind), row.kind.c_str());
        auto* label = qobject_cast<QLabel*>(widget);
        QVERIFY(label);
        QCOMPARE(label->text(), qt(row.caption));
        // With the automatic format, a caption that looks like markup would be rendered as rich
        // text and not shown as written.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->autoFillBackground());
        QVERIFY(!label->wordWrap());
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        const std::vector<std::string>& links = description().linkLabels;
        const bool link = std::find(links.begin(), links.end(), row.name) != links.end();
        // Compares in both directions: a listed label must be a LinkLabel, and a label that is not
        // listed must not be one.
        QCOMPARE(qobject_cast<LinkLabel*>(widget) != nullptr, link);
        // Without tracking, a widget hears of mouse moves only while a button is held down, so a
        // label that reacts to hovering needs it.
        QCOMPARE(label->hasMouseTracking(), scrollsTooltip(row.kind));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
}

void LayoutTest::screenReadersFindEveryControlByName() {
    QFETCH(QString, name);
    const expected::Control& row = rowNamed(name);
    QWidget* widget = window->control(row.name);
    // What a person reads: the caption, or for a field (and the captionless hot area) the tooltip.
    const QString expected = qt(row.caption.empty() ? row.tooltip : row.caption);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), expected);
    // The keyboard focus lands on the text field inside the picker, so the name on the picker
    // alone would leave the field nameless to a screen reader. The list is named for the same
    // reason, and the roles tell the two apart.
    if (auto* picker = qobject_cast<ElementPicker*>(widget)) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(picker->textField());
        QCOMPARE(field->text(QAccessible::Name), expected);
        QCOMPARE(field->role(), QAccessible::EditableText);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(picker->list());
        QCOMPARE(list->text(QAccessible::Name), expected);
        QCOMPARE(list->role(), QAccessible::List);
    }
}

void LayoutTest::noControlsOverlapButThoseInsideTheHotArea() {
    const QRect hotArea = control("Label58")->geometry();
    const QStringList insideHotArea = {"Command1", "Command2", "Label36", "Label48"};
    for (const QString& name : insideHotArea)
        QVERIFY2(hotArea.contains(window->control(name.toStdString())->geometry()),
                 qPrintable(name));
    const std::vector<expected::Control>& controls = description().controls;
    // Starting j after i visits each pair once and never compares a control with itself.
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QString a = qt(controls[i].name), b = qt(controls[j].name);
            // Excuses a pair only when one side is the hot area and the other is listed as inside
            // it. Two controls that both lie inside, such as Command1 and Command2, must still
            // keep clear of each other.
            if ((a == u"Label58" && insideHotArea.contains(b)) ||
                (b == u"Label58" && insideHotArea.contains(a)))
                continue;
            const QRect overlap = window->control(controls[i].name)
                                      ->geometry()
                                      .intersected(window->control(controls[j].name)->geometry());
            // Controls that merely touch pass: pixels 0 to 9 and 10 to 19 share none, so their
            // intersection is empty.
            QVERIFY2(overlap.isEmpty(), qPrintable(a + u" overlaps "_s + b));
        }
}

// childAt returns the topmost child at a point, which is the one a click would reach. The four
// centres show that the hot area is not on top; the two corners, three pixels in, show that it is
// there at all and takes the mouse where nothing covers it.
void LayoutTest::theHotAreaLiesBeneathTheButtonsAndTheTwoLabels() {
    for (const char* name : {"Command1", "Command2", "Label36", "Label48"}) {
        const QPoint centre = control(name)->geometry().center();
        QCOMPARE(window->childAt(centre), control(name));
    }
    QWidget* hotArea = control("Label58");
    for (const QPoint corner : {hotArea->geometry().bottomRight() - QPoint(3, 3),
                                hotArea->geometry().topLeft() + QPoint(3, 3)})
        QCOMPARE(window->childAt(corner), hotArea);
}

void LayoutTest::linesLieOverTheLabelsInYellow_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < description().lines.size(); ++i)
        QTest::newRow(description().lines[i].name.c_str()) << static_cast<int>(i);
}

void LayoutTest::linesLieOverTheLabelsInYellow() {
    QFETCH(int, index);
    const expected::Line& row = description().lines[static_cast<std::size_t>(index)];
    // Direct children only, because the stacking check below compares places in the window's own
    // list of children, and the geometry must be in window coordinates.
    auto* line = window->findChild<QWidget*>(qt(row.name), Qt::FindDirectChildrenOnly);
    QVERIFY(line);
    const QRect place = line->geometry();
    // A line whose ends share a height is taken as horizontal, any other as vertical; slanting
    // lines are not provided for.
    const bool horizontal = row.y1 == row.y2;
    // As thick as tabled, centred on the tabled coordinates, from end to end.
    QCOMPARE(horizontal ? place.height() : place.width(), row.widthPixels);
    const QPoint from(row.x1 / 15, row.y1 / 15);
    const QPoint to(row.x2 / 15, row.y2 / 15);
    // Both end pixels belong to the line. From 300 to 450 twips that means pixels 20 to 30, so the
    // widget is at least 11 pixels long.
    QVERIFY(place.contains(from) && place.contains(to));
    // An even thickness has no middle pixel: 2 pixels from 10 have their centre rounded to 10,
    // hence the tolerance of one.
    QVERIFY(std::abs((horizontal ? place.center().y() : place.center().x()) -
                     (horizontal ? from.y() : from.x())) <= 1);

    // Clicks and moves pass through the line to the label beneath, which would otherwise have a
    // dead strip across it.
    QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(line->isVisible());
    // Stacked over every control: later among the window's children.
    const QObjectList& children = window->children();
    // Qt paints siblings in the order of this list, so a later child covers an earlier one. A
    // control created or raised after the lines would hide them and fail here.
    const qsizetype lineIndex = children.indexOf(line);
    for (const expected::Control& control : description().controls)
        QVERIFY(children.indexOf(window->control(control.name)) < lineIndex);

    // Grabs the whole window and not the line alone, so a label painted over the line would show
    // up at its midpoint.
    const QImage image = window->grab().toImage();
    QVERIFY(looksLike(image.pixelColor((from + to) / 2), yellow));
}

void LayoutTest::kindsShowTheirColoursAndFonts_data() {
    QTest::addColumn<QString>("name");
    // The role says which palette entry carries the colour: Base for the face of a text field,
    // Button for that of a button, Text for what is typed, WindowText for a label's caption.
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<QColor>("colour");
    // Fractional, as 14.25 points make exactly 19 pixels at 96 dots per inch; 12 points make 16.
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("underline");
    QTest::newRow("input: dark blue text")
        << u"v1"_s << QPalette::Text << QColor(darkBlue) << 12.0 << false;
    QTest::newRow("output: dark red text")
        << u"c1"_s << QPalette::Text << QColor(darkRed) << 12.0 << false;
    QTest::newRow("picker: dark red face")
        << u"Element1"_s << QPalette::Base << QColor(darkRed) << 12.0 << false;
    QTest::newRow("picker: white text")
        << u"Element1"_s << QPalette::Text << QColor(white) << 12.0 << false;
    QTest::newRow("title: white") << u"Label1"_s << QPalette::WindowText << QColor(white) << 14.25
                                  << true;
    QTest::newRow("heading: green")
        << u"Label33"_s << QPalette::WindowText << QColor(green) << 12.0 << true;
    QTest::newRow("input caption: cyan")
        << u"Label4"_s << QPalette::WindowText << QColor(cyan) << 12.0 << false;
    QTest::newRow("result caption: green")
        << u"Label30"_s << QPalette::WindowText << QColor(green) << 12.0 << false;
    QTest::newRow("credit: yellow")
        << u"Label36"_s << QPalette::WindowText << QColor(yellow) << 12.0 << false;
    QTest::newRow("address: cyan")
        << u"Label48"_s << QPalette::WindowText << QColor(cyan) << 12.0 << false;
    QTest::newRow("calculate: green face")
        << u"Command1"_s << QPalette::Button << QColor(green) << 14.25 << false;
    QTest::newRow("clear: orange face")
        << u"Command2"_s << QPalette::Button << QColor(orange) << 14.25 << false;
}

void LayoutTest::kindsShowTheirColoursAndFonts() {
    QFETCH(QString, name);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(QColor, colour);
    QFETCH(double, points);
    QFETCH(bool, underline);
    // For a picker the colours sit on the line edit inside it, which textField finds. Labels and
    // buttons have no text field, so the null result falls back to the control itself.
    QWidget* widget = textField(name.toLatin1());
    if (!widget)
        widget = control(name.toLatin1());
    // A palette keeps separate colours for active and inactive windows. One set for the active
    // group alone would change as soon as another window came to the front.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        QCOMPARE(widget->palette().color(group, role), colour);
    // A font sized in pixels reports -1 here, so this also shows that the size was given in
    // points.
    QCOMPARE(widget->font().pointSizeF(), points);
    QVERIFY(widget->font().bold());
    QCOMPARE(widget->font().underline(), underline);

    // Labels are opaque in the window's background, the desktop's selection highlight.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QColor highlight =
            QApplication::palette().color(QPalette::Active, QPalette::Highlight);
        QCOMPARE(label->palette().color(QPalette::Window), highlight);
        QCOMPARE(window->palette().color(QPalette::Window), highlight);
        // The palette alone doesn't prove that the background is painted. The corner pixel lies
        // clear of the caption and shows what was really filled in.
        const QImage image = label->grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), highlight);
        const bool leftAligned = name == u"Label36" || name == u"Label48";
        QCOMPARE(label->alignment(),
                 leftAligned ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    }
}

void LayoutTest::buttonFacesShowTheirColour_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("face");
    QTest::newRow("Calculate is green") << u"Command1"_s << QColor(green);
    QTest::newRow("Clear is orange") << u"Command2"_s << QColor(orange);
}

// Painted, not only set: some styles ignore a button's palette.
void LayoutTest::buttonFacesShowTheirColour() {
    QFETCH(QString, name);
    QFETCH(QColor, face);
    QWidget* button = control(name.toLatin1());
    const QImage image = button->grab().toImage();
    // Left of the caption, halfway down: face, not text or frame.
    const QColor seen = image.pixelColor(4, image.height() / 2);
    QVERIFY2(looksLike(seen, face.rgb()), qPrintable(seen.name()));
}

void LayoutTest::fontIsTimesNewRomanOrItsStandIn() {
    for (const char* name : {"v1", "Label1", "Command1"}) {
        // QFontInfo tells which family the system really uses, whereas QFont would merely repeat
        // the name asked for.
        const QFontInfo font(control(name)->font());
        QVERIFY2(font.family() == u"Times New Roman" || font.family() == u"Liberation Serif",
                 qPrintable(font.family()));
        QVERIFY(font.bold());
    }
}

// The window makes its controls with its own font as the application's, and gives the desktop's
// back: the planner, the message boxes and the file dialogs show in the desktop's font.
void LayoutTest::otherWindowsKeepTheDesktopsFont() {
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QCOMPARE(QApplication::font(), desktop);
    // A widget takes the application's font when it is made, so one made after the window shows
    // what later windows will get.
    const QLineEdit later;
    QCOMPARE(later.font(), desktop);
    // Keeps the test meaningful: if the window's font equalled the desktop's, the comparisons
    // above would pass without anything having been given back.
    QVERIFY(later.font() != window->font());
}

void LayoutTest::windowIsFixedCentredAndTitled() {
    QCOMPARE(window->objectName(), u"Form2");
    QCOMPARE(window->windowTitle(), u"Ionvale");
    QCOMPARE(window->size(), QSize(825, 577));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window->minimumSize(), QSize(825, 577));
    QCOMPARE(window->maximumSize(), QSize(825, 577));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    const QList<QSize> sizes = window->windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    QCOMPARE(window->windowIcon().pixmap(QSize(32, 32)).size(), QSize(32, 32));

    // The available area leaves out taskbars and docks, so the centre meant here can differ from
    // the centre of the whole screen.
    const QRect screen = window->screen()->availableGeometry();
    // The client area is centred; the frame, which the platform adds, may shift it by its own
    // width.
    const QSize frame = window->frameGeometry().size() - window->size();
    QVERIFY(std::abs(window->geometry().center().x() - screen.center().x()) <= frame.width() + 1);
    QVERIFY(std::abs(window->geometry().center().y() - screen.center().y()) <= frame.height() + 1);
}

// The icon is built from raw pixels; the PNG icons rendered from the same drawing, decoded by
// Qt's own reader, are what it must show, pixel for pixel.
void LayoutTest::windowIconShowsTheRenderedIcons() {
    for (const int side : {16, 32}) {
        // Both images are brought to one format, because images of different formats compare as
        // unequal. Premultiplied alpha also turns every fully transparent pixel to zero, so a
        // colour hidden under it can't cause a difference.
        const QImage expected = QImage(QStringLiteral(":/expected/icon-%1.png").arg(side))
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // An image that can't be loaded is null and has size 0 by 0, so it fails here and not in
        // the pixel comparison.
        QCOMPARE(expected.size(), QSize(side, side));
        const QImage shown = window->windowIcon()
                                 .pixmap(QSize(side, side))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), expected.size());
        QVERIFY2(shown == expected, qPrintable(QStringLiteral("%1 pixels").arg(side)));
    }
}

void LayoutTest::windowStartsWithTheSheetsStartState() {
    for (const FieldInfo& info : fieldCatalogue) {
        // The name is handed over as a bare character pointer, so the catalogue's names must end
        // in a null character.
        QLineEdit* field = textField(info.name.data());
        const bool hidden = info.kind == FieldKind::HiddenPicker || info.kind == FieldKind::Scratch;
        // Works both ways: a field of a hidden kind must have no widget, and a field of any other
        // kind must have one. The text is then read only where a widget exists.
        QCOMPARE(field == nullptr, hidden);
        if (field)
            QCOMPARE(field->text(), info.field == Field::Element2 ? u" " : u"");
    }
    for (const char* name : {"Element1", "Element2", "Element3"})
        QCOMPARE(controlAs<ElementPicker>(name)->shownRow(), -1);
    QCOMPARE(focusedControl(), u"Element1");
}

void LayoutTest::pickersShowWholeRowsOfTheElementTable() {
    for (const char* name : {"Element1", "Element2", "Element3"}) {
        auto* picker = controlAs<ElementPicker>(name);
        QListView* list = picker->list();
        QVERIFY(list->isVisible() && picker->textField()->isVisible());
        // QRect's bottom is its last pixel row, so the list begins directly below the text field
        // with neither gap nor overlap.
        QCOMPARE(list->geometry().top(), picker->textField()->geometry().bottom() + 1);

        // As many whole rows as fit: no row is cut, and one more would not fit.
        const int rowHeight = list->sizeHintForRow(0);
        const int rowsArea = list->viewport()->height();
        // Has to come before the remainder below: an empty list reports -1 as its row height, and
        // a height of zero would divide by zero.
        QVERIFY(rowHeight > 0);
        QCOMPARE(rowsArea % rowHeight, 0);
        QVERIFY(rowsArea >= rowHeight);
        QVERIFY(list->geometry().bottom() < picker->height());
        // In a picker 90 high with rows of 16 and a frameless list starting at 20, four rows end
        // at 83. That is inside, and a fifth would end at 99, outside.
        QVERIFY(list->geometry().bottom() + rowHeight >= picker->height());

        // All 111 rows of the element table, in its order.
        const std::vector<std::string>& rows = window->sheet().rows(name);
        QCOMPARE(list->model()->rowCount(), static_cast<int>(rows.size()));
        for (int row = 0; row < list->model()->rowCount(); ++row)
            QCOMPARE(list->model()->index(row, 0).data().toString(),
                     QString::fromStdString(rows[static_cast<std::size_t>(row)]));
    }
    QAbstractItemModel* rows = controlAs<ElementPicker>("Element1")->list()->model();
    // The loop above compares the list with the sheet's own rows, so a change in the sheet would
    // go unnoticed there. These fixed names pin the order independently; rows count from 0, so 110
    // is the last of 111.
    QCOMPARE(rows->index(14, 0).data().toString(), u"Cesium");
    QCOMPARE(rows->index(15, 0).data().toString(), u"Calcium");
    QCOMPARE(rows->index(52, 0).data().toString(), u"Mecury");
    QCOMPARE(rows->index(110, 0).data().toString(), u"Arsenic");
}

void LayoutTest::customPointerShowsOverPickersAndScrollingLabels() {
    // One label supplies the pointer that all the others are measured against, so it is first
    // checked to be a real picture.
    const QCursor pointer = control("Label36")->cursor();
    QCOMPARE(pointer.shape(), Qt::BitmapCursor);
    QVERIFY(!pointer.pixmap().isNull());
    auto samePointer = [&](QWidget* widget) {
        return widget->cursor().shape() == Qt::BitmapCursor &&
               widget->cursor().pixmap().cacheKey() == pointer.pixmap().cacheKey();
    };
    for (const expected::Control& row : description().controls) {
        QWidget* widget = window->control(row.name);
        if (row.kind == "picker" || scrollsTooltip(row.kind)) {
            QVERIFY2(samePointer(widget), row.name.c_str());
            if (auto* picker = qobject_cast<ElementPicker*>(widget)) {
                QVERIFY(samePointer(picker->textField()));
                // The mouse rests over the list's viewport, the inner widget that shows the rows,
                // so the pointer is checked there and not on the list.
                QVERIFY(samePointer(picker->list()->viewport()));
            }
        } else {
            const Qt::CursorShape usual =
                qobject_cast<QLineEdit*>(widget) ? Qt::IBeamCursor : Qt::ArrowCursor;
            QCOMPARE(widget->cursor().shape(), usual);
        }
    }
    // A child without a pointer of its own shows its parent's, so a custom pointer set on the
    // window would spread to the plain labels and buttons.
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

} // namespace ionvale::test

// Supplies main with a QApplication, which widgets need before they can be made. The moc output is
// included below because a Q_OBJECT class defined in a source file needs its generated code in the
// same translation unit.
QTEST_MAIN(ionvale::test::LayoutTest)
#include "layout_test.moc"
