// Makes the widget of one row of the control table or the line table: its kind, place, size, look,
// caption, tooltip, object name and accessible name. One function per sort of widget, each giving
// back the widget as what it is, so that the window connects what it does as it makes it; the
// look of each kind (colours, font, alignment, pointer) comes from its row of the kind table.
#pragma once

#include "form/controls.h"

#include <QCursor>
#include <QFont>
#include <QHash>
#include <QPalette>
#include <QSize>

#include <array>
#include <optional>

class QAbstractItemModel;
class QLabel;
class QLineEdit;
class QStyle;
class QWidget;

namespace ionvale {

class ElementPicker;
class InputField;
class LinkLabel;
class PushButton;

class ControlBuilder {
public:
    // The fonts, palettes and pointer are made once and shared by every control. The element names
    // are the rows of all three pickers. The button style, where given, paints the coloured faces
    // on styles that ignore a button's palette; the field style, where given, draws the text
    // fields.
    ControlBuilder(const QPalette& windowPalette, QAbstractItemModel* elementNames,
                   QStyle* buttonStyle, QStyle* fieldStyle);

    ElementPicker* picker(const ControlRow& row, QWidget* parent) const;
    InputField* input(const ControlRow& row, QWidget* parent) const;
    QLineEdit* output(const ControlRow& row, QWidget* parent) const;
    PushButton* button(const ControlRow& row, QWidget* parent) const;
    QLabel* label(const ControlRow& row, QWidget* parent) const;
    LinkLabel* link(const ControlRow& row, QWidget* parent) const;
    QWidget* line(const LineRow& row, QWidget* parent) const;

private:
    // What every control of a kind shares: its palette and its font, made once for the kind.
    struct Look {
        QPalette palette;
        std::optional<QFont> font; // nothing where the control takes the window's
        Qt::Alignment alignment;
    };
    const Look& lookOf(ControlKind kind) const { return looks_[static_cast<std::size_t>(kind)]; }
    void makeTextField(const ControlRow& row, QLineEdit* field) const;
    void dressLabel(const ControlRow& row, QLabel* label) const;
    void finish(const ControlRow& row, QWidget* widget) const;
    QSize captionSize(const ControlRow& row, const QWidget* label) const;

    QAbstractItemModel* elementNames_;
    QStyle* buttonStyle_;
    QStyle* fieldStyle_;
    std::array<Look, controlKindTable.size()> looks_;
    QPalette line_;
    QCursor pointer_;
    mutable QHash<QString, QSize> captionSizes_; // by caption and kind, which decides the font
};

} // namespace ionvale
