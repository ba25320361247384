#include "window/main/program_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>

namespace ionvale {

namespace {

// Straight (not premultiplied) 8-bit RGBA, row by row from the top: what
// `convert icon.png -depth 8 RGBA:icon.rgba` writes.
QPixmap pixmapOf(const QString& resource, int side) {
    const QByteArray pixels = QResource(resource).uncompressedData();
    const qsizetype rowBytes = qsizetype(side) * 4;
    if (pixels.size() != rowBytes * side)
        return {}; // a stale or truncated file shows no icon rather than garbage
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                       static_cast<int>(rowBytes), QImage::Format_RGBA8888);
    return QPixmap::fromImage(image); // converts, so the image may borrow the resource's bytes
}

} // namespace

QIcon programIcon() {
    QIcon icon;
    for (const int side : {16, 32}) {
        const QPixmap pixmap = pixmapOf(QStringLiteral(":/ionvale/icon-%1.rgba").arg(side), side);
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace ionvale
