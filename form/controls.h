// What a control and a dividing line of the window are, as data: one row per control with
// everything about it (its identity, kind, place, size, caption, tooltip, the field it shows, its
// Tab stop, its Enter target, its click), in twips from the top-left corner of the client area.
// The tables themselves are in form/control_table.h; a front end walks them, and nothing else
// places a control.
#pragma once

#include "form/control_kinds.h"
#include "sheet/fields.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ionvale {

// One enumerator per control, in the order the window creates them, which is also their stacking
// order; the control table is indexed by it.
enum class Control : std::uint8_t {
    // clang-format off
    Label1, Element1, Label4, Label7, v1, p1,
    Label8, Element2, Label5, Label16, v2, p2,
    Label2, Element3, Label3, Label6, v3, p3,
    Label10, W, Label11, t, Label15, Area, Label12, I, Label22, Volt, Label47, cd,
    Label33, Label30, Label31, Label32, I1, I2, I3, Label34, It,
    Label21, Label25, Label24, Label23, c1, c2, c3, Label13, c,
    Label46, Label43, Label44, Label45, w4, w5, w6, Label42, w7,
    Label38, Label41, Label40, Label39, Wh1, Wh2, Wh3, Label37, Wh,
    Label58, Command1, Command2, Label36, Label48,
    Label14, Label28, Label27, Label26, w1, w2, w3, Label29, wt,
    Label49, Label52, Label51, Label50, cd1, cd2, cd3, Label35, cd4,
    Label57, Label53, Label54, Label55, Ee1, Ee2, Ee3, Label56, Eet,
    Label17, Label18, Label19, Label20, t1, t2, t3, Label9, t4,
    // clang-format on
};

inline constexpr std::size_t controlCount = 107;

constexpr std::size_t indexOf(Control control) {
    return static_cast<std::size_t>(control);
}

struct ControlRow {
    Control control;
    std::string_view name; // the object name, the enumerator's own spelling
    ControlKind kind;
    int left, top, width, height; // twips
    std::string_view caption;     // labels and buttons
    std::string_view tooltip;
    std::optional<Field> field{}; // the field of the sheet that a picker, input or output shows
    int tabStop = 0;              // its place in the Tab order, from 1; 0 where Tab passes by
    std::optional<Control> enterTarget{}; // an input's: where Enter on a non-zero number goes
    bool opensWebPage = false;            // a click on the label opens the web page
    bool widthOfCaption = false;          // the label is as wide as its caption; `width` is unused
};

struct LineRow {
    std::string_view name;
    int x1, y1, x2, y2; // twips; every line is horizontal or vertical
    int widthPixels;
};

} // namespace ionvale
