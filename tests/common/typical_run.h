// The typical use, as the README's picture shows it and Faraday's law checks it by hand: Copper
// (row 22 of the element list) with valency 2 and 100 %, a deposit of 1.5 g in 3600 s on 100 cm²
// at 2 A and 3 V. Each suite types it its own way (keystrokes on the sheet, real keys and clicks
// in the window); these are the steps they share.
#pragma once

namespace ionvale::test::typical {

struct Entry {
    const char* field;
    const char* text;
};

inline constexpr int copperRow = 22;
// The first element's valency and weight %.
inline constexpr Entry element1[] = {{"v1", "2"}, {"p1", "100"}};
// The deposit: weight, time, area, current and cell voltage.
inline constexpr Entry deposit[] = {
    {"W", "1.5"}, {"t", "3600"}, {"Area", "100"}, {"I", "2"}, {"Volt", "3"}};

} // namespace ionvale::test::typical
