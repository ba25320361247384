#include "window/window_role.h"

#include "window/main_window.h"
#include "window/planner_window.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ionvale {

namespace {

QAccessibleInterface* windowRole(const QString&, QObject* object) {
    if (qobject_cast<MainWindow*>(object) || qobject_cast<PlannerWindow*>(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installWindowRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(windowRole);
        return true;
    }();
    (void)installed;
}

} // namespace ionvale
