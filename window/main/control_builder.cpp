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

QRgb captionColour(ControlKind kind) {
    switch (kind) {
    case ControlKind::Title:
        return colours::white;
    case ControlKind::InputCaption:
    case ControlKind::AddressLabel:
        return colours::cyan;
    case ControlKind::CreditLabel:
        return colours::yellow;
    default: // headings, result captions and the captionless hot area
        return colours::green;
    }
}

void makeTextField(QLineEdit* field, const QPalette& palette, QStyle* style) {
    if (style)
        field->setStyle(style);
    field->setPalette(palette);
    field->setAlignment(Qt::AlignCenter);
    field->setMaxLength(std::numeric_limits<int>::max()); // a field has no length limit
}

} // namespace

ControlBuilder::ControlBuilder(const QPalette& windowPalette, QAbstractItemModel* elementNames,
                               QStyle* buttonStyle, QStyle* fieldStyle)
    : elementNames_(elementNames), buttonStyle_(buttonStyle), fieldStyle_(fieldStyle),
      titleFont_(fonts::fontOf(fonts::title)), headingFont_(fonts::fontOf(fonts::heading)),
      buttonFont_(fonts::fontOf(fonts::button)), window_(windowPalette),
      input_(withColour(windowPalette, QPalette::Text, colours::darkBlue)),
      output_(withColour(windowPalette, QPalette::Text, colours::darkRed)),
      picker_(withColour(withColour(windowPalette, QPalette::Base, colours::darkRed),
                         QPalette::Text, colours::white)),
      line_(withColour(windowPalette, QPalette::Window, colours::yellow)),
      pointer_(customPointer()) {}

ElementPicker* ControlBuilder::picker(const ControlRow& row, QWidget* parent) const {
    auto* picker = new ElementPicker(elementNames_, parent);
    if (fieldStyle_)
        picker->textField()->setStyle(fieldStyle_);
    picker->textField()->setPalette(picker_);
    picker->list()->setPalette(picker_);
    picker->textField()->setCursor(pointer_);
    picker->list()->viewport()->setCursor(pointer_);
    picker->textField()->setAccessibleName(qtText(row.tooltip));
    picker->list()->setAccessibleName(qtText(row.tooltip));
    finish(row, picker);
    return picker;
}

InputField* ControlBuilder::input(const ControlRow& row, QWidget* parent) const {
    auto* field = new InputField(parent);
    makeTextField(field, input_, fieldStyle_);
    finish(row, field);
    return field;
}

QLineEdit* ControlBuilder::output(const ControlRow& row, QWidget* parent) const {
    auto* field = new QLineEdit(parent);
    makeTextField(field, output_, fieldStyle_);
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
    const QRgb face = row.kind == ControlKind::CalculateButton ? colours::green : colours::orange;
    button->setPalette(withColour(window_, QPalette::Button, face));
    button->setFont(buttonFont_);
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
    auto* link = new LinkLabel(scrollsTooltip(row.kind) ? LinkLabel::Tooltip::Scrolling
                                                        : LinkLabel::Tooltip::Fixed,
                               parent);
    dressLabel(row, link);
    return link;
}

void ControlBuilder::dressLabel(const ControlRow& row, QLabel* label) const {
    label->setTextFormat(Qt::PlainText); // captions such as " Element # 1" show as written
    label->setText(qtText(row.caption));
    label->setWordWrap(false);
    label->setAutoFillBackground(true); // opaque, in the window's background colour
    label->setPalette(withColour(window_, QPalette::WindowText, captionColour(row.kind)));
    const bool leftAligned =
        row.kind == ControlKind::CreditLabel || row.kind == ControlKind::AddressLabel;
    label->setAlignment(leftAligned ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    if (row.kind == ControlKind::Title)
        label->setFont(titleFont_);
    else if (row.kind == ControlKind::Heading)
        label->setFont(headingFont_);
    finish(row, label);
}

// What every control has: its object name, tooltip, accessible name, pointer and place.
void ControlBuilder::finish(const ControlRow& row, QWidget* widget) const {
    widget->setObjectName(qtText(row.name));
    widget->setToolTip(qtText(row.tooltip));
    // A label or button is known by its caption, a field and the captionless hot area by its
    // tooltip: what a person reads there.
    widget->setAccessibleName(qtText(row.caption.empty() ? row.tooltip : row.caption));
    if (showsCustomPointer(row.kind))
        widget->setCursor(pointer_);
    const QSize caption = sizesToCaption(row.kind) ? captionSize(row, widget) : QSize();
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
