#include "window/window_role.h"

#include "window/main/main_window.h"
#include "window/planner/planner_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace ionvale {

namespace {

// Qt names a combo box on Linux by its current text ("µm, combo box") and leaves its purpose to
// a label relation that form layouts do not make; the planner's boxes say what they choose, and
// their choice is their value.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    QString text(QAccessible::Text t) const override {
        const auto* box = static_cast<const QComboBox*>(object());
        if (t == QAccessible::Name && !box->accessibleName().isEmpty())
            return box->accessibleName();
        if (t == QAccessible::Value)
            return box->currentText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* windowRole(const QString&, QObject* object) {
    if (qobject_cast<MainWindow*>(object) || qobject_cast<PlannerWindow*>(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (auto* box = qobject_cast<QComboBox*>(object);
        box && qobject_cast<PlannerWindow*>(box->window()))
        return new NamedComboBox(box);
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
