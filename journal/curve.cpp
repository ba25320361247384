#include "journal/curve.h"

namespace ionvale::journal {

std::optional<double> BathCurve::at(double) const {
    return std::nullopt;
}

BathCurve fitCurve(std::vector<CurvePoint> points) {
    BathCurve curve;
    curve.points = std::move(points);
    return curve;
}

BathEfficiency efficiencyAt(const BathCurve&, double) {
    return {std::nullopt, "The bath has no curve.", {}};
}

ConsistentEfficiency consistentEfficiency(const BathCurve& curve,
                                          const std::function<double(double)>& densityFor) {
    ConsistentEfficiency result;
    result.currentDensity = densityFor(100);
    result.value = efficiencyAt(curve, result.currentDensity);
    return result;
}

} // namespace ionvale::journal
