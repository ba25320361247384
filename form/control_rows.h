// How a row of the control table is written: one function per sort of control, so that a row
// states only what its sort has. A row names its control by the enumerator alone, and takes the
// object name from its spelling (controlNames). They run while the table is compiled: a picker,
// input or output whose name is no field of its kind stops the build at its row, as does an Enter
// target that names no control.
#pragma once

#include "form/controls.h"

namespace ionvale::row {

// Not constexpr on purpose: reaching it while the table is compiled is the error, and the compiler
// reports the row it came from.
inline void noFieldOfThisNameAndKind() {}

consteval Field fieldShownAs(std::string_view name, FieldKind kind) {
    const std::optional<Field> field = fieldNamed(name);
    if (!field || infoOf(*field).kind != kind)
        noFieldOfThisNameAndKind();
    return *field;
}

// Not constexpr either: a label that scrolls its tooltip opens the web page too, as a link().
inline void aScrollingLabelIsALink() {}

consteval ControlRow label(Control control, ControlKind kind, int left, int top, int width,
                           int height, std::string_view caption, std::string_view tooltip) {
    if (kindOf(kind).scrollsTooltip)
        aScrollingLabelIsALink();
    return {control, controlNames[indexOf(control)], kind, left, top, width, height, caption,
            tooltip};
}

// A label whose click opens the web page.
consteval ControlRow link(Control control, ControlKind kind, int left, int top, int width,
                          int height, std::string_view caption, std::string_view tooltip) {
    ControlRow row{control, controlNames[indexOf(control)], kind, left, top, width, height, caption,
                   tooltip};
    row.opensWebPage = true;
    return row;
}

// A link label as wide as its caption in the font this machine sets it in.
consteval ControlRow linkOfCaptionWidth(Control control, ControlKind kind, int left, int top,
                                        int height, std::string_view caption,
                                        std::string_view tooltip) {
    ControlRow row = link(control, kind, left, top, 0, height, caption, tooltip);
    row.widthOfCaption = true;
    return row;
}

consteval ControlRow picker(Control control, int left, int top, int width, int height,
                            std::string_view tooltip, int tabStop) {
    ControlRow row{
        control, controlNames[indexOf(control)], ControlKind::Picker, left, top, width, height, {},
        tooltip};
    row.field = fieldShownAs(controlNames[indexOf(control)], FieldKind::VisiblePicker);
    row.tabStop = tabStop;
    return row;
}

consteval ControlRow input(Control control, int left, int top, int width, int height,
                           std::string_view tooltip, int tabStop, Control enterTarget) {
    ControlRow row{
        control, controlNames[indexOf(control)], ControlKind::Input, left, top, width, height, {},
        tooltip};
    row.field = fieldShownAs(controlNames[indexOf(control)], FieldKind::Input);
    row.tabStop = tabStop;
    row.enterTarget = enterTarget;
    return row;
}

consteval ControlRow output(Control control, int left, int top, int width, int height,
                            std::string_view tooltip) {
    ControlRow row{
        control, controlNames[indexOf(control)], ControlKind::Output, left, top, width, height, {},
        tooltip};
    row.field = fieldShownAs(controlNames[indexOf(control)], FieldKind::Output);
    return row;
}

consteval ControlRow button(Control control, ControlKind kind, int left, int top, int width,
                            int height, std::string_view caption, std::string_view tooltip,
                            int tabStop) {
    ControlRow row{control, controlNames[indexOf(control)], kind, left, top, width, height, caption,
                   tooltip};
    row.tabStop = tabStop;
    return row;
}

} // namespace ionvale::row
