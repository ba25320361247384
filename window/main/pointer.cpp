#include "window/main/pointer.h"

#include "window/colours.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <initializer_list>

namespace ionvale {

namespace {

QPainterPath closedPath(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

} // namespace

// An arrow in the outputs' dark red with a white rim, carrying a yellow spark at its tail: the
// current that plates. The tip, at (1, 1), is the hot spot.
QCursor customPointer() {
    // Drawn at the screen's pixel density, so that it stays sharp where Qt scales the window.
    const qreal density = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap image(QSize(32, 32) * density);
    image.setDevicePixelRatio(density);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPainterPath arrow =
        closedPath({{1, 1}, {1, 20}, {6, 15}, {10, 24}, {13, 23}, {9, 14}, {16, 14}});
    painter.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(colours::darkRed));
    painter.drawPath(arrow);

    const QPainterPath spark =
        closedPath({{24, 14}, {18, 23}, {22, 23}, {19, 31}, {28, 20}, {23.5, 20}, {27, 14}});
    painter.setPen(QPen(QColor(colours::darkRed), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(colours::yellow));
    painter.drawPath(spark);
    painter.end();

    return QCursor(image, 1, 1);
}

} // namespace ionvale
