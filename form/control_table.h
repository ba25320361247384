// The window's tables: its controls, its dividing lines, its Tab stops and its link labels. They
// are constant data, so that form/name_checks.cpp proves every name in them when it is compiled.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "form/controls.h"
#include "form/settings.h"

namespace ionvale {

// clang-format off
// In creation order, which is also the stacking order: Label58 comes before the buttons and the two
// labels inside it, so that they lie over it and take the mouse over their own rectangles.
inline constexpr std::array<ControlRow, 107> controlTable = [] {
    using enum ControlKind;
    return std::array<ControlRow, 107>{{
    // Band 1, element data
    {"Label1", Title, 1560, 120, 1485, 330, "Element # 1", "Data for element #1"},
    {"Element1", Picker, 120, 480, 1695, 1035, "", "Click to choose element #1"},
    {"Label4", InputCaption, 1920, 600, 825, 285, "Valency", "Enter the valency of element # 1"},
    {"Label7", InputCaption, 3000, 600, 1095, 285, "Weight % ", "Enter the weight % of element # 1"},
    {"v1", Input, 1920, 960, 855, 375, "", "Enter the valency of element # 1"},
    {"p1", Input, 3000, 960, 855, 375, "", "Enter the weight % of element # 1"},
    {"Label8", Title, 5640, 120, 1485, 330, "Element # 2", "Data for element #2"},
    {"Element2", Picker, 4200, 480, 1695, 1035, "", "Click to choose element #2"},
    {"Label5", InputCaption, 6000, 600, 825, 285, "Valency", "Enter the valency of element # 2"},
    {"Label16", InputCaption, 7080, 600, 1095, 285, "Weight % ", "Enter the weight % of element # 2"},
    {"v2", Input, 6000, 1080, 855, 375, "", "Enter the valency of element # 2"},
    {"p2", Input, 7080, 1080, 855, 375, "", "Enter the weight % of element # 2"},
    {"Label2", Title, 9720, 120, 1485, 330, "Element # 3", "Data for element #3"},
    {"Element3", Picker, 8280, 480, 1695, 1035, "", "Click to choose element #3"},
    {"Label3", InputCaption, 10080, 600, 825, 285, "Valency", "Enter the valency of element # 3"},
    {"Label6", InputCaption, 11160, 600, 1095, 285, "Weight % ", "Enter the weight % of element # 3"},
    {"v3", Input, 10080, 1080, 855, 375, "", "Enter the valency of element # 3"},
    {"p3", Input, 11160, 1080, 855, 375, "", "Enter the weight % of element # 3"},
    // Band 2, deposit data and applied current density
    {"Label10", InputCaption, 120, 1800, 1845, 285, "Deposit weight (g)", "Enter the weight of the deposit in grams"},
    {"W", Input, 120, 2160, 1815, 375, "", "Enter the weight of the deposit in grams"},
    {"Label11", InputCaption, 2280, 1800, 1575, 285, "Duration  (sec.)", "Enter the deposition time in seconds"},
    {"t", Input, 2160, 2160, 1815, 375, "", "Enter the deposition time in seconds"},
    {"Label15", InputCaption, 4440, 1800, 1335, 285, "Area  (cm^2)", "Enter the area of deposition in cm^2"},
    {"Area", Input, 4200, 2160, 1815, 375, "", "Enter the area of deposition in cm^2"},
    {"Label12", InputCaption, 6195, 1800, 1875, 285, "Current  (Ampere)", "Enter the applied current in Amperes"},
    {"I", Input, 6240, 2160, 1815, 375, "", "Enter the applied current in Amperes"},
    {"Label22", InputCaption, 8400, 1800, 1665, 285, "Cell voltage  (V)", "Enter the cell voltgae in volts"},
    {"Volt", Input, 8280, 2160, 1815, 375, "", "Enter the cell voltgae in volts"},
    {"Label47", ResultCaption, 10800, 1800, 1155, 285, "Amp./dm^2", "Applied current density in Ampere/dm^2)"},
    {"cd", Output, 10440, 2160, 1815, 375, "", "Applied current density in Amp./dm^2"},
    // Band 3, currents, current efficiency and observed weight
    {"Label33", Heading, 360, 2880, 3225, 285, "Current for deposition (Ampere)", "Current used for deposition by elements (Ampere)"},
    {"Label30", ResultCaption, 120, 3240, 1275, 285, " Element # 1", "Partial current used for deposition of element # 1 (Amp.)"},
    {"Label31", ResultCaption, 1440, 3240, 1215, 285, "Element # 2", "Partial current used for deposition of element # 2 (Amp.)"},
    {"Label32", ResultCaption, 2760, 3240, 1275, 285, " Element # 3", "Partial current used for deposition of element # 3 (Amp.)"},
    {"I1", Output, 120, 3600, 1215, 375, "", "Partial current used for deposition of element # 1 (Amp.)"},
    {"I2", Output, 1440, 3600, 1215, 375, "", "Partial current used for deposition of element # 2 (Amp.)"},
    {"I3", Output, 2760, 3600, 1215, 375, "", "Partial current used for deposition of element # 3 (Amp.)"},
    {"Label34", ResultCaption, 360, 4200, 2295, 285, "Net current  (Ampere) ", "Net current for deposition (Ampere)"},
    {"It", Output, 2760, 4200, 1215, 375, "", "Total current used for deposition (Amp.)"},
    {"Label21", Heading, 4920, 2880, 2265, 285, "Current efficiency (%)", "Current effiiciency for elements (%)"},
    {"Label25", ResultCaption, 4200, 3240, 1275, 285, " Element # 1", "Partial current efficiency for element # 1 (%)"},
    {"Label24", ResultCaption, 5520, 3240, 1215, 285, "Element # 2", "Partial current efficiency for element # 2 (%)"},
    {"Label23", ResultCaption, 6840, 3240, 1275, 285, " Element # 3", "Partial current efficiency for element # 3 (%)"},
    {"c1", Output, 4200, 3600, 1215, 375, "", "Partial current efficiency for element # 1 (%)"},
    {"c2", Output, 5520, 3600, 1215, 375, "", "Partial current efficiency for element # 2 (%)"},
    {"c3", Output, 6840, 3600, 1215, 375, "", "Partial current efficiency for element # 3 (%)"},
    {"Label13", ResultCaption, 4140, 4200, 2655, 285, "Net current efficiency (%)", "Net current efficiency (%)"},
    {"c", Output, 6840, 4200, 1215, 375, "", "Total current efficiency (%)"},
    {"Label46", Heading, 9330, 2880, 2025, 285, "Observed weight (g)", "Observed weight of the deposit in grams"},
    {"Label43", ResultCaption, 8280, 3240, 1275, 285, " Element # 1", "Observed weight for element # 1 (g)"},
    {"Label44", ResultCaption, 9720, 3240, 1215, 285, "Element # 2", "Observed weight for element # 2 (g)"},
    {"Label45", ResultCaption, 11040, 3240, 1275, 285, " Element # 3", "Observed weight for element # 3 (g)"},
    {"w4", Output, 8400, 3600, 1215, 375, "", "Observed weight for element # 1 (g)"},
    {"w5", Output, 9720, 3600, 1215, 375, "", "Observed weight for element # 2 (g)"},
    {"w6", Output, 11040, 3600, 1215, 375, "", "Observed weight for element # 3 (g)"},
    {"Label42", ResultCaption, 8550, 4200, 2205, 285, "Net deposit weight (g)", "Net observed weight of the deposit in grams"},
    {"w7", Output, 11040, 4200, 1215, 375, "", "Net observed weight of the deposit in grams"},
    // Band 4, energy, commands and credits, theoretical weight
    {"Label38", Heading, 1320, 4800, 1305, 285, "Energy (Wh)", "Energy for deposition by elements (Wh)"},
    {"Label41", ResultCaption, 120, 5160, 1275, 285, " Element # 1", "Energy used for deposition of element # 1 (Wh)"},
    {"Label40", ResultCaption, 1440, 5160, 1215, 285, "Element # 2", "Energy used for deposition of element # 2 (Wh)"},
    {"Label39", ResultCaption, 2760, 5160, 1275, 285, " Element # 3", "Energy used for deposition of element # 3 (Wh)"},
    {"Wh1", Output, 120, 5520, 1215, 375, "", "Energy used for deposition of element # 1 (Wh)"},
    {"Wh2", Output, 1440, 5520, 1215, 375, "", "Energy used for deposition of element # 2 (Wh)"},
    {"Wh3", Output, 2760, 5520, 1215, 375, "", "Energy used for deposition of element # 3 (Wh)"},
    {"Label37", ResultCaption, 195, 6120, 2385, 285, "Net energy taken (Wh) ", "Net energy used for deposition (Wh)"},
    {"Wh", Output, 2760, 6120, 1215, 375, "", "Net energy used for deposition (Wh)"},
    {"Label58", HotArea, 4200, 4680, 3855, 1815, "", settings::contactTooltip},
    {"Command1", CalculateButton, 4320, 4920, 1575, 375, "Calculate", "Click to calculate the parameters"},
    {"Command2", ClearButton, 6360, 4920, 1575, 375, "Clear", "Click to clear all data fields"},
    {"Label36", CreditLabel, 4200, 5520, fitsCaption, 285, settings::creditText, settings::contactTooltip},
    {"Label48", AddressLabel, 4800, 6000, fitsCaption, 285, settings::shownAddress, settings::contactTooltip},
    {"Label14", Heading, 9120, 4800, 2205, 285, "Theoretical weight (g)", "Theoretical weight of the deposit in grams"},
    {"Label28", ResultCaption, 8160, 5160, 1275, 285, " Element # 1", "Theoretical weight for element # 1 (g)"},
    {"Label27", ResultCaption, 9600, 5160, 1215, 285, "Element # 2", "Theoretical weight for element # 2 (g)"},
    {"Label26", ResultCaption, 10920, 5160, 1275, 285, " Element # 3", "Theoretical weight for element # 3 (g)"},
    {"w1", Output, 8280, 5520, 1215, 375, "", "Theoretical weight for element # 1 (g)"},
    {"w2", Output, 9600, 5520, 1215, 375, "", "Theoretical weight for element # 2 (g)"},
    {"w3", Output, 10920, 5520, 1215, 375, "", "Theoretical weight for element # 3 (g)"},
    {"Label29", ResultCaption, 8430, 6120, 2205, 285, "Net deposit weight (g)", "Net theoretical weight of the deposit in grams"},
    {"wt", Output, 10920, 6120, 1215, 375, "", "Net theoretical weight of the deposit in grams"},
    // Band 5, current density, energy required and deposit thickness
    {"Label49", Heading, 345, 6720, 3315, 285, "Current density (Ampere / dm^2)", "Current density for deposition (A/dm^2)"},
    {"Label52", ResultCaption, 120, 7080, 1275, 285, " Element # 1", "Partial current density for deposition of element # 1 (A/dm^2)"},
    {"Label51", ResultCaption, 1440, 7080, 1215, 285, "Element # 2", "Partial current density for deposition of element # 2 (A/dm^2)"},
    {"Label50", ResultCaption, 2760, 7080, 1275, 285, " Element # 3", "Partial current density for deposition of element # 3 (A/dm^2)"},
    {"cd1", Output, 120, 7440, 1215, 375, "", "Partial current density for deposition of element # 1 (A/dm^2)"},
    {"cd2", Output, 1440, 7440, 1215, 375, "", "Partial current density for deposition of element # 2 (A/dm^2)"},
    {"cd3", Output, 2760, 7440, 1215, 375, "", "Partial current density for deposition of element # 3 (A/dm^2)"},
    {"Label35", ResultCaption, 120, 8040, 2565, 285, "Current density (A/dm^2)", "Net current density used for deposition (A/dm^2)"},
    {"cd4", Output, 2760, 8040, 1215, 375, "", "Net current density used for deposition (A/dm^2)"},
    {"Label57", Heading, 4950, 6720, 2385, 285, "Energy required (Wh/g)", "Energy reqired for elements (Wh per gram)"},
    {"Label53", ResultCaption, 4200, 7080, 1275, 285, " Element # 1", "Partial energy required for element # 1 (Wh/g)"},
    {"Label54", ResultCaption, 5520, 7080, 1215, 285, "Element # 2", "Partial energy required for element # 2 (Wh/g)"},
    {"Label55", ResultCaption, 6840, 7080, 1275, 285, " Element # 3", "Partial energy required for element # 3 (Wh/g)"},
    {"Ee1", Output, 4200, 7440, 1215, 375, "", "Partial energy required for element # 1 (Wh/g)"},
    {"Ee2", Output, 5520, 7440, 1215, 375, "", "Partial energy required for element # 2 (Wh/g)"},
    {"Ee3", Output, 6840, 7440, 1215, 375, "", "Partial energy required for element # 3 (Wh/g)"},
    {"Label56", ResultCaption, 4575, 8040, 1875, 285, "Net energy (Wh/g)", "Net energy required  (Wh per gram)"},
    {"Eet", Output, 6840, 8040, 1215, 375, "", "Net energy required (Wh/g)"},
    {"Label17", Heading, 8280, 6720, 3915, 285, "Deposit thickness from weight (micron)", "Theoretical thickness of the deposit (micron)"},
    {"Label18", ResultCaption, 8280, 7200, 1275, 285, " Element # 1", "Theoretical thickness for element # 1 (micron)"},
    {"Label19", ResultCaption, 9600, 7200, 1215, 285, "Element # 2", "Theoretical thickness for element # 2 (micron)"},
    {"Label20", ResultCaption, 10920, 7200, 1275, 285, " Element # 3", "Theoretical thickness for element # 3 (micron)"},
    {"t1", Output, 8280, 7560, 1215, 375, "", "Theoretical thickness for element # 1 (micron)"},
    {"t2", Output, 9600, 7560, 1215, 375, "", "Theoretical thickness for element # 2 (micron)"},
    {"t3", Output, 10920, 7560, 1215, 375, "", "Theoretical thickness for element # 3 (micron)"},
    {"Label9", ResultCaption, 8220, 8160, 2685, 285, "Deposit thickness (micron)", "Theoretical thickness of the deposit (micron)"},
    {"t4", Output, 10920, 8160, 1215, 375, "", "Theoretical thickness of the deposit (micron)"},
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

// The sixteen Tab stops, in the order Tab walks them; Shift+Tab walks them backwards, and both
// wrap around.
inline constexpr std::array<std::string_view, 16> tabOrder = {
    "Element1", "v1", "p1",
    "Element2", "v2", "p2",
    "Element3", "v3", "p3",
    "W", "t", "Area", "I", "Volt",
    "Command1", "Command2",
};
// clang-format on

// Labels whose click opens the web page: the result caption Label35, and the three labels that
// also scroll their tooltips (the credit, address and hot-area kinds).
inline constexpr std::array<std::string_view, 4> linkLabels = {"Label35", "Label36", "Label48",
                                                               "Label58"};

// Where the control of that name stands in the table, if it is there. An index rather than a
// pointer, so that the compile-time checks compare no addresses (which sanitizer builds cannot).
constexpr std::optional<std::size_t> controlIndex(std::string_view name) {
    for (std::size_t i = 0; i < controlTable.size(); ++i)
        if (controlTable[i].name == name)
            return i;
    return std::nullopt;
}

// The row of the control of that name, or nullptr.
constexpr const ControlRow* controlNamed(std::string_view name) {
    const std::optional<std::size_t> index = controlIndex(name);
    return index ? &controlTable[*index] : nullptr;
}

constexpr bool isLinkLabel(std::string_view name) {
    for (std::string_view link : linkLabels)
        if (link == name)
            return true;
    return false;
}

} // namespace ionvale
