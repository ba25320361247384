// The planner's chart: thickness (or weight) against time, from 0 to past the planned point, with
// the point marked. Drawn in the palette's colours, so it reads in light and dark mode alike, and
// in logical coordinates, so that a 2x screen draws it as sharply as its lines allow.
#pragma once

#include "plan/chart_scale.h"

#include <QWidget>

#include <optional>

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

    QSize sizeHint() const override { return {420, 240}; }
    QSize minimumSizeHint() const override { return {260, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<plan::PlanChart> chart_;
    QString timeTitle_;
    QString amountTitle_;
    QString targetText_; // the planned amount, written beside its mark
};

} // namespace ionvale
