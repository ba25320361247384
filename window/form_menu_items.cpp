/*
 * Holds the table of the form's menu items and exports it as a read-only span.
 */
#include "window/form_menu.h"
#include "window/planner_entry.h"

#include <array>

namespace ionvale {

namespace {

constexpr std::array items{
    FormMenuItem{"Plan the next deposit…", "planNextDeposit", "Ctrl+P", openPlanner},
};

} // namespace

const std::span<const FormMenuItem> formMenuItems{items};

} // namespace ionvale
