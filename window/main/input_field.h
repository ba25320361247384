// One of the eleven input fields: a one-line text field whose typed characters go through the key
// filter before the field itself sees them. Enter is announced before the field takes it, so that
// the window can move the focus on first.
#pragma once

#include <QLineEdit>

namespace ionvale {

class InputField : public QLineEdit {
    Q_OBJECT

public:
    explicit InputField(QWidget* parent = nullptr);

signals:
    // Enter was typed; the field has not yet taken the key.
    void enterTyped();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

} // namespace ionvale
