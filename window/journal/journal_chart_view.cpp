/*
 * Draws runs as dots, with a curve where there is one, on two axes that start at 0. showRuns takes
 * the content, works out both axes from it and asks for a repaint; paintEvent then calls paint,
 * which takes painter, size and palette as arguments and only reads the stored state. Inside paint
 * the margins come first, since the plot rectangle and both value-to-pixel mappings depend on
 * them, then grid, axes and labels, and last the curve and the points.
 */
#include "window/journal/journal_chart_view.h"

#include "plan/figures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace ionvale {

namespace {

QString tickText(double value) {
    return QString::fromStdString(plan::figureText(value));
}

// Axes from 0 with room above the highest value, so that no point sits on the frame.
std::optional<plan::Axis> axisOver(const std::vector<QPointF>& points,
                                   const std::vector<QPointF>& curve, bool vertical) {
    double highest = 0;
    for (const std::vector<QPointF>* series : {&points, &curve})
        for (const QPointF& point : *series)
            highest = std::max(highest, vertical ? point.y() : point.x());
    // A highest value of 40 asks for an axis up to 42. Where no value is above 0, 1.0 stands in,
    // so the axis still has a length.
    return plan::axisUpTo(highest > 0 ? highest * 1.05 : 1.0, 6);
}

} // namespace

JournalChartView::JournalChartView(const char* objectName, const QString& accessibleName,
                                   QWidget* parent)
    : QWidget(parent) {
    setObjectName(QString::fromLatin1(objectName));
    setAccessibleName(accessibleName);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    showRuns(std::nullopt, {});
}

void JournalChartView::showRuns(std::optional<Content> content, const QString& description) {
    content_ = std::move(content);
    // The old axes go first, so that none outlives its runs. A curve without points gets no axes,
    // and paint then shows the placeholder text.
    xAxis_.reset();
    yAxis_.reset();
    if (content_ && !content_->points.empty()) {
        xAxis_ = axisOver(content_->points, content_->curve, false);
        yAxis_ = axisOver(content_->points, content_->curve, true);
    }
    setAccessibleDescription(hasPoints() ? description : tr("No runs to show"));
    update();
}

void JournalChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    paint(painter, size(), palette());
}

void JournalChartView::paint(QPainter& painter, QSize area, const QPalette& colours) const {
    // Pen, brush, font and clip belong to the caller's painter, so every way out of this method
    // needs its own restore.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const int width = area.width();
    const int height = area.height();
    const QFontMetrics metrics = painter.fontMetrics();
    const QColor ink = colours.color(QPalette::WindowText);
    if (!hasPoints() || !xAxis_ || !yAxis_) {
        painter.setPen(colours.color(QPalette::PlaceholderText));
        painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("The chart appears when the bath has runs."));
        painter.restore();
        return;
    }
    const Content& content = *content_;
    const std::vector<double> xTicks = xAxis_->ticks();
    const std::vector<double> yTicks = yAxis_->ticks();
    int labelWidth = metrics.horizontalAdvance(content.yTitle) / 2;
    for (double tick : yTicks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(tickText(tick)));
    const int line = metrics.height();
    const int lastXLabel = metrics.horizontalAdvance(tickText(xTicks.back()));
    // The last x label is centred on its tick, so half of it may reach past the plot; the right
    // margin leaves room for that.
    const int right = std::max(line, lastXLabel / 2 + 4);
    const QRectF plot(labelWidth + 12, line + 8, width - labelWidth - 12 - right,
                      height - 3 * line - 16);
    if (plot.width() < 20 || plot.height() < 20) {
        painter.restore();
        return;
    }
    const auto x = [&](double value) {
        return plan::pixelOf(value, *xAxis_, plot.left(), plot.right());
    };
    // Bottom is passed before top because pixel rows count downwards while values grow upwards.
    const auto y = [&](double value) {
        return plan::pixelOf(value, *yAxis_, plot.bottom(), plot.top());
    };

    QColor grid = ink;
    grid.setAlphaF(0.15);
    // Width 0 is a cosmetic pen: one pixel wide however the painter is scaled.
    painter.setPen(QPen(grid, 0));
    for (double tick : xTicks)
        painter.drawLine(QPointF(x(tick), plot.top()), QPointF(x(tick), plot.bottom()));
    for (double tick : yTicks)
        painter.drawLine(QPointF(plot.left(), y(tick)), QPointF(plot.right(), y(tick)));
    painter.setPen(QPen(ink, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (double tick : xTicks) {
        const QString text = tickText(tick);
        const double at = x(tick);
        painter.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + 4));
        const int half = metrics.horizontalAdvance(text) / 2 + 2;
        painter.drawText(QRectF(at - half, plot.bottom() + 5, 2 * half, line), Qt::AlignHCenter,
                         text);
    }
    for (double tick : yTicks) {
        const double at = y(tick);
        painter.drawLine(QPointF(plot.left() - 4, at), QPointF(plot.left(), at));
        // The box is centred on the tick's height and ends 6 pixels left of the axis, clear of the
        // 4-pixel tick mark.
        painter.drawText(QRectF(0, at - line / 2.0, plot.left() - 6, line),
                         Qt::AlignRight | Qt::AlignVCenter, tickText(tick));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + line + 8, plot.width(), line),
                     Qt::AlignHCenter, content.xTitle);
    painter.drawText(QRectF(0, 0, width, line), Qt::AlignLeft, content.yTitle);

    // The clip comes after the labels, which lie outside it. Its 6 extra pixels let a point on an
    // axis show whole: radius 3.5 plus half the 1.5 pen is 4.25.
    painter.setClipRect(plot.adjusted(-6, -6, 6, 6));
    // The curve in the highlight colour, under the points, so that each point shows whole.
    if (content.curve.size() >= 2) {
        QPainterPath path(QPointF(x(content.curve.front().x()), y(content.curve.front().y())));
        for (const QPointF& point : content.curve)
            path.lineTo(x(point.x()), y(point.y()));
        painter.setPen(QPen(colours.color(QPalette::Highlight), 2));
        // Without this, a brush already set on the painter would fill the shape the curve
        // encloses.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(ink);
    for (const QPointF& point : content.points)
        painter.drawEllipse(QPointF(x(point.x()), y(point.y())), 3.5, 3.5);
    painter.restore();
}

} // namespace ionvale
