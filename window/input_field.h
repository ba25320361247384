// One of the eleven input fields: a one-line text field whose typed characters go through the key
// decision before the field itself sees them. The field only applies the decision: it passes the
// code on, and hands a move of the focus to the window.
#pragma once

#include <QLineEdit>

#include <functional>
#include <string_view>

namespace ionvale {

class InputField : public QLineEdit {
    Q_OBJECT

public:
    using FocusMover = std::function<void(std::string_view control)>;

    // `name` is the field's name in the control table, which the key decision goes by.
    InputField(std::string_view name, FocusMover moveFocus, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    std::string_view name_;
    FocusMover moveFocus_;
};

} // namespace ionvale
