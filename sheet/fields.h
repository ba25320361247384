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

extern const std::array<FieldInfo, fieldCount> fieldCatalogue;

constexpr std::size_t indexOf(Field field) {
    return static_cast<std::size_t>(field);
}

const FieldInfo& infoOf(Field field);
std::string_view nameOf(Field field);
std::optional<Field> fieldNamed(std::string_view name);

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

extern const std::array<ColumnFields, 3> elementColumns;

} // namespace ionvale
