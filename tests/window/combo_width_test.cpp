// The planner's element boxes, sized without Qt measuring their rows: opened by Ctrl+P from the
// window, every row of each box shows whole in the box's text area at the least size the layouts
// give it, measured here row by row in the box's own font, and the box asks for no more than its
// widest row needs and a character; each box is as many widths of an "X" wide as its widest row,
// every row measured here; at 2x (window.combo_width.scaled) as at 1x.
#include "window/planner/planner_entry.h"
#include "window/planner/planner_window.h"

#include "window_fixture.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <vector>

namespace ionvale::test {

class ComboWidthTest : public WindowFixture {
    Q_OBJECT

public:
    static void initMain() { WindowFixture::initMain(); }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void everyElementShowsWholeInEveryElementBox();
    void eachBoxIsItsWidestRowInWholeCharacters();

private:
    // The planner, opened by Ctrl+P, and its three element boxes.
    std::vector<QComboBox*> openElementBoxes() {
        press(QKeySequence(Qt::CTRL | Qt::Key_P));
        PlannerWindow* planner = plannerOf(*window);
        if (!planner || !QTest::qWaitForWindowExposed(planner))
            return {};
        std::vector<QComboBox*> boxes;
        for (const char* name : {"element1", "element2", "element3"})
            if (auto* box = planner->findChild<QComboBox*>(QString::fromLatin1(name)))
                boxes.push_back(box);
        return boxes;
    }

    // The width of the box's text area, as the style lays the box out at the given size.
    static int textAreaWidth(QComboBox* box, QSize size) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.currentText = box->currentText();
        option.rect = QRect(QPoint(), size);
        return box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
            .width();
    }
};

void ComboWidthTest::everyElementShowsWholeInEveryElementBox() {
    press(QKeySequence(Qt::CTRL | Qt::Key_P));
    PlannerWindow* planner = plannerOf(*window);
    QVERIFY(planner);
    QVERIFY(QTest::qWaitForWindowExposed(planner));
    for (const char* name : {"element1", "element2", "element3"}) {
        auto* box = planner->findChild<QComboBox*>(QString::fromLatin1(name));
        QVERIFY(box);
        QVERIFY(box->count() > 100);
        const QFontMetrics metrics(box->font());
        // The least the layouts give the box, where the window is made as small as it goes.
        const int shown = textAreaWidth(box, box->minimumSizeHint());
        int widest = 0;
        for (int row = 0; row < box->count(); ++row) {
            const QString text = box->itemText(row);
            const int width = metrics.horizontalAdvance(text);
            widest = std::max(widest, width);
            QVERIFY2(width <= shown, qPrintable(QStringLiteral("%1: \"%2\" needs %3 pixels of %4")
                                                    .arg(QLatin1String(name), text)
                                                    .arg(width)
                                                    .arg(shown)));
        }
        // Whole characters of an "X" and the room Qt keeps for an icon, and no more.
        const int spare = metrics.horizontalAdvance(QLatin1Char('X')) + box->iconSize().width() + 4;
        const int wished = textAreaWidth(box, box->sizeHint());
        QVERIFY2(wished <= widest + spare + 1,
                 qPrintable(QStringLiteral("%1: %2 pixels for rows of at most %3")
                                .arg(QLatin1String(name))
                                .arg(wished)
                                .arg(widest)));
    }
}

void ComboWidthTest::eachBoxIsItsWidestRowInWholeCharacters() {
    const std::vector<QComboBox*> boxes = openElementBoxes();
    QCOMPARE(boxes.size(), 3u);
    for (QComboBox* box : boxes) {
        QVERIFY(box->count() > 100);
        const QFontMetrics metrics(box->font());
        int widest = 0;
        for (int row = 0; row < box->count(); ++row)
            widest = std::max(widest, metrics.boundingRect(box->itemText(row)).width());
        const int character = metrics.horizontalAdvance(QLatin1Char('X'));
        QCOMPARE(box->minimumContentsLength(), (widest + character - 1) / character);
    }
}

} // namespace ionvale::test

QTEST_MAIN(ionvale::test::ComboWidthTest)
#include "combo_width_test.moc"
