// The window's tables: its controls and its dividing lines. They are constant data, so that every
// row is checked as it is compiled (see form/control_rows.h and form/control_table_checks.cpp).
#pragma once

#include "form/control_rows.h"
#include "form/controls.h"
#include "form/settings.h"

#include <array>
#include <string_view>

namespace ionvale {

// clang-format off
// In creation order, which is also the stacking order: Label58 comes before the buttons and the two
// labels inside it, so that they lie over it and take the mouse over their own rectangles. The Tab
// stops are numbered in the order Tab walks them; Shift+Tab walks them backwards, and both wrap
// around. No Enter leads to v1, Element1, v2 or v3: from a picker the user goes on with Tab or the
// mouse. Label35 opens the web page as the three labels that scroll their tooltips do.
inline constexpr std::array<ControlRow, controlCount> controlTable = [] {
    using enum Control;
    using enum ControlKind;
    using namespace row;
    // The lambda gives the short names a scope of their own: inside it p1 or W is an enumerator
    // and input a row function, and none of them spills into the namespace. Rows must follow the
    // order of IONVALE_CONTROLS, because rowOf indexes by enumerator. A row too many does not
    // compile; a row too few leaves a zeroed last element, which claims to be Label1 and fails the
    // order check in form/control_table_checks.cpp. Worked example: v1 at 1920, 960, 855, 375
    // twips lies at pixel 128, 64 and is 57 by 25 pixels; it is Tab stop 2 and Enter leads to p1.
    return std::array<ControlRow, controlCount>{{
    // Band 1, element data
    label(Label1, Title, 1560, 120, 1485, 330, "Element # 1", "Data for element #1"),
    picker(Element1, 120, 480, 1695, 1035, "Click to choose element #1", 1),
    label(Label4, InputCaption, 1920, 600, 825, 285, "Valency", "Enter the valency of element # 1"),
    label(Label7, InputCaption, 3000, 600, 1095, 285, "Weight % ", "Enter the weight % of element # 1"),
    input(v1, 1920, 960, 855, 375, "Enter the valency of element # 1", 2, p1),
    input(p1, 3000, 960, 855, 375, "Enter the weight % of element # 1", 3, Element2),
    label(Label8, Title, 5640, 120, 1485, 330, "Element # 2", "Data for element #2"),
    picker(Element2, 4200, 480, 1695, 1035, "Click to choose element #2", 4),
    label(Label5, InputCaption, 6000, 600, 825, 285, "Valency", "Enter the valency of element # 2"),
    label(Label16, InputCaption, 7080, 600, 1095, 285, "Weight % ", "Enter the weight % of element # 2"),
    input(v2, 6000, 1080, 855, 375, "Enter the valency of element # 2", 5, p2),
    input(p2, 7080, 1080, 855, 375, "Enter the weight % of element # 2", 6, Element3),
    label(Label2, Title, 9720, 120, 1485, 330, "Element # 3", "Data for element #3"),
    picker(Element3, 8280, 480, 1695, 1035, "Click to choose element #3", 7),
    label(Label3, InputCaption, 10080, 600, 825, 285, "Valency", "Enter the valency of element # 3"),
    label(Label6, InputCaption, 11160, 600, 1095, 285, "Weight % ", "Enter the weight % of element # 3"),
    input(v3, 10080, 1080, 855, 375, "Enter the valency of element # 3", 8, p3),
    input(p3, 11160, 1080, 855, 375, "Enter the weight % of element # 3", 9, W),
    // Band 2, deposit data and applied current density
    label(Label10, InputCaption, 120, 1800, 1845, 285, "Deposit weight (g)", "Enter the weight of the deposit in grams"),
    input(W, 120, 2160, 1815, 375, "Enter the weight of the deposit in grams", 10, t),
    label(Label11, InputCaption, 2280, 1800, 1575, 285, "Duration  (sec.)", "Enter the deposition time in seconds"),
    input(t, 2160, 2160, 1815, 375, "Enter the deposition time in seconds", 11, Area),
    label(Label15, InputCaption, 4440, 1800, 1335, 285, "Area  (cm^2)", "Enter the area of deposition in cm^2"),
    input(Area, 4200, 2160, 1815, 375, "Enter the area of deposition in cm^2", 12, I),
    label(Label12, InputCaption, 6195, 1800, 1875, 285, "Current  (Ampere)", "Enter the applied current in Amperes"),
    input(I, 6240, 2160, 1815, 375, "Enter the applied current in Amperes", 13, Volt),
    label(Label22, InputCaption, 8400, 1800, 1665, 285, "Cell voltage  (V)", "Enter the cell voltgae in volts"),
    input(Volt, 8280, 2160, 1815, 375, "Enter the cell voltgae in volts", 14, Command1),
    label(Label47, ResultCaption, 10800, 1800, 1155, 285, "Amp./dm^2", "Applied current density in Ampere/dm^2)"),
    output(cd, 10440, 2160, 1815, 375, "Applied current density in Amp./dm^2"),
    // Band 3, currents, current efficiency and observed weight
    label(Label33, Heading, 360, 2880, 3225, 285, "Current for deposition (Ampere)", "Current used for deposition by elements (Ampere)"),
    label(Label30, ResultCaption, 120, 3240, 1275, 285, " Element # 1", "Partial current used for deposition of element # 1 (Amp.)"),
    label(Label31, ResultCaption, 1440, 3240, 1215, 285, "Element # 2", "Partial current used for deposition of element # 2 (Amp.)"),
    label(Label32, ResultCaption, 2760, 3240, 1275, 285, " Element # 3", "Partial current used for deposition of element # 3 (Amp.)"),
    output(I1, 120, 3600, 1215, 375, "Partial current used for deposition of element # 1 (Amp.)"),
    output(I2, 1440, 3600, 1215, 375, "Partial current used for deposition of element # 2 (Amp.)"),
    output(I3, 2760, 3600, 1215, 375, "Partial current used for deposition of element # 3 (Amp.)"),
    label(Label34, ResultCaption, 360, 4200, 2295, 285, "Net current  (Ampere) ", "Net current for deposition (Ampere)"),
    output(It, 2760, 4200, 1215, 375, "Total current used for deposition (Amp.)"),
    label(Label21, Heading, 4920, 2880, 2265, 285, "Current efficiency (%)", "Current effiiciency for elements (%)"),
    label(Label25, ResultCaption, 4200, 3240, 1275, 285, " Element # 1", "Partial current efficiency for element # 1 (%)"),
    label(Label24, ResultCaption, 5520, 3240, 1215, 285, "Element # 2", "Partial current efficiency for element # 2 (%)"),
    label(Label23, ResultCaption, 6840, 3240, 1275, 285, " Element # 3", "Partial current efficiency for element # 3 (%)"),
    output(c1, 4200, 3600, 1215, 375, "Partial current efficiency for element # 1 (%)"),
    output(c2, 5520, 3600, 1215, 375, "Partial current efficiency for element # 2 (%)"),
    output(c3, 6840, 3600, 1215, 375, "Partial current efficiency for element # 3 (%)"),
    label(Label13, ResultCaption, 4140, 4200, 2655, 285, "Net current efficiency (%)", "Net current efficiency (%)"),
    output(c, 6840, 4200, 1215, 375, "Total current efficiency (%)"),
    label(Label46, Heading, 9330, 2880, 2025, 285, "Observed weight (g)", "Observed weight of the deposit in grams"),
    label(Label43, ResultCaption, 8280, 3240, 1275, 285, " Element # 1", "Observed weight for element # 1 (g)"),
    label(Label44, ResultCaption, 9720, 3240, 1215, 285, "Element # 2", "Observed weight for element # 2 (g)"),
    label(Label45, ResultCaption, 11040, 3240, 1275, 285, " Element # 3", "Observed weight for element # 3 (g)"),
    output(w4, 8400, 3600, 1215, 375, "Observed weight for element # 1 (g)"),
    output(w5, 9720, 3600, 1215, 375, "Observed weight for element # 2 (g)"),
    output(w6, 11040, 3600, 1215, 375, "Observed weight for element # 3 (g)"),
    label(Label42, ResultCaption, 8550, 4200, 2205, 285, "Net deposit weight (g)", "Net observed weight of the deposit in grams"),
    output(w7, 11040, 4200, 1215, 375, "Net observed weight of the deposit in grams"),
    // Band 4, energy, commands and credits, theoretical weight
    label(Label38, Heading, 1320, 4800, 1305, 285, "Energy (Wh)", "Energy for deposition by elements (Wh)"),
    label(Label41, ResultCaption, 120, 5160, 1275, 285, " Element # 1", "Energy used for deposition of element # 1 (Wh)"),
    label(Label40, ResultCaption, 1440, 5160, 1215, 285, "Element # 2", "Energy used for deposition of element # 2 (Wh)"),
    label(Label39, ResultCaption, 2760, 5160, 1275, 285, " Element # 3", "Energy used for deposition of element # 3 (Wh)"),
    output(Wh1, 120, 5520, 1215, 375, "Energy used for deposition of element # 1 (Wh)"),
    output(Wh2, 1440, 5520, 1215, 375, "Energy used for deposition of element # 2 (Wh)"),
    output(Wh3, 2760, 5520, 1215, 375, "Energy used for deposition of element # 3 (Wh)"),
    label(Label37, ResultCaption, 195, 6120, 2385, 285, "Net energy taken (Wh) ", "Net energy used for deposition (Wh)"),
    output(Wh, 2760, 6120, 1215, 375, "Net energy used for deposition (Wh)"),
    link(Label58, HotArea, 4200, 4680, 3855, 1815, "", settings::contactTooltip),
    button(Command1, CalculateButton, 4320, 4920, 1575, 375, "Calculate", "Click to calculate the parameters", 15),
    button(Command2, ClearButton, 6360, 4920, 1575, 375, "Clear", "Click to clear all data fields", 16),
    linkOfCaptionWidth(Label36, CreditLabel, 4200, 5520, 285, settings::creditText, settings::contactTooltip),
    linkOfCaptionWidth(Label48, AddressLabel, 4800, 6000, 285, settings::shownAddress, settings::contactTooltip),
    label(Label14, Heading, 9120, 4800, 2205, 285, "Theoretical weight (g)", "Theoretical weight of the deposit in grams"),
    label(Label28, ResultCaption, 8160, 5160, 1275, 285, " Element # 1", "Theoretical weight for element # 1 (g)"),
    label(Label27, ResultCaption, 9600, 5160, 1215, 285, "Element # 2", "Theoretical weight for element # 2 (g)"),
    label(Label26, ResultCaption, 10920, 5160, 1275, 285, " Element # 3", "Theoretical weight for element # 3 (g)"),
    output(w1, 8280, 5520, 1215, 375, "Theoretical weight for element # 1 (g)"),
    output(w2, 9600, 5520, 1215, 375, "Theoretical weight for element # 2 (g)"),
    output(w3, 10920, 5520, 1215, 375, "Theoretical weight for element # 3 (g)"),
    label(Label29, ResultCaption, 8430, 6120, 2205, 285, "Net deposit weight (g)", "Net theoretical weight of the deposit in grams"),
    output(wt, 10920, 6120, 1215, 375, "Net theoretical weight of the deposit in grams"),
    // Band 5, current density, energy required and deposit thickness
    label(Label49, Heading, 345, 6720, 3315, 285, "Current density (Ampere / dm^2)", "Current density for deposition (A/dm^2)"),
    label(Label52, ResultCaption, 120, 7080, 1275, 285, " Element # 1", "Partial current density for deposition of element # 1 (A/dm^2)"),
    label(Label51, ResultCaption, 1440, 7080, 1215, 285, "Element # 2", "Partial current density for deposition of element # 2 (A/dm^2)"),
    label(Label50, ResultCaption, 2760, 7080, 1275, 285, " Element # 3", "Partial current density for deposition of element # 3 (A/dm^2)"),
    output(cd1, 120, 7440, 1215, 375, "Partial current density for deposition of element # 1 (A/dm^2)"),
    output(cd2, 1440, 7440, 1215, 375, "Partial current density for deposition of element # 2 (A/dm^2)"),
    output(cd3, 2760, 7440, 1215, 375, "Partial current density for deposition of element # 3 (A/dm^2)"),
    link(Label35, ResultCaption, 120, 8040, 2565, 285, "Current density (A/dm^2)", "Net current density used for deposition (A/dm^2)"),
    output(cd4, 2760, 8040, 1215, 375, "Net current density used for deposition (A/dm^2)"),
    label(Label57, Heading, 4950, 6720, 2385, 285, "Energy required (Wh/g)", "Energy reqired for elements (Wh per gram)"),
    label(Label53, ResultCaption, 4200, 7080, 1275, 285, " Element # 1", "Partial energy required for element # 1 (Wh/g)"),
    label(Label54, ResultCaption, 5520, 7080, 1215, 285, "Element # 2", "Partial energy required for element # 2 (Wh/g)"),
    label(Label55, ResultCaption, 6840, 7080, 1275, 285, " Element # 3", "Partial energy required for element # 3 (Wh/g)"),
    output(Ee1, 4200, 7440, 1215, 375, "Partial energy required for element # 1 (Wh/g)"),
    output(Ee2, 5520, 7440, 1215, 375, "Partial energy required for element # 2 (Wh/g)"),
    output(Ee3, 6840, 7440, 1215, 375, "Partial energy required for element # 3 (Wh/g)"),
    label(Label56, ResultCaption, 4575, 8040, 1875, 285, "Net energy (Wh/g)", "Net energy required  (Wh per gram)"),
    output(Eet, 6840, 8040, 1215, 375, "Net energy required (Wh/g)"),
    label(Label17, Heading, 8280, 6720, 3915, 285, "Deposit thickness from weight (micron)", "Theoretical thickness of the deposit (micron)"),
    label(Label18, ResultCaption, 8280, 7200, 1275, 285, " Element # 1", "Theoretical thickness for element # 1 (micron)"),
    label(Label19, ResultCaption, 9600, 7200, 1215, 285, "Element # 2", "Theoretical thickness for element # 2 (micron)"),
    label(Label20, ResultCaption, 10920, 7200, 1275, 285, " Element # 3", "Theoretical thickness for element # 3 (micron)"),
    output(t1, 8280, 7560, 1215, 375, "Theoretical thickness for element # 1 (micron)"),
    output(t2, 9600, 7560, 1215, 375, "Theoretical thickness for element # 2 (micron)"),
    output(t3, 10920, 7560, 1215, 375, "Theoretical thickness for element # 3 (micron)"),
    label(Label9, ResultCaption, 8220, 8160, 2685, 285, "Deposit thickness (micron)", "Theoretical thickness of the deposit (micron)"),
    output(t4, 10920, 8160, 1215, 375, "Theoretical thickness of the deposit (micron)"),
    }};
}();

// The frame of the client area, the four horizontal lines that cut it into five bands, the two
// vertical lines that cut every band into three panels, and the three that cut band 2 into six
// cells. "The left edge" where band 2 is framed is x = 0.
inline constexpr std::array<LineRow, 13> lineTable = {{
    {"Line10", 0, 0, 12360, 0, 6},
    {"Line13", 0, 0, 0, 8640, 6},
    {"Line9", 12360, 0, 12360, 8640, 4},
    {"Line14", 0, 8640, 12360, 8640, 4},
    {"Line1", 0, 1680, 12360, 1680, 4},
    {"Line5", 0, 2760, 12360, 2760, 4},
    {"Line8", 0, 4680, 12360, 4680, 4},
    {"Line11", 0, 6600, 12360, 6600, 4},
    {"Line7", 4080, 0, 4080, 8640, 4},
    {"Line12", 8160, 0, 8160, 8640, 4},
    {"Line2", 2040, 1680, 2040, 2760, 4},
    {"Line4", 6120, 1680, 6120, 2760, 4},
    {"Line3", 10320, 1680, 10320, 2760, 4},
}};
// clang-format on

constexpr const ControlRow& rowOf(Control control) {
    // The enumerator's value is the row's position, so nothing is searched: Element1 is the second
    // enumerator, indexOf gives 1, and element 1 is the row placed at 120, 480. This holds only
    // while the rows keep enumerator order, which form/control_table_checks.cpp proves at compile
    // time. The index is not range-checked at run time, so a Control cast from a number must be
    // below controlCount. The reference is to the one table that the whole program shares: it
    // stays valid until the program ends, and its address can be compared with that of a row met
    // while looping over the table.
    return controlTable[indexOf(control)];
}

// The row of the control of that name, or nullptr: for what finds controls by their object names.
constexpr const ControlRow* controlNamed(std::string_view name) {
    // Compares whole names, case included, from the first row on: "t" passes over Label1, Element1
    // and the rest until the row named exactly t, and never stops at t1, while "T" matches
    // nothing. Names are checked to be unique, so the first match is the only one and the order of
    // the rows does not affect the answer. The loop variable has to stay a reference, since its
    // address is handed out: with a copy, the pointer would refer to an object that is gone once
    // the function returns. Code that already holds the enumerator gets the same row from rowOf
    // without this search.
    for (const ControlRow& row : controlTable)
        if (row.name == name)
            return &row;
    // Reached when no row has the name, so the caller must test the pointer before using it. That
    // covers an empty name, since each object name is the spelling of an enumerator, and a name in
    // other letter case. It also covers the dividing lines: "Line9" stands in lineTable, which is
    // not searched here, so it gives nullptr although the window has a line of that name. In a
    // constant expression the null result can be compared as usual, but reading through it stops
    // the compilation.
    return nullptr;
}

// The control that shows each field of the sheet, by field; nothing for the hidden fields.
inline constexpr std::array<std::optional<Control>, fieldCount> controlShowing = [] {
    // Turns the table round: a row tells which field its control shows, and this array tells which
    // control shows a given field, so a reader with a field in hand needs an index instead of a
    // search. Each entry starts empty, and an entry that no row fills stays empty, which is how a
    // hidden field is recognised. The optional is needed for that, because no Control value is
    // free to mean "none": zero is already Label1. The array has fieldCount entries, one for each
    // field and not one for each control, and is indexed by the field's own indexOf.
    std::array<std::optional<Control>, fieldCount> shown{};
    // Labels and buttons carry no field and are passed over; pickers, inputs and outputs each fill
    // one entry. The condition asks whether the optional holds a field, not whether that field's
    // value is non-zero, so a field numbered zero counts too. For the row of v1, the field was
    // looked up under the name "v1" when the row was written, so the entry of that field becomes
    // Control::v1. If two rows named the same field, the later would replace the earlier without
    // an error here; rows get their field from their own name, and those names are unique, which
    // keeps the pairing one to one.
    for (const ControlRow& row : controlTable)
        if (row.field)
            shown[indexOf(*row.field)] = row.control;
    // The lambda is called on the spot and its result is a compile-time constant, so nothing is
    // built when the program starts and the array cannot change or go out of step with the table.
    // It has to stand below controlTable, whose rows it reads. Test an entry before dereferencing
    // it, as hidden fields have none. A new visible field without a row, or a hidden field with
    // one, is caught by the comparison with fieldCatalogue in form/control_table_checks.cpp, which
    // reads this array.
    return shown;
}();

} // namespace ionvale
