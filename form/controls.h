// What a control and a dividing line of the window are, as data: one row per control with
// everything about it (its identity, kind, place, size, caption, tooltip, the field it shows, its
// Tab stop, its Enter target, its click), in twips from the top-left corner of the client area.
// The tables themselves are in form/control_table.h; a front end walks them, and nothing else
// places a control.
#pragma once

#include "form/control_kinds.h"
#include "sheet/fields.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

namespace ionvale {

// Every control, in the order the window creates them, which is also their stacking order. This
// one list spells each control's name: it makes both the enumerators (the control table is indexed
// by them) and the object names, so that no control's name can be spelled two ways.
// clang-format off
#define IONVALE_CONTROLS(control) \
    control(Label1) control(Element1) control(Label4) control(Label7) control(v1) control(p1) \
    control(Label8) control(Element2) control(Label5) control(Label16) control(v2) control(p2) \
    control(Label2) control(Element3) control(Label3) control(Label6) control(v3) control(p3) \
    control(Label10) control(W) control(Label11) control(t) control(Label15) control(Area) control(Label12) control(I) control(Label22) control(Volt) control(Label47) control(cd) \
    control(Label33) control(Label30) control(Label31) control(Label32) control(I1) control(I2) control(I3) control(Label34) control(It) \
    control(Label21) control(Label25) control(Label24) control(Label23) control(c1) control(c2) control(c3) control(Label13) control(c) \
    control(Label46) control(Label43) control(Label44) control(Label45) control(w4) control(w5) control(w6) control(Label42) control(w7) \
    control(Label38) control(Label41) control(Label40) control(Label39) control(Wh1) control(Wh2) control(Wh3) control(Label37) control(Wh) \
    control(Label58) control(Command1) control(Command2) control(Label36) control(Label48) \
    control(Label14) control(Label28) control(Label27) control(Label26) control(w1) control(w2) control(w3) control(Label29) control(wt) \
    control(Label49) control(Label52) control(Label51) control(Label50) control(cd1) control(cd2) control(cd3) control(Label35) control(cd4) \
    control(Label57) control(Label53) control(Label54) control(Label55) control(Ee1) control(Ee2) control(Ee3) control(Label56) control(Eet) \
    control(Label17) control(Label18) control(Label19) control(Label20) control(t1) control(t2) control(t3) control(Label9) control(t4)
// clang-format on

enum class Control : std::uint8_t {
#define IONVALE_CONTROL_ENUMERATOR(name) name,
    IONVALE_CONTROLS(IONVALE_CONTROL_ENUMERATOR)
#undef IONVALE_CONTROL_ENUMERATOR
};

// Each control's object name, indexed by its enumerator: the enumerator's own spelling.
inline constexpr std::string_view controlNames[] = {
#define IONVALE_CONTROL_NAME(name) #name,
    IONVALE_CONTROLS(IONVALE_CONTROL_NAME)
#undef IONVALE_CONTROL_NAME
};

inline constexpr std::size_t controlCount = std::size(controlNames);

constexpr std::size_t indexOf(Control control) {
    return static_cast<std::size_t>(control);
}

struct ControlRow {
    Control control;
    std::string_view name; // the object name: controlNames, the enumerator's own spelling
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
