/*
 * Paints a plan as a chart with axes, a straight line through the origin and a marked target, or a
 * sentence where there is no plan. showPlan stores the chart and its texts and asks for a repaint;
 * paintEvent later passes the widget's size, font and palette to the paint overloads, which read
 * that stored state and leave it unchanged. Margins are measured from the font first, because the
 * plot rectangle and both value-to-pixel mappings depend on them.
 */
#include "window/planner/plan_chart_view.h"

#include "plan/figures.h"
#include "window/qt_text.h"

#include <QPainter>
#include <QPainterPath>

namespace ionvale {

namespace {

// Used both to measure the labels and to draw them, so the margins match the text that appears.
QString tickText(double value) {
    return qtText(plan::figureText(value));
}

} // namespace

// Going through showPlan with no chart gives screen readers the "No plan to show" description from
// the start.
PlanChartView::PlanChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chart"));
    setAccessibleName(tr("Chart of the plan"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    showPlan(std::nullopt, {}, {}, {});
}

void PlanChartView::showPlan(std::optional<plan::PlanChart> chart, const QString& timeTitle,
                             const QString& amountTitle, const QString& description,
                             const QString& targetText) {
    chart_ = chart;
    targetText_ = targetText;
    timeTitle_ = timeTitle;
    amountTitle_ = amountTitle;
    // Without a chart the caller's description is dropped, so a screen reader never hears a plan
    // that is not drawn.
    setAccessibleDescription(chart ? description : tr("No plan to show"));
    update();
}

void PlanChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    paint(painter, size(), palette());
}

// The save and restore bracket the overload below, so its early returns also hand the painter back
// with the caller's pen, brush, clip and hints.
void PlanChartView::paint(QPainter& painter, QSize area, const QPalette& colours) const {
    painter.save();
    paint(painter, area.width(), area.height(), colours);
    painter.restore();
}

void PlanChartView::paint(QPainter& painter, int width, int height, const QPalette& colours) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = painter.fontMetrics();
    const QColor ink = colours.color(QPalette::WindowText);

    if (!chart_) {
        painter.setPen(colours.color(QPalette::PlaceholderText));
        painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("The chart appears when the plan is complete."));
        return;
    }
    const plan::PlanChart& chart = *chart_;
    const std::vector<double> timeTicks = chart.time.ticks();
    const std::vector<double> amountTicks = chart.amount.ticks();

    // Room for the widest tick label on the left, one line of ticks and a title below.
    int labelWidth = metrics.horizontalAdvance(amountTitle_) / 2;
    for (double tick : amountTicks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(tickText(tick)));
    const int line = metrics.height();
    // Room on the right for half the last time label, centred on its tick, so it is never cut.
    int lastTimeLabel = 0;
    // Overwritten at each step, not maximised: only the last tick's label can stick out past the
    // right edge.
    for (double tick : timeTicks)
        lastTimeLabel = metrics.horizontalAdvance(tickText(tick));
    const int right = std::max(line, lastTimeLabel / 2 + 4);
    // The heights add up to the widget's: with a 16-pixel line and a height of 240, the plot runs
    // from 24 to 200, tick labels start at 205 and the time title fills 224 to 240.
    const QRectF plot(labelWidth + 12, line + 8, width - labelWidth - 12 - right,
                      height - 3 * line - 16);
    if (plot.width() < 20 || plot.height() < 20)
        return;
    const auto x = [&](double t) {
        return plan::pixelOf(t, chart.time, plot.left(), plot.right());
    };
    // Bottom comes before top because pixel rows count downwards while amounts grow upwards.
    const auto y = [&](double a) {
        return plan::pixelOf(a, chart.amount, plot.bottom(), plot.top());
    };

    // Grid and ticks.
    QColor grid = ink;
    grid.setAlphaF(0.15);
    // Width 0 is Qt's cosmetic pen, one device pixel at any scale.
    painter.setPen(QPen(grid, 0));
    for (double tick : timeTicks)
        painter.drawLine(QPointF(x(tick), plot.top()), QPointF(x(tick), plot.bottom()));
    for (double tick : amountTicks)
        painter.drawLine(QPointF(plot.left(), y(tick)), QPointF(plot.right(), y(tick)));

    painter.setPen(QPen(ink, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (double tick : timeTicks) {
        const QString text = tickText(tick);
        const double at = x(tick);
        painter.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + 4));
        const int half = metrics.horizontalAdvance(text) / 2 + 2;
        painter.drawText(QRectF(at - half, plot.bottom() + 5, 2 * half, line), Qt::AlignHCenter,
                         text);
    }
    for (double tick : amountTicks) {
        const double at = y(tick);
        painter.drawLine(QPointF(plot.left() - 4, at), QPointF(plot.left(), at));
        painter.drawText(QRectF(0, at - line / 2.0, plot.left() - 6, line),
                         Qt::AlignRight | Qt::AlignVCenter, tickText(tick));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + line + 8, plot.width(), line),
                     Qt::AlignHCenter, timeTitle_);
    painter.drawText(QRectF(0, 0, width, line), Qt::AlignLeft, amountTitle_);

    // The deposit grows in proportion to time: one line from the origin to the chart's end.
    const double endAmount = chart.plannedAmount / chart.plannedTime * chart.time.end;
    // Cuts the line where it climbs past the amount axis; the extra pixel keeps its full width
    // along the edges.
    painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(colours.color(QPalette::Highlight), 2));
    painter.drawLine(QPointF(x(0), y(0)), QPointF(x(chart.time.end), y(endAmount)));

    // The planned point, with dashed guides to both axes.
    const QPointF target(x(chart.plannedTime), y(chart.plannedAmount));
    QPen guide(ink, 1, Qt::DashLine);
    painter.setPen(guide);
    painter.drawLine(QPointF(target.x(), plot.bottom()), target);
    painter.drawLine(QPointF(plot.left(), target.y()), target);
    painter.setPen(QPen(ink, 1.5));
    // The filled circle is drawn after the guides, so it covers their ends.
    painter.setBrush(colours.color(QPalette::Base));
    painter.drawEllipse(target, 4.5, 4.5);

    // The target's value beside its mark, to the left of it where the right has no room.
    painter.setClipping(false);
    const int textWidth = metrics.horizontalAdvance(targetText_);
    // With the plot ending at 400, a target at 370 and a 40-pixel text would reach 418, so the
    // label spans 322 to 362 instead.
    const bool left = target.x() + 8 + textWidth > plot.right();
    const QRectF label(left ? target.x() - 8 - textWidth : target.x() + 8, target.y() - line - 2,
                       textWidth, line);
    painter.setPen(ink);
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, targetText_);
}

} // namespace ionvale
