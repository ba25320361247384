// The text floor: the bare window that also draws one line of text in the window's font at its
// first paint. It pays what any window with text pays (the font database, a font's first
// glyphs), and nothing more, so the real window's excess over it is the cost of its own controls.
#include "window/fonts.h"

#include "floor_window.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class TextWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Current Efficiency"));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(IONVALE_APP_ID));

    TextWindow window;
    window.setFont(ionvale::fonts::fontOf(ionvale::fonts::window));
    return ionvale::bench::runFloorUntilFirstPaint(window);
}
