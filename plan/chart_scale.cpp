#include "plan/chart_scale.h"

#include <cmath>

namespace ionvale::plan {

namespace {

// How far past the planned time the chart goes.
constexpr double overshoot = 1.25;

} // namespace

std::vector<double> Axis::ticks() const {
    std::vector<double> values;
    const auto steps = static_cast<long>(std::llround(end / step));
    for (long i = 0; i <= steps; ++i)
        values.push_back(static_cast<double>(i) * step);
    return values;
}

double niceStep(double span, int maxSteps) {
    const double rough = span / maxSteps;
    double decade = std::pow(10.0, std::floor(std::log10(rough)));
    // log10 and pow may land one ulp short of a power of ten.
    if (decade * 10 <= rough)
        decade *= 10;
    for (const double multiple : {1.0, 2.0, 5.0, 10.0})
        if (multiple * decade >= rough * (1 - 1e-12))
            return multiple * decade;
    return 10 * decade;
}

std::optional<Axis> axisUpTo(double highest, int maxSteps) {
    if (!(highest > 0) || !std::isfinite(highest) || maxSteps < 1)
        return std::nullopt;
    double step = niceStep(highest, maxSteps);
    double end = std::ceil(highest / step * (1 - 1e-12)) * step;
    // Rounding up to a whole step can need one step more than allowed: take the next nice step.
    if (std::llround(end / step) > maxSteps) {
        step = niceStep(step * (maxSteps + 1), maxSteps);
        end = std::ceil(highest / step * (1 - 1e-12)) * step;
    }
    if (!std::isfinite(end))
        return std::nullopt;
    return Axis{end, step};
}

double pixelOf(double value, const Axis& axis, double at0, double atEnd) {
    return at0 + (atEnd - at0) * (value / axis.end);
}

std::optional<PlanChart> chartOf(double plannedTime, double plannedAmount, int maxSteps) {
    if (!(plannedTime > 0) || !(plannedAmount > 0) || !std::isfinite(plannedAmount))
        return std::nullopt;
    const std::optional<Axis> time = axisUpTo(plannedTime * overshoot, maxSteps);
    if (!time)
        return std::nullopt;
    const std::optional<Axis> amount = axisUpTo(plannedAmount / plannedTime * time->end, maxSteps);
    if (!amount)
        return std::nullopt;
    return PlanChart{*time, *amount, plannedTime, plannedAmount};
}

} // namespace ionvale::plan
