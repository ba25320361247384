// A chart of a bath's runs: the total current efficiency of each run as a point, against the
// days since the first run shown or against its current density, with the bath's curve through
// them where it has one. Drawn as the planner's chart is, in the palette's colours and logical
// coordinates.
#pragma once

#include "plan/chart_scale.h"

#include <QPalette>
#include <QPointF>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace ionvale {

class JournalChartView : public QWidget {
    Q_OBJECT

public:
    JournalChartView(const char* objectName, const QString& accessibleName,
                     QWidget* parent = nullptr);

    struct Content {
        std::vector<QPointF> points; // (x, y) of each run
        std::vector<QPointF> curve;  // the curve sampled in order of x, empty for none
        QString xTitle;
        QString yTitle;
    };
    // What to draw; none, or no point, for an empty chart. The description says what the chart
    // shows in words, for screen readers.
    void showRuns(std::optional<Content> content, const QString& description);
    bool hasPoints() const { return content_ && !content_->points.empty(); }

    void paint(QPainter& painter, QSize area, const QPalette& colours) const;

    QSize sizeHint() const override { return {360, 220}; }
    QSize minimumSizeHint() const override { return {220, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Content> content_;
    std::optional<plan::Axis> xAxis_;
    std::optional<plan::Axis> yAxis_;
};

} // namespace ionvale
