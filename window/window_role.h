// The program's own top-level windows are plain widgets, which Qt's accessibility reports as
// fillers; screen readers list and announce windows only by a window role.
#pragma once

namespace ionvale {

// Installs, once, the accessibility factory that gives them the window role.
void installWindowRoles();

} // namespace ionvale
