// The form floor: the window's own control and line tables built the plain way, with stock Qt
// widgets (labels, line edits, list views, push buttons) in the same places, texts, fonts and
// palettes, and nothing of the program's logic: no sheet, no key filter, no menu, no planner. It
// pays what Qt charges for this form when each widget is made as Qt's examples make it (a label
// laid out to ask its size), so the window's ratio to it is what the program's own building
// saves or costs.
#include "form/control_table.h"
#include "form/geometry.h"
#include "sheet/element_table.h"
#include "sheet/field_sheet.h"
#include "window/colours.h"
#include "window/fonts.h"
#include "window/qt_text.h"

#include "quit_on_first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QStringListModel>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>

namespace {

using namespace ionvale;

QRect rectOf(Rect rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

// Takes the palette by value, so the caller's stays as it was and calls can be nested to change
// several roles. setColor without a colour group sets the role for the active, inactive and
// disabled groups alike.
QPalette with(QPalette palette, QPalette::ColorRole role, QRgb colour) {
    palette.setColor(role, QColor(colour));
    return palette;
}

// The colour the kind table names, over the palette's own where it names none.
QPalette with(const QPalette& palette, QPalette::ColorRole role, Colour colour) {
    const std::optional<QRgb> rgb = colours::rgbOf(colour);
    return rgb ? with(palette, role, *rgb) : palette;
}

// The constructor builds the whole form: it sets up the font, palette, name model and button style
// first, because build(), picker() and label() read them, then walks the two tables. The widgets
// are children of the window or of a picker's container, so Qt deletes them with it.
class FormFloor : public QWidget {
public:
    FormFloor() : QWidget(nullptr, Qt::Window) {
        setWindowTitle(qtText(programTitle));
        setFixedSize(clientSize.width, clientSize.height);
        setFont(fonts::fontOf(fonts::window));
        QPalette background = palette();
        // Set before the children are made: they start from copies of palette(), so a later change
        // would miss the roles they set for themselves.
        background.setColor(QPalette::Window,
                            background.color(QPalette::Active, QPalette::Highlight));
        setPalette(background);
        setAutoFillBackground(true);

        QStringList names;
        for (const Element& element : elementTable)
            names.append(qtText(element.name));
        names_.setStringList(names);
        // Where the application already runs Fusion, buttonStyle_ stays null and the buttons keep
        // the application's style.
        if (style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
            buttonStyle_ = QStyleFactory::create(QStringLiteral("Fusion"));
            // The factory may return null, and QWidget::setStyle takes no ownership, so the window
            // becomes the style's parent.
            if (buttonStyle_)
                buttonStyle_->setParent(this);
        }

        for (const ControlRow& row : controlTable)
            build(row);
        // Made after the controls, the lines are stacked above them wherever they overlap.
        for (const LineRow& row : lineTable) {
            auto* line = new QWidget(this);
            line->setPalette(with(palette(), QPalette::Window, colours::yellow));
            line->setAutoFillBackground(true);
            line->setGeometry(rectOf(lineRect(row)));
        }
        // Set by the first picker built, so controlTable must hold at least one Picker row.
        firstField_->setFocus(Qt::OtherFocusReason);
    }

private:
    void build(const ControlRow& row) {
        const ControlKindRow& kind = kindOf(row.kind);
        QWidget* widget = nullptr;
        // Each binding must set widget here, since the steps after the switch use it
        // unconditionally.
        switch (kind.binding) {
        case Binding::Picker:
            widget = picker(row);
            break;
        case Binding::Input:
        case Binding::Output: {
            auto* field = new QLineEdit(this);
            field->setPalette(with(palette(), QPalette::Text, kind.text));
            field->setAlignment(Qt::AlignCenter);
            field->setReadOnly(kind.binding == Binding::Output);
            widget = field;
            break;
        }
        case Binding::Calculate:
        case Binding::Clear: {
            auto* button = new QPushButton(qtText(row.caption), this);
            if (buttonStyle_)
                button->setStyle(buttonStyle_);
            button->setPalette(with(palette(), QPalette::Button, kind.face));
            // Button kinds must name a font: styleOf can return null, which only label() allows
            // for.
            button->setFont(fonts::fontOf(*fonts::styleOf(kind.font)));
            button->setAutoDefault(false);
            widget = button;
            break;
        }
        case Binding::Caption:
            widget = label(row);
            break;
        }
        widget->setToolTip(qtText(row.tooltip));
        // Asked only once the text and font are set, as the hint depends on both. Kinds that do
        // not size to their caption pass -1 by -1, the size of an empty QSize.
        const QSize caption = kind.sizesToCaption ? widget->sizeHint() : QSize();
        widget->setGeometry(rectOf(placeOf(row, {caption.width(), caption.height()})));
    }

    // Returns a container with the field across its top and the list below, placed in the
    // container's own coordinates; build() then places the container in the window.
    QWidget* picker(const ControlRow& row) {
        const ControlKindRow& kind = kindOf(row.kind);
        const QPalette face =
            with(with(palette(), QPalette::Base, kind.face), QPalette::Text, kind.text);
        auto* picker = new QWidget(this);
        auto* field = new QLineEdit(picker);
        auto* list = new QListView(picker);
        field->setPalette(face);
        list->setPalette(face);
        list->setModel(&names_);
        list->setUniformItemSizes(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        list->setFocusPolicy(Qt::NoFocus);
        const Rect place = tabledRect(row);
        const int fieldHeight = std::min(place.height, pixelsOf(fieldHeightTwips));
        field->setGeometry(0, 0, place.width, fieldHeight);
        const int frame = 2 * list->frameWidth();
        // The hint is -1 for an empty model; the lower bound keeps the divisor below positive.
        const int rowHeight = std::max(1, list->sizeHintForRow(0));
        // Rounds down to whole rows, at least one. With 100 pixels of height, a 20-pixel field, a
        // frame of 2 and 15-pixel rows, 78 / 15 gives 5 rows and a list 77 high.
        const int rows = std::max(1, (place.height - fieldHeight - frame) / rowHeight);
        list->setGeometry(0, fieldHeight, place.width, rows * rowHeight + frame);
        if (!firstField_)
            firstField_ = field;
        return picker;
    }

    QLabel* label(const ControlRow& row) {
        auto* label = new QLabel(qtText(row.caption), this);
        // Keeps QLabel from detecting markup in a caption and showing it as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(true);
        const ControlKindRow& kind = kindOf(row.kind);
        label->setPalette(with(palette(), QPalette::WindowText, kind.text));
        label->setAlignment(kind.alignment == Alignment::Left ? Qt::AlignLeft | Qt::AlignVCenter
                                                              : Qt::AlignCenter);
        if (const fonts::FontStyle* style = fonts::styleOf(kind.font))
            label->setFont(fonts::fontOf(*style));
        return label;
    }

    // One model shared by the lists of all pickers; a view does not own its model.
    QStringListModel names_;
    QStyle* buttonStyle_ = nullptr;
    QLineEdit* firstField_ = nullptr;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(IONVALE_APP_ID));

    FormFloor window;
    ionvale::bench::QuitOnFirstPaint quit;
    // Installed before show(), so that the first paint cannot be missed.
    window.installEventFilter(&quit);
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();
    return QApplication::exec();
}
