// The planner's chart: thickness (or weight) against time, from 0 to past the planned point, with
// the point marked. Drawn in the palette's colours, so it reads in light and dark mode alike, and
// in logical coordinates, so that a 2x screen draws it as sharply as its lines allow.
#pragma once

#include "plan/chart_scale.h"

#include <QPalette>
#include <QWidget>

#include <optional>

class QPainter;

namespace ionvale {

class PlanChartView : public QWidget {
    Q_OBJECT

public:
    explicit PlanChartView(QWidget* parent = nullptr);

    // What to draw, with the axes' unit titles; none for an empty chart. The description says the
    // plan in words for screen readers.
    void showPlan(std::optional<plan::PlanChart> chart, const QString& timeTitle,
                  const QString& amountTitle, const QString& description,
                  const QString& targetText = {});
    bool hasPlan() const { return chart_.has_value(); }
    // Paints what the view shows into an area of this size at the painter's origin, in the
    // painter's font and these colours: the view on screen and the plan's printed page alike.
    void paint(QPainter& painter, QSize area, const QPalette& colours) const;

    QSize sizeHint() const override { return {420, 240}; }
    QSize minimumSizeHint() const override { return {260, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paint(QPainter& painter, int width, int height, const QPalette& colours) const;

    std::optional<plan::PlanChart> chart_;
    QString timeTitle_;
    QString amountTitle_;
    QString targetText_; // the planned amount, written beside its mark
};

} // namespace ionvale
