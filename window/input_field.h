// One of the eleven input fields: a one-line text field whose typed characters pass the key filter
// and whose Enter moves the focus on, before the field itself sees the key.
#pragma once

#include <QLineEdit>

namespace ionvale {

class InputField : public QLineEdit {
    Q_OBJECT

public:
    explicit InputField(QWidget* parent = nullptr);

    // Where Enter on a non-zero number takes the focus.
    void setEnterTarget(QWidget* target) { enterTarget_ = target; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void navigateOnEnter();

    QWidget* enterTarget_ = nullptr;
};

} // namespace ionvale
