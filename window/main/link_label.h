// A label that opens the web page when clicked; three of them also scroll their tooltip like a
// ticker, one character per mouse movement over them.
#pragma once

#include <QLabel>

namespace ionvale {

class LinkLabel : public QLabel {
    Q_OBJECT

public:
    enum class Tooltip { Fixed, Scrolling };

    LinkLabel(Tooltip tooltip, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void rotateTooltip();

    bool scrolls_;
    bool pressed_ = false;
};

} // namespace ionvale
