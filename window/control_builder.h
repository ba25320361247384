// Makes the widget of one row of the control table or the line table: its kind, place, size, look,
// caption, tooltip, object name and accessible name. What the control does is bound by the window.
#pragma once

#include "window/controls.h"

#include <QCursor>
#include <QFont>
#include <QHash>
#include <QPalette>
#include <QRect>
#include <QSize>

class QAbstractItemModel;
class QStyle;
class QWidget;

namespace ionvale {

// Where a control lies. The tabled sizes of the labels are those of their captions in "Times New
// Roman"; where this machine's font sets a caption wider or taller, the label grows about the
// centre of its tabled rectangle, so that the caption is not cut and stays centred where it was
// placed. A label that fits its caption (Label36, Label48) takes the caption's width.
QRect placeOf(const ControlRow& row, QSize captionSize);

// Where a line of the given width lies: centred on its tabled coordinates and running past its
// ends by half its width, as a pen of that width draws it.
QRect lineRect(const LineRow& line);

class ControlBuilder {
public:
    // The fonts, palettes and pointer are made once and shared by every control. The element names
    // are the rows of all three pickers. The button style, where given, paints the coloured faces
    // on styles that ignore a button's palette.
    ControlBuilder(const QPalette& windowPalette, QAbstractItemModel* elementNames,
                   QStyle* buttonStyle);

    QWidget* build(const ControlRow& row, QWidget* parent) const;
    QWidget* build(const LineRow& row, QWidget* parent) const;

private:
    QWidget* buildLabel(const ControlRow& row, QWidget* parent) const;
    QWidget* buildButton(const ControlRow& row, QRgb face, QWidget* parent) const;
    QSize captionSize(const ControlRow& row, const QWidget* label) const;

    QAbstractItemModel* elementNames_;
    QStyle* buttonStyle_;
    QFont titleFont_, headingFont_, buttonFont_;
    QPalette window_, input_, output_, picker_, line_;
    QCursor pointer_;
    mutable QHash<QString, QSize> captionSizes_; // by caption and kind, which decides the font
};

} // namespace ionvale
