// The field catalogue: every field of the worksheet, by name, with its kind, role and unit.
// Controls of the window and fields of the sheet share these names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ionvale {

// One enumerator per field, in catalogue order; the catalogue below is indexed by it.
enum class Field : std::uint8_t {
    // clang-format off
    Element1, Element2, Element3,
    Combo1, Combo2, Combo3,
    Combo4, Combo5, Combo6,
    v1, v2, v3,
    p1, p2, p3,
    W, t, Area, I, Volt,
    f1, f2, f3,
    e1, e2, e3,
    c1, c2, c3,
    I1, I2, I3,
    w1, w2, w3,
    w4, w5, w6,
    Wh1, Wh2, Wh3,
    t1, t2, t3,
    cd1, cd2, cd3,
    Ee1, Ee2, Ee3,
    c, It, wt, w7, Wh, t4, cd, cd4, Eet,
    // clang-format on
};

inline constexpr std::size_t fieldCount = 59;

enum class FieldKind : std::uint8_t {
    VisiblePicker, // an element picker the user chooses from or types into
    HiddenPicker,  // an atomic-weight or density picker, never shown
    Input,         // typed by the user
    Scratch,       // hidden intermediate value
    Output,        // written by the program only
};

struct FieldInfo {
    Field field;
    std::string_view name;
    FieldKind kind;
    std::string_view role;
    std::string_view unit;
};

constexpr std::size_t indexOf(Field field) {
    return static_cast<std::size_t>(field);
}

constexpr bool isPicker(FieldKind kind) {
    return kind == FieldKind::VisiblePicker || kind == FieldKind::HiddenPicker;
}

// The fields of one element column k (1, 2 or 3), as the element pass reads and writes them.
struct ColumnFields {
    Field element;      // visible picker: the element's name
    Field atomicWeight; // hidden picker: g/mol
    Field density;      // hidden picker: g/cm^3
    Field valency, percent;
    Field fraction, equivalent; // hidden scratch
    Field efficiency, theoreticalWeight, current, observedWeight, energy, thickness, currentDensity,
        energyPerGram;
};

// The tables are constant data in this header, so that tables built on them (the window's
// controls) can be checked against them when they are compiled.
// clang-format off
inline constexpr std::array<FieldInfo, fieldCount> fieldCatalogue = [] {
    using enum Field;
    using enum FieldKind;
    return std::array<FieldInfo, fieldCount>{{
    {Element1, "Element1", VisiblePicker, "element of column 1", ""},
    {Element2, "Element2", VisiblePicker, "element of column 2", ""},
    {Element3, "Element3", VisiblePicker, "element of column 3", ""},
    {Combo1, "Combo1", HiddenPicker, "atomic weight of the element of column 1", "g/mol"},
    {Combo2, "Combo2", HiddenPicker, "atomic weight of the element of column 2", "g/mol"},
    {Combo3, "Combo3", HiddenPicker, "atomic weight of the element of column 3", "g/mol"},
    {Combo4, "Combo4", HiddenPicker, "density of the element of column 1", "g/cm^3"},
    {Combo5, "Combo5", HiddenPicker, "density of the element of column 2", "g/cm^3"},
    {Combo6, "Combo6", HiddenPicker, "density of the element of column 3", "g/cm^3"},
    {v1, "v1", Input, "valency of element 1", ""},
    {v2, "v2", Input, "valency of element 2", ""},
    {v3, "v3", Input, "valency of element 3", ""},
    {p1, "p1", Input, "weight % of element 1 in the deposit", "%"},
    {p2, "p2", Input, "weight % of element 2 in the deposit", "%"},
    {p3, "p3", Input, "weight % of element 3 in the deposit", "%"},
    {W, "W", Input, "weight of the deposit", "g"},
    {t, "t", Input, "deposition time", "s"},
    {Area, "Area", Input, "area of deposition", "cm^2"},
    {I, "I", Input, "applied current", "A"},
    {Volt, "Volt", Input, "cell voltage", "V"},
    {f1, "f1", Scratch, "weight fraction of element 1 (weight % / 100)", ""},
    {f2, "f2", Scratch, "weight fraction of element 2 (weight % / 100)", ""},
    {f3, "f3", Scratch, "weight fraction of element 3 (weight % / 100)", ""},
    {e1, "e1", Scratch, "electrochemical equivalent of element 1", "g/C"},
    {e2, "e2", Scratch, "electrochemical equivalent of element 2", "g/C"},
    {e3, "e3", Scratch, "electrochemical equivalent of element 3", "g/C"},
    {c1, "c1", Output, "partial current efficiency of element 1", "%"},
    {c2, "c2", Output, "partial current efficiency of element 2", "%"},
    {c3, "c3", Output, "partial current efficiency of element 3", "%"},
    {I1, "I1", Output, "partial current used for element 1", "A"},
    {I2, "I2", Output, "partial current used for element 2", "A"},
    {I3, "I3", Output, "partial current used for element 3", "A"},
    {w1, "w1", Output, "theoretical weight of element 1", "g"},
    {w2, "w2", Output, "theoretical weight of element 2", "g"},
    {w3, "w3", Output, "theoretical weight of element 3", "g"},
    {w4, "w4", Output, "observed weight of element 1", "g"},
    {w5, "w5", Output, "observed weight of element 2", "g"},
    {w6, "w6", Output, "observed weight of element 3", "g"},
    {Wh1, "Wh1", Output, "energy used for element 1", "Wh"},
    {Wh2, "Wh2", Output, "energy used for element 2", "Wh"},
    {Wh3, "Wh3", Output, "energy used for element 3", "Wh"},
    {t1, "t1", Output, "theoretical thickness of element 1", "micron"},
    {t2, "t2", Output, "theoretical thickness of element 2", "micron"},
    {t3, "t3", Output, "theoretical thickness of element 3", "micron"},
    {cd1, "cd1", Output, "partial current density of element 1", "A/dm^2"},
    {cd2, "cd2", Output, "partial current density of element 2", "A/dm^2"},
    {cd3, "cd3", Output, "partial current density of element 3", "A/dm^2"},
    {Ee1, "Ee1", Output, "energy required per gram of element 1", "Wh/g"},
    {Ee2, "Ee2", Output, "energy required per gram of element 2", "Wh/g"},
    {Ee3, "Ee3", Output, "energy required per gram of element 3", "Wh/g"},
    {c, "c", Output, "total current efficiency", "%"},
    {It, "It", Output, "total current used for deposition", "A"},
    {wt, "wt", Output, "net theoretical weight", "g"},
    {w7, "w7", Output, "net observed weight", "g"},
    {Wh, "Wh", Output, "net energy used", "Wh"},
    {t4, "t4", Output, "theoretical thickness of the deposit", "micron"},
    {cd, "cd", Output, "applied current density", "A/dm^2"},
    {cd4, "cd4", Output, "net current density", "A/dm^2"},
    {Eet, "Eet", Output, "net energy required", "Wh/g"},
    }};
}();

inline constexpr std::array<ColumnFields, 3> elementColumns = [] {
    using enum Field;
    return std::array<ColumnFields, 3>{{
    {Element1, Combo1, Combo4, v1, p1, f1, e1, c1, w1, I1, w4, Wh1, t1, cd1, Ee1},
    {Element2, Combo2, Combo5, v2, p2, f2, e2, c2, w2, I2, w5, Wh2, t2, cd2, Ee2},
    {Element3, Combo3, Combo6, v3, p3, f3, e3, c3, w3, I3, w6, Wh3, t3, cd3, Ee3},
    }};
}();
// clang-format on

// The catalogue is indexed by Field, so its rows must stand in enumerator order.
static_assert([] {
    for (std::size_t i = 0; i < fieldCount; ++i)
        if (indexOf(fieldCatalogue[i].field) != i)
            return false;
    return true;
}());

constexpr const FieldInfo& infoOf(Field field) {
    return fieldCatalogue[indexOf(field)];
}

constexpr std::string_view nameOf(Field field) {
    return infoOf(field).name;
}

constexpr std::optional<Field> fieldNamed(std::string_view name) {
    for (const FieldInfo& info : fieldCatalogue)
        if (info.name == name)
            return info.field;
    return std::nullopt;
}

} // namespace ionvale
