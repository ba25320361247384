// The form's menu: what a run can do beyond the form's two buttons. Each item is a row of
// `formMenuItems`; the window makes an action of each row, so that its shortcut works from every
// control, and shows them in a menu on a right click on the form (an input field keeps its own
// editing menu), with the Menu key and with Shift+F10.
#pragma once

#include <span>

namespace ionvale {

class MainWindow;

struct FormMenuItem {
    const char* text;       // as the menu shows it, UTF-8; "…" where the item asks for more
    const char* objectName; // the action's, by which tests and scripts find it
    const char* shortcut;   // in QKeySequence's portable text ("Ctrl+P"), "" for none
    void (*run)(MainWindow& window);
};

// The items in the order the menu shows them.
extern const std::span<const FormMenuItem> formMenuItems;

} // namespace ionvale
