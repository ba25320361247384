#include "window/main/panel_cache.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleOption>

#include <cmath>
#include <optional>

namespace ionvale {

namespace {

// Where the painter draws a logical rectangle on its image, in whole pixels; empty where the
// painter scales by a fraction, turns, or lands between pixels, as at 175 %.
QRect wholePixelsOf(const QPainter& painter, const QRect& rect, qreal ratio) {
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() != ratio ||
        transform.m22() != ratio || ratio != std::floor(ratio))
        return {};
    const QPointF topLeft = transform.map(QPointF(rect.topLeft()));
    if (topLeft.x() != std::floor(topLeft.x()) || topLeft.y() != std::floor(topLeft.y()))
        return {};
    return {topLeft.toPoint(), rect.size() * static_cast<int>(ratio)};
}

// The one colour of every pixel of the image in the rectangle, if it has one, and only if it is
// opaque or wholly transparent: over either, a panel drawn once and copied is the panel the style
// draws there.
std::optional<QRgb> uniformColour(const QImage& image, const QRect& area) {
    if (!image.rect().contains(area))
        return std::nullopt;
    const QRgb first = reinterpret_cast<const QRgb*>(image.constScanLine(area.top()))[area.left()];
    if (qAlpha(first) != 255 && first != 0)
        return std::nullopt;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (line[x] != first)
                return std::nullopt;
    }
    return first;
}

void append(QByteArray& key, quint64 value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

PanelCache::PanelCache() : QProxyStyle(QStringLiteral("Fusion")) {}

void PanelCache::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element != PE_PanelLineEdit || !drawKept(option, painter, widget))
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Copies the panel where the style draws one over a single colour in whole pixels, drawing it the
// first time over that colour into an image of the target's own format, with the painter's own
// state; anything else the style draws itself.
bool PanelCache::drawKept(const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const {
    QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return false;
    const auto* target = static_cast<const QImage*>(engine->paintDevice());
    const QImage::Format format = target->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return false;
    const qreal ratio = target->devicePixelRatio();
    const QRect area = wholePixelsOf(*painter, option->rect, ratio);
    if (area.isEmpty() || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const std::optional<QRgb> beneath = uniformColour(*target, area);
    if (!beneath)
        return false;

    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    QByteArray key;
    append(key, (quint64(area.width()) << 32) | quint64(area.height()));
    append(key, (quint64(*beneath) << 32) | quint64(format));
    append(key, quint64(option->state));
    append(key, quint64(option->direction));
    if (frame)
        append(key, (quint64(frame->lineWidth) << 32) | (quint64(frame->midLineWidth) << 16) |
                        quint64(frame->features));
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        append(key, option->palette.color(QPalette::ColorRole(role)).rgba64());
    append(key, painter->pen().color().rgba64());
    append(key, quint64(painter->pen().style()) | (quint64(painter->brush().style()) << 8) |
                    (quint64(painter->renderHints()) << 16));
    append(key, painter->brush().color().rgba64());

    auto kept = panels_.constFind(key);
    if (kept == panels_.cend()) {
        QImage panel(area.size(), format);
        panel.setDevicePixelRatio(ratio);
        panel.fill(*beneath);
        QPainter drawing(&panel);
        drawing.setPen(painter->pen());
        drawing.setBrush(painter->brush());
        drawing.setFont(painter->font());
        drawing.setBackground(painter->background());
        drawing.setBackgroundMode(painter->backgroundMode());
        drawing.setRenderHints(painter->renderHints());
        drawing.setLayoutDirection(painter->layoutDirection());
        if (frame) {
            QStyleOptionFrame moved = *frame;
            moved.rect.moveTopLeft(QPoint());
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, &moved, &drawing, widget);
        } else {
            QStyleOption moved = *option;
            moved.rect.moveTopLeft(QPoint());
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, &moved, &drawing, widget);
        }
        drawing.end();
        kept = panels_.insert(key, panel);
    }
    painter->drawImage(option->rect.topLeft(), *kept);
    return true;
}

} // namespace ionvale
