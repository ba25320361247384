/*
 * Runs one copper deposit through a sheet and prints the result fields; it holds no expectation,
 * so it fails only if a call throws or crashes.
 */
#include "sheet/field_sheet.h"

#include <gtest/gtest.h>
TEST(Smoke, Copper) {
    ionvale::FieldSheet s;
    s.choose("Element1", 22);
    // Writing p1 also fills p2 and p3, which are printed below without being written here.
    for (auto [n, v] : std::initializer_list<std::pair<const char*, const char*>>{{"v1", "2"},
                                                                                  {"p1", "100"},
                                                                                  {"W", "1.5"},
                                                                                  {"t", "3600"},
                                                                                  {"Area", "100"},
                                                                                  {"I", "2"},
                                                                                  {"Volt", "3"}})
        s.write(n, v);
    s.calculate();
    // The pointer from c_str() is used within the same statement, so it stays valid for printf.
    for (auto n : {"f1", "e1", "c1", "w1", "I1", "w4", "Wh1", "t1",  "cd1", "Ee1", "c",
                   "wt", "It", "w7", "Wh", "t4", "cd", "cd4", "Eet", "p1",  "p2",  "p3"})
        std::printf("%s=%s\n", n, s.text(n).c_str());
}
