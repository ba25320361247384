// The rules of the control table that no row can break on its own, proven when this file is
// compiled. A row's own references (its field, its Enter target) are checked where it is written.
#include "form/control_table.h"

namespace ionvale {

namespace {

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
        for (std::size_t i = 0; i < controlTable.size(); ++i)
            if (indexOf(controlTable[i].control) != i)
                return false;
        return true;
    }(),
    "the control table is indexed by Control: its rows stand in enumerator order");

static_assert(namesAreUnique(controlTable), "two controls share a name");
static_assert(namesAreUnique(lineTable), "two lines share a name");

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

constexpr bool takesTabStop(ControlKind kind) {
    return kind == ControlKind::Picker || kind == ControlKind::Input ||
           kind == ControlKind::CalculateButton || kind == ControlKind::ClearButton;
}

static_assert(
    [] {
        int stops = 0;
        for (const ControlRow& row : controlTable) {
            if (row.tabStop == 0)
                continue;
            if (!takesTabStop(row.kind))
                return false;
            ++stops;
        }
        // Each of the stops 1 .. stops exactly once.
        for (int stop = 1; stop <= stops; ++stop) {
            int rows = 0;
            for (const ControlRow& row : controlTable)
                rows += row.tabStop == stop ? 1 : 0;
            if (rows != 1)
                return false;
        }
        return true;
    }(),
    "the Tab stops are not numbered 1, 2, 3 ... once each, or one lies on a label or an output");

static_assert(
    [] {
        for (const ControlRow& row : controlTable) {
            if (!row.enterTarget)
                continue;
            const ControlKind target = rowOf(*row.enterTarget).kind;
            if (target != ControlKind::Picker && target != ControlKind::Input &&
                target != ControlKind::CalculateButton)
                return false;
        }
        return true;
    }(),
    "an Enter target is no input, picker or Calculate button");

static_assert(
    [] {
        for (const ControlRow& row : controlTable) {
            if (row.opensWebPage && !isLabel(row.kind))
                return false;
            // The labels that scroll their tooltips open the page too.
            if (scrollsTooltip(row.kind) && !row.opensWebPage)
                return false;
        }
        return true;
    }(),
    "a link is no label, or a scrolling label opens no page");

} // namespace

} // namespace ionvale
