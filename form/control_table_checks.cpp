// The rules of the control table that no row can break on its own, proven when this file is
// compiled. What a row says of itself (its field, its Enter target) is checked where it is written.
#include "form/control_table.h"

namespace ionvale {

namespace {

// Counts the rows for which the rule is true. Most checks below pass the forbidden condition and
// require a count of 0.
template <class Rule>
constexpr int rowsWhere(Rule rule) {
    int rows = 0;
    for (const ControlRow& row : controlTable)
        rows += rule(row) ? 1 : 0;
    return rows;
}

// Works on both tables, since it needs only size, indexing and a name. Starting j at i + 1 keeps a
// row from being compared with itself.
template <class Rows>
constexpr bool namesAreUnique(const Rows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].name == rows[j].name)
                return false;
    return true;
}

static_assert(
    [] {
        for (std::size_t i = 0; i < controlKindTable.size(); ++i)
            if (static_cast<std::size_t>(controlKindTable[i].kind) != i)
                return false;
        return true;
    }(),
    "the kind table is indexed by ControlKind: its rows stand in enumerator order");

static_assert(rowsWhere([](const ControlRow& row) {
                  return static_cast<std::size_t>(row.kind) >= controlKindTable.size();
              }) == 0,
              "a control is of a kind that has no row in the kind table");

static_assert(namesAreUnique(controlTable), "two controls share a name");
static_assert(namesAreUnique(lineTable), "two lines share a name");

// Comparing addresses, not names, proves the position: a swapped, repeated or left-out row makes
// rowOf land on a different element.
static_assert(rowsWhere([](const ControlRow& row) { return &rowOf(row.control) != &row; }) == 0,
              "the control table is indexed by Control: its rows stand in enumerator order");

// Tested in both directions, so a hidden field with a control fails just as a visible one without
// does.
static_assert(
    [] {
        for (const FieldInfo& info : fieldCatalogue) {
            const bool visible = info.kind == FieldKind::VisiblePicker ||
                                 info.kind == FieldKind::Input || info.kind == FieldKind::Output;
            if (visible != controlShowing[indexOf(info.field)].has_value())
                return false;
        }
        return true;
    }(),
    "a field the window shows has no control, or a hidden one has");

// With 16 rows that have a stop, each number from 1 to 16 must occur once. Two rows at 5 would
// fail, as would a jump from 15 to 17.
static_assert(
    [] {
        const int stops = rowsWhere([](const ControlRow& row) { return row.tabStop != 0; });
        for (int stop = 1; stop <= stops; ++stop)
            if (rowsWhere([stop](const ControlRow& row) { return row.tabStop == stop; }) != 1)
                return false;
        return true;
    }(),
    "the Tab stops are not numbered 1, 2, 3 ... once each");

constexpr bool takesFocusFromEnter(ControlKind kind) {
    const Binding binding = kindOf(kind).binding;
    return binding == Binding::Picker || binding == Binding::Input || binding == Binding::Calculate;
}

// The first operand keeps rows without a target from being dereferenced. Volt passes because
// Command1 is of the CalculateButton kind.
static_assert(rowsWhere([](const ControlRow& row) {
                  return row.enterTarget && !takesFocusFromEnter(rowOf(*row.enterTarget).kind);
              }) == 0,
              "an Enter target is no input, picker or Calculate button");

} // namespace

} // namespace ionvale
