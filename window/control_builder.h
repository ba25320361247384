// Makes the widget of one row of the control table or the line table: its kind, place, size, look,
// caption, tooltip, object name and accessible name. What the control does is bound by the window.
#pragma once

#include "window/input_field.h"

#include <QCursor>
#include <QFont>
#include <QHash>
#include <QPalette>
#include <QRect>
#include <QSize>

#include "form/controls.h"

class QAbstractItemModel;
class QStyle;
class QWidget;

namespace ionvale {

class ControlBuilder {
public:
    // The fonts, palettes and pointer are made once and shared by every control. The element names
    // are the rows of all three pickers. The button style, where given, paints the coloured faces
    // on styles that ignore a button's palette.
    // An input field hands the moves of the focus that its keys decide to `moveFocus`.
    ControlBuilder(const QPalette& windowPalette, QAbstractItemModel* elementNames,
                   QStyle* buttonStyle, InputField::FocusMover moveFocus);

    QWidget* build(const ControlRow& row, QWidget* parent) const;
    QWidget* build(const LineRow& row, QWidget* parent) const;

private:
    QWidget* buildLabel(const ControlRow& row, QWidget* parent) const;
    QWidget* buildButton(const ControlRow& row, QRgb face, QWidget* parent) const;
    QSize captionSize(const ControlRow& row, const QWidget* label) const;

    QAbstractItemModel* elementNames_;
    QStyle* buttonStyle_;
    InputField::FocusMover moveFocus_;
    QFont titleFont_, headingFont_, buttonFont_;
    QPalette window_, input_, output_, picker_, line_;
    QCursor pointer_;
    mutable QHash<QString, QSize> captionSizes_; // by caption and kind, which decides the font
};

} // namespace ionvale
