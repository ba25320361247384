#include "window/main/control_builder.h"

#include "form/geometry.h"
#include "window/colours.h"
#include "window/fonts.h"
#include "window/main/element_picker.h"
#include "window/main/input_field.h"
#include "window/main/link_label.h"
#include "window/main/pointer.h"
#include "window/push_button.h"
#include "window/qt_text.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include <limits>

namespace ionvale {

namespace {

// One colour for a role in every colour group, so that nothing changes when the window loses
// the focus.
QPalette withColour(QPalette palette, QPalette::ColorRole role, QRgb colour) {
    palette.setColor(role, QColor(colour));
    return palette;
}

QRect qtRect(Rect rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

// The roles of a kind's text and face colours in the palette of the widget that shows it.
struct ColourRoles {
    QPalette::ColorRole text, face;
};

ColourRoles rolesOf(Binding binding) {
    switch (binding) {
    case Binding::Picker:
    case Binding::Input:
    case Binding::Output:
        return {QPalette::Text, QPalette::Base};
    case Binding::Calculate:
    case Binding::Clear:
        return {QPalette::ButtonText, QPalette::Button};
    case Binding::Caption:
        break;
    }
    return {QPalette::WindowText, QPalette::Window};
}

QPalette paletteOf(const ControlKindRow& kind, const QPalette& window) {
    const ColourRoles roles = rolesOf(kind.binding);
    QPalette palette = window;
    if (const std::optional<QRgb> face = colours::rgbOf(kind.face))
        palette = withColour(palette, roles.face, *face);
    if (const std::optional<QRgb> text = colours::rgbOf(kind.text))
        palette = withColour(palette, roles.text, *text);
    return palette;
}

Qt::Alignment qtAlignment(Alignment alignment) {
    return alignment == Alignment::Left ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
}

} // namespace

ControlBuilder::ControlBuilder(const QPalette& windowPalette, QAbstractItemModel* elementNames,
                               QStyle* buttonStyle, QStyle* fieldStyle)
    : elementNames_(elementNames), buttonStyle_(buttonStyle), fieldStyle_(fieldStyle),
      line_(withColour(windowPalette, QPalette::Window, colours::yellow)),
      pointer_(customPointer()) {
    for (const ControlKindRow& kind : controlKindTable) {
        // Each font is made once, and shared by the kinds that have it.
        std::optional<QFont> font;
        for (const ControlKindRow& earlier : controlKindTable) {
            if (&earlier == &kind)
                break;
            if (earlier.font == kind.font) {
                font = lookOf(earlier.kind).font;
                break;
            }
        }
        if (!font)
            if (const fonts::FontStyle* style = fonts::styleOf(kind.font))
                font = fonts::fontOf(*style);
        looks_.at(static_cast<std::size_t>(kind.kind)) = {paletteOf(kind, windowPalette), font,
                                                          qtAlignment(kind.alignment)};
    }
}

ElementPicker* ControlBuilder::picker(const ControlRow& row, QWidget* parent) const {
    auto* picker = new ElementPicker(elementNames_, parent);
    if (fieldStyle_)
        picker->textField()->setStyle(fieldStyle_);
    const Look& look = lookOf(row.kind);
    picker->textField()->setPalette(look.palette);
    picker->list()->setPalette(look.palette);
    picker->textField()->setCursor(pointer_);
    picker->list()->viewport()->setCursor(pointer_);
    picker->textField()->setAccessibleName(qtText(row.tooltip));
    picker->list()->setAccessibleName(qtText(row.tooltip));
    finish(row, picker);
    return picker;
}

InputField* ControlBuilder::input(const ControlRow& row, QWidget* parent) const {
    auto* field = new InputField(parent);
    makeTextField(row, field);
    finish(row, field);
    return field;
}

QLineEdit* ControlBuilder::output(const ControlRow& row, QWidget* parent) const {
    auto* field = new QLineEdit(parent);
    makeTextField(row, field);
    // Read-only still lets the user click in, select and copy; Tab passes it by.
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    field->setCursor(Qt::IBeamCursor); // Qt shows an arrow over read-only text
    finish(row, field);
    return field;
}

PushButton* ControlBuilder::button(const ControlRow& row, QWidget* parent) const {
    auto* button = new PushButton(qtText(row.caption), parent);
    if (buttonStyle_)
        button->setStyle(buttonStyle_);
    const Look& look = lookOf(row.kind);
    button->setPalette(look.palette);
    if (look.font)
        button->setFont(*look.font);
    button->setFocusPolicy(Qt::StrongFocus);
    // Neither button is the window's default: Enter in a field never presses one; Enter on a
    // button presses that button.
    button->setAutoDefault(false);
    button->setDefault(false);
    finish(row, button);
    return button;
}

QLabel* ControlBuilder::label(const ControlRow& row, QWidget* parent) const {
    auto* label = new QLabel(parent);
    dressLabel(row, label);
    return label;
}

LinkLabel* ControlBuilder::link(const ControlRow& row, QWidget* parent) const {
    auto* link = new LinkLabel(kindOf(row.kind).scrollsTooltip ? LinkLabel::Tooltip::Scrolling
                                                               : LinkLabel::Tooltip::Fixed,
                               parent);
    dressLabel(row, link);
    return link;
}

void ControlBuilder::makeTextField(const ControlRow& row, QLineEdit* field) const {
    if (fieldStyle_)
        field->setStyle(fieldStyle_);
    const Look& look = lookOf(row.kind);
    field->setPalette(look.palette);
    field->setAlignment(look.alignment);
    field->setMaxLength(std::numeric_limits<int>::max()); // a field has no length limit
}

void ControlBuilder::dressLabel(const ControlRow& row, QLabel* label) const {
    label->setTextFormat(Qt::PlainText); // captions such as " Element # 1" show as written
    label->setText(qtText(row.caption));
    label->setWordWrap(false);
    label->setAutoFillBackground(true); // opaque, in the window's background colour
    const Look& look = lookOf(row.kind);
    label->setPalette(look.palette);
    label->setAlignment(look.alignment);
    if (look.font)
        label->setFont(*look.font);
    finish(row, label);
}

// What every control has: its object name, tooltip, accessible name, pointer and place.
void ControlBuilder::finish(const ControlRow& row, QWidget* widget) const {
    widget->setObjectName(qtText(row.name));
    widget->setToolTip(qtText(row.tooltip));
    // A label or button is known by its caption, a field and the captionless hot area by its
    // tooltip: what a person reads there.
    widget->setAccessibleName(qtText(row.caption.empty() ? row.tooltip : row.caption));
    const ControlKindRow& kind = kindOf(row.kind);
    if (kind.customPointer)
        widget->setCursor(pointer_);
    const QSize caption = kind.sizesToCaption ? captionSize(row, widget) : QSize();
    widget->setGeometry(qtRect(placeOf(row, {caption.width(), caption.height()})));
}

// The size QLabel::sizeHint() gives a caption: for plain text on one line, without margin,
// indent or frame, that is the caption's bounding rectangle in the label's font, laid out in a
// rectangle of 2000 pixels with the alignment left out. sizeHint() lays it out three times
// (once for itself, twice for the minimum size); this lays it out once. Eighteen labels share
// three captions (" Element # 1" and its kin), so each caption is measured once.
QSize ControlBuilder::captionSize(const ControlRow& row, const QWidget* label) const {
    const QString caption = qtText(row.caption);
    const QString key = caption + QChar(u'\n') + QString::number(int(row.kind));
    auto found = captionSizes_.constFind(key);
    if (found == captionSizes_.cend()) {
        constexpr int unbounded = 2000; // QLabel's own bounds for a text that does not wrap
        const QRect bounds(0, 0, unbounded, unbounded);
        found =
            captionSizes_.insert(key, label->fontMetrics().boundingRect(bounds, 0, caption).size());
    }
    return *found;
}

QWidget* ControlBuilder::line(const LineRow& row, QWidget* parent) const {
    auto* line = new QWidget(parent);
    line->setObjectName(qtText(row.name));
    line->setPalette(line_);
    line->setAutoFillBackground(true);
    // Drawn over the labels, but a click goes through to the label beneath.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setGeometry(qtRect(lineRect(row)));
    return line;
}

} // namespace ionvale
