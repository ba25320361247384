// The "Clear" button: every field empty and no row selected, so that a new deposit can be entered.
#include "sheet/handlers.h"

namespace ionvale {

namespace {
using enum Field;

// In this order: emptying p1 first lets its reaction empty p2 and p3, and v2 empties v3.
constexpr Field clearOrder[] = {
    p1,     p2,     p3,     v1,     v2,     v3,     e1,  e2,  e3,   Element1, Element2, Element3,
    Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, W,   t,   Area, I,        Volt,     c,
    c1,     c2,     c3,     t1,     t2,     t3,     t4,  wt,  w1,   w2,       w3,       w4,
    w5,     w6,     w7,     It,     I1,     I2,     I3,  f1,  f2,   f3,       cd1,      cd2,
    cd3,    cd4,    cd,     Ee1,    Ee2,    Ee3,    Eet, Wh1, Wh2,  Wh3,      Wh,
};
static_assert(std::size(clearOrder) == fieldCount, "Clear empties every field");

constexpr Field pickers[] = {Element1, Element2, Element3, Combo1, Combo2,
                             Combo3,   Combo4,   Combo5,   Combo6};
} // namespace

void runClear(FieldSheet& sheet) {
    for (Field field : clearOrder)
        sheet.write(field, "");
    for (Field picker : pickers)
        sheet.select(picker, -1);
}

} // namespace ionvale
