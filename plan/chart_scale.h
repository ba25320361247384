// The chart's arithmetic, apart from any toolkit: axes from 0 with "nice" steps (1, 2 or 5 × 10^n)
// and the mapping of data to pixels.
#pragma once

#include <optional>
#include <vector>

namespace ionvale::plan {

struct Axis {
    double end;                        // the axis runs from 0 to end, a whole number of steps
    double step;                       // 1, 2 or 5 × 10^n
    std::vector<double> ticks() const; // 0, step, 2·step ... end
};

// The smallest nice step that divides `span` into at most `maxSteps` steps (span > 0, finite).
double niceStep(double span, int maxSteps);

// An axis from 0 that reaches at least `highest` in at most `maxSteps` nice steps; none for a
// value that is not finite and positive.
std::optional<Axis> axisUpTo(double highest, int maxSteps);

// The pixel of a value on an axis drawn from pixel `at0` (value 0) to pixel `atEnd` (axis end);
// `atEnd` may lie below `at0`, as a vertical axis is drawn upwards.
double pixelOf(double value, const Axis& axis, double at0, double atEnd);

// The chart of a plan: the deposit grows in proportion to time, through the planned point.
struct PlanChart {
    Axis time;   // in the time unit shown
    Axis amount; // thickness or weight, in the unit shown
    double plannedTime;
    double plannedAmount;
};

// The axes reach a little beyond the planned point, so that the line runs on past its mark.
std::optional<PlanChart> chartOf(double plannedTime, double plannedAmount, int maxSteps);

} // namespace ionvale::plan
