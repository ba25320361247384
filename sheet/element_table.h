// The built-in element table: name, atomic weight (g/mol) and density (g/cm^3), all as the texts
// that the pickers show and the calculation reads. Ten elements have no density (empty text).
#pragma once

#include <array>
#include <string_view>

namespace ionvale {

struct Element {
    std::string_view name;
    std::string_view atomicWeight;
    std::string_view density;
};

inline constexpr std::size_t elementCount = 111;

extern const std::array<Element, elementCount> elementTable;

} // namespace ionvale
