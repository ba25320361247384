// A bath's curve: its current efficiency against the applied current density, fitted by least
// squares through its runs. The form is chosen from what the runs support (the README says why):
// a straight line from three runs at different densities, a parabola from five when it leaves
// clearly less spread than the line, and a monotone piecewise-linear curve from six when the
// runs fall or rise throughout but bend where a parabola cannot follow.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ionvale::journal {

// One run of the bath as a point of its charts.
struct CurvePoint {
    std::int64_t runId = 0;
    std::string date;          // as stored
    std::string sample;        // may be empty
    double currentDensity = 0; // applied, A/dm²
    double efficiency = 0;     // total current efficiency, %
};

enum class CurveForm : std::uint8_t {
    None,            // fewer than three distinct current densities: no curve
    Linear,          // e = a0 + a1·x
    Quadratic,       // e = a0 + a1·x + a2·x²
    PiecewiseLinear, // through `knots`, monotone, each knot a least-squares level
};

struct CurveKnot {
    double currentDensity = 0;
    double efficiency = 0;
};

struct BathCurve {
    std::vector<CurvePoint> points; // every run with an efficiency and a density, by date
    CurveForm form = CurveForm::None;
    std::vector<double> coefficients; // a0, a1 (, a2) for Linear and Quadratic
    std::vector<CurveKnot> knots;     // for PiecewiseLinear, by density
    double lowestDensity = 0;         // the measured range, A/dm²
    double highestDensity = 0;
    // The residuals' spread, % points: the root of their sum of squares over (runs - parameters),
    // 0 where the curve has as many parameters as runs.
    double residualSpread = 0;
    std::string reason; // why this form, in a sentence, for the chart's caption

    // The curve's efficiency at a density inside the measured range; none outside it or without
    // a curve.
    std::optional<double> at(double currentDensity) const;
};

// Fits the curve through the points (in any order).
BathCurve fitCurve(const std::vector<CurvePoint>& points);

// The efficiency a plan takes "from the bath" at its own current density.
struct BathEfficiency {
    std::optional<double> efficiency; // %, none when refused
    std::string refusal;              // why not: no curve, or outside the measured range
    std::vector<CurvePoint> basis;    // the runs the value rests on (the curve's, nearest first)
};

BathEfficiency efficiencyAt(const BathCurve& curve, double currentDensity);

// A plan that solves for the current does not know its density until it knows the efficiency:
// `densityFor` gives the plan's density (A/dm²) for an efficiency (%). Iterates density and
// efficiency until they agree to 1e-9 relative, or refuses.
struct ConsistentEfficiency {
    BathEfficiency value;      // at the consistent density
    double currentDensity = 0; // the consistent density, A/dm²
    int iterations = 0;
    bool converged = false;
};

ConsistentEfficiency consistentEfficiency(const BathCurve& curve,
                                          const std::function<double(double)>& densityFor);

} // namespace ionvale::journal
