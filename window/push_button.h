// Calculate and Clear: push buttons that Enter presses when they have the focus, as on Windows,
// and that show the focus with a mark that stands out on their coloured faces.
#pragma once

#include <QPushButton>

namespace ionvale {

class PushButton : public QPushButton {
    Q_OBJECT

public:
    explicit PushButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ionvale
