// How the planner marks an input with a problem: a tint of its base colour for an error, the
// reasons as its tooltip and its accessible description, and an "invalid" property for tests.
#pragma once

class QString;
class QWidget;

namespace ionvale {

void markInput(QWidget* input, const QString& reasons, bool blocking);

} // namespace ionvale
