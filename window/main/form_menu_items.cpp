/*
 * Ties each entry of the form's menu to the function that its action runs with the window.
 */
#include "window/journal/journal_entry.h"
#include "window/main/form_menu.h"
#include "window/planner/planner_entry.h"
#include "window/records/about_box.h"
#include "window/records/copy_results.h"
#include "window/records/open_run.h"
#include "window/records/save_run.h"

#include <array>

namespace ionvale {

namespace {

// Order matters: a menu opened from the keyboard starts on the first row. An empty shortcut makes
// an empty key sequence, so no key triggers that row's action directly.
constexpr std::array items{
    FormMenuItem{"Plan the next deposit…", "planNextDeposit", "Ctrl+P", openPlanner},
    FormMenuItem{"Copy results", "copyResults", "Ctrl+Shift+C", copyResults},
    FormMenuItem{"Save run…", "saveRun", "Ctrl+S", saveRun},
    FormMenuItem{"Open run…", "openRun", "Ctrl+O", openRun},
    FormMenuItem{"Add to journal…", "addToJournal", "Ctrl+J", addToJournal},
    FormMenuItem{"Journal…", "openJournal", "Ctrl+Shift+J", openJournal},
    FormMenuItem{"About Ionvale", "aboutIonvale", "", showAbout},
};

} // namespace

// The span owns nothing; it views the array above, whose static storage lasts as long as the
// program.
const std::span<const FormMenuItem> formMenuItems{items};

} // namespace ionvale
