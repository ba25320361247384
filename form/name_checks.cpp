// Every name in the window's tables names what it must, proven when this file is compiled: a
// misspelt name in the Tab order, an Enter target, a link label or a control bound to no field
// stops the build instead of reaching a null pointer when the window runs.
#include "sheet/fields.h"

#include <initializer_list>
#include <optional>

#include "form/control_table.h"
#include "form/key_decision.h"

namespace ionvale {

namespace {

constexpr bool isControlOfKind(std::string_view name, std::initializer_list<ControlKind> kinds) {
    const std::optional<std::size_t> index = controlIndex(name);
    if (!index)
        return false;
    for (ControlKind kind : kinds)
        if (controlTable[*index].kind == kind)
            return true;
    return false;
}

constexpr bool isLabel(ControlKind kind) {
    return sizesToCaption(kind) || kind == ControlKind::HotArea;
}

// The kind of field a control of this kind shows, if it shows one.
constexpr std::optional<FieldKind> fieldKindShownBy(ControlKind kind) {
    switch (kind) {
    case ControlKind::Picker:
        return FieldKind::VisiblePicker;
    case ControlKind::Input:
        return FieldKind::Input;
    case ControlKind::Output:
        return FieldKind::Output;
    default:
        return std::nullopt;
    }
}

template <class Rows>
constexpr bool namesAreUnique(const Rows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].name == rows[j].name)
                return false;
    return true;
}

static_assert(namesAreUnique(controlTable), "two controls share a name");
static_assert(namesAreUnique(lineTable), "two lines share a name");

// A picker, input or output shows the field of its name, of its kind; a label or button shows none.
static_assert(
    [] {
        for (const ControlRow& row : controlTable) {
            const std::optional<Field> field = fieldNamed(row.name);
            const std::optional<FieldKind> shown = fieldKindShownBy(row.kind);
            if (field.has_value() != shown.has_value())
                return false;
            if (field && infoOf(*field).kind != *shown)
                return false;
        }
        return true;
    }(),
    "a control of the table shows no field of its kind, or a label bears a field's name");

// Every field that the window shows has its control; the hidden ones have none.
static_assert(
    [] {
        for (const FieldInfo& info : fieldCatalogue) {
            const bool shown = info.kind == FieldKind::VisiblePicker ||
                               info.kind == FieldKind::Input || info.kind == FieldKind::Output;
            if (shown != controlIndex(info.name).has_value())
                return false;
        }
        return true;
    }(),
    "a visible field has no control, or a hidden one has");

static_assert(
    [] {
        for (std::string_view stop : tabOrder)
            if (!isControlOfKind(stop, {ControlKind::Picker, ControlKind::Input,
                                        ControlKind::CalculateButton, ControlKind::ClearButton}))
                return false;
        return true;
    }(),
    "a Tab stop names no picker, input or button");

static_assert(
    [] {
        for (const EnterTarget& entry : enterTargets)
            if (!isControlOfKind(entry.field, {ControlKind::Input}) ||
                !isControlOfKind(entry.target, {ControlKind::Picker, ControlKind::Input,
                                                ControlKind::CalculateButton}))
                return false;
        return true;
    }(),
    "an Enter target names no input, picker or Calculate button");

// Each input has its Enter target.
static_assert(
    [] {
        int inputs = 0;
        for (const ControlRow& row : controlTable)
            if (row.kind == ControlKind::Input) {
                ++inputs;
                if (!enterTargetOf(row.name))
                    return false;
            }
        return inputs == static_cast<int>(enterTargets.size());
    }(),
    "an input has no Enter target");

static_assert(
    [] {
        for (std::string_view link : linkLabels) {
            const std::optional<std::size_t> index = controlIndex(link);
            if (!index || !isLabel(controlTable[*index].kind))
                return false;
        }
        // The three labels that scroll their tooltips open the page too.
        for (const ControlRow& row : controlTable)
            if (scrollsTooltip(row.kind) && !isLinkLabel(row.name))
                return false;
        return true;
    }(),
    "a link label names no label");

} // namespace

} // namespace ionvale
