#include "window/pointer.h"

#include "window/look.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ionvale {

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

    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 20);
    arrow.lineTo(6, 15);
    arrow.lineTo(10, 24);
    arrow.lineTo(13, 23);
    arrow.lineTo(9, 14);
    arrow.lineTo(16, 14);
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(look::darkRed));
    painter.drawPath(arrow);

    QPainterPath spark;
    spark.moveTo(24, 14);
    spark.lineTo(18, 23);
    spark.lineTo(22, 23);
    spark.lineTo(19, 31);
    spark.lineTo(28, 20);
    spark.lineTo(23.5, 20);
    spark.lineTo(27, 14);
    spark.closeSubpath();
    painter.setPen(QPen(QColor(look::darkRed), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(look::yellow));
    painter.drawPath(spark);
    painter.end();

    return QCursor(image, 1, 1);
}

} // namespace ionvale
