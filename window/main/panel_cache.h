// The window's style for its 47 text fields under Fusion, which draws each sort of panel once:
// Fusion draws a field's panel (its fill, its rounded frame, its inner shadow) at every first
// paint, and the fields of one size, state and palette have the same panel. Everything else goes
// to Fusion as it is.
#pragma once

#include <QHash>
#include <QImage>
#include <QProxyStyle>

namespace ionvale {

class PanelCache : public QProxyStyle {
public:
    // A Fusion of its own, which it owns, as the style beneath.
    PanelCache();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    bool drawKept(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    mutable QHash<QByteArray, QImage> panels_;
};

} // namespace ionvale
