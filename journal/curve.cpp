/*
 * Turns a bath's measured points into a curve of efficiency over current density and reads
 * efficiencies back from it. fitCurve starts from a straight line and lets a parabola, then
 * monotone straight pieces, take over only when the corrected criterion falls far enough; the
 * winning Fit is copied into the BathCurve. efficiencyAt reads that curve through BathCurve::at,
 * which gives nothing outside the measured range, and adds the runs behind the value or the text
 * of a refusal. consistentEfficiency searches the range for the density that agrees with the
 * caller's function, then hands it to efficiencyAt.
 */
#include "journal/curve.h"

#include "journal/figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace ionvale::journal {
namespace {

// A more elaborate form replaces a simpler one only where its corrected Akaike information
// criterion is lower by more than this: a difference of 2 or less is no evidence either way.
constexpr double evidenceMargin = 2;
// Densities this close (relative) are one density.
constexpr double sameDensity = 1e-9;

// A candidate curve: polynomials fill coefficients, in ascending powers, and the monotone form
// fills knots. The form None marks a system that could not be solved. The parameters leave out the
// variance of the residuals, which corrected() adds.
struct Fit {
    CurveForm form = CurveForm::None;
    std::vector<double> coefficients;
    std::vector<CurveKnot> knots;
    double rss = 0;
    int parameters = 0;
};

bool sameAs(double a, double b) {
    return std::fabs(a - b) <= sameDensity * std::max(std::fabs(a), std::fabs(b));
}

// Least squares of a polynomial of `degree` (1 or 2), through densities centred on their mean for
// a well-conditioned system, then expanded back into coefficients of the density itself.
Fit polynomialFit(const std::vector<CurvePoint>& points, int degree) {
    const std::size_t n = points.size();
    double mean = 0;
    for (const CurvePoint& point : points)
        mean += point.currentDensity / static_cast<double>(n);
    const std::size_t size = static_cast<std::size_t>(degree) + 1;
    // Column `size` holds the right-hand side, so a straight line uses only the upper left 2 by 3
    // part.
    std::array<std::array<double, 4>, 3> system{}; // normal equations, augmented
    for (const CurvePoint& point : points) {
        const double u = point.currentDensity - mean;
        std::array<double, 3> powers = {1, u, u * u};
        for (std::size_t r = 0; r < size; ++r) {
            for (std::size_t c = 0; c < size; ++c)
                system[r][c] += powers[r] * powers[c];
            system[r][size] += powers[r] * point.efficiency;
        }
    }
    // Gaussian elimination with partial pivoting.
    for (std::size_t col = 0; col < size; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < size; ++r)
            if (std::fabs(system[r][col]) > std::fabs(system[pivot][col]))
                pivot = r;
        std::swap(system[col], system[pivot]);
        if (system[col][col] == 0)
            return {};
        // Rows above the pivot are cleared as well as those below, which leaves a diagonal system:
        // each unknown is then one division, without back substitution.
        for (std::size_t r = 0; r < size; ++r) {
            if (r == col)
                continue;
            const double factor = system[r][col] / system[col][col];
            for (std::size_t c = col; c <= size; ++c)
                system[r][c] -= factor * system[col][c];
        }
    }
    std::array<double, 3> b{};
    for (std::size_t r = 0; r < size; ++r)
        b[r] = system[r][size] / system[r][r];
    // e = b0 + b1 (x - m) + b2 (x - m)²
    Fit fit;
    fit.form = degree == 1 ? CurveForm::Linear : CurveForm::Quadratic;
    fit.parameters = degree + 1;
    // With m = 2 and b = {5, 3, 1} the coefficients are 5 - 6 + 4 = 3, 3 - 4 = -1 and 1; at x = 2
    // they give 3 - 2 + 4 = 5, which is b0 again.
    if (degree == 1)
        fit.coefficients = {b[0] - b[1] * mean, b[1]};
    else
        fit.coefficients = {b[0] - b[1] * mean + b[2] * mean * mean, b[1] - 2 * b[2] * mean, b[2]};
    for (const CurvePoint& point : points) {
        const double u = point.currentDensity - mean;
        // For a straight line b[2] is still 0, so one formula serves both degrees. The centred
        // form is used here because it loses less to rounding than the expanded one.
        const double residual = point.efficiency - (b[0] + b[1] * u + b[2] * u * u);
        fit.rss += residual * residual;
    }
    return fit;
}

// The least-squares monotone levels at each distinct density (pool adjacent violators), falling
// or rising as the straight line does; the curve joins them by straight pieces.
Fit monotoneFit(const std::vector<CurvePoint>& points, bool rising) {
    std::vector<CurvePoint> sorted = points;
    std::sort(sorted.begin(), sorted.end(), [](const CurvePoint& a, const CurvePoint& b) {
        return a.currentDensity < b.currentDensity;
    });
    // A run of neighbouring densities that share one level, the mean efficiency of all their runs.
    struct Block {
        double sum = 0;
        double weight = 0;
        std::vector<double> densities;
        double level() const { return sum / weight; }
    };
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < sorted.size();) {
        Block block;
        const double density = sorted[i].currentDensity;
        // Runs at one density are pooled before any comparison, since a curve can have only one
        // level there. Each is compared with the group's first density, so small differences
        // cannot add up along a chain.
        for (; i < sorted.size() && sameAs(sorted[i].currentDensity, density); ++i) {
            block.sum += sorted[i].efficiency;
            block.weight += 1;
        }
        block.densities.push_back(density);
        blocks.push_back(block);
        // A merge can upset the order with the block before, so the check goes on backwards.
        // Falling, with single runs at 90, 80 and 86: 80 and 86 merge to 83, then 90 against 83
        // holds, and the levels are 90, 83, 83.
        while (blocks.size() > 1) {
            const Block& last = blocks.back();
            const Block& before = blocks[blocks.size() - 2];
            const bool violates =
                rising ? before.level() > last.level() : before.level() < last.level();
            if (!violates)
                break;
            // The merged block is a copy completed before pop_back, which destroys the block that
            // `last` refers to.
            Block merged = before;
            merged.sum += last.sum;
            merged.weight += last.weight;
            merged.densities.insert(merged.densities.end(), last.densities.begin(),
                                    last.densities.end());
            blocks.pop_back();
            blocks.back() = merged;
        }
    }
    Fit fit;
    fit.form = CurveForm::PiecewiseLinear;
    // A pooled level counts once, however many densities it spans. The knots still list every
    // density, in the ascending order that evaluate needs.
    fit.parameters = static_cast<int>(blocks.size());
    for (const Block& block : blocks)
        for (double density : block.densities)
            fit.knots.push_back({density, block.level()});
    for (const CurvePoint& point : sorted) {
        for (const CurveKnot& knot : fit.knots)
            if (sameAs(knot.currentDensity, point.currentDensity)) {
                const double residual = point.efficiency - knot.efficiency;
                fit.rss += residual * residual;
                break;
            }
    }
    return fit;
}

// The corrected Akaike criterion, lower being better. It is usable only where fitsRunCount holds,
// as the last divisor is otherwise zero or negative. At six runs the penalty is 6 + 24 / 2 = 18
// for a line and 8 + 40 / 1 = 48 for a parabola, so few runs favour the line strongly.
double corrected(const Fit& fit, std::size_t runs, double scale) {
    const auto n = static_cast<double>(runs);
    const double k = fit.parameters + 1.0; // with the residuals' variance
    // An exact fit would give the logarithm of 0: the floor is far below any measured spread.
    const double floor = n * std::pow(1e-9 * std::max(scale, 1.0), 2);
    return n * std::log(std::max(fit.rss, floor) / n) + 2 * k + 2 * k * (k + 1) / (n - k - 1);
}

// The same condition as n - k - 1 > 0 in corrected(). Six runs therefore admit at most three
// monotone levels.
bool fitsRunCount(const Fit& fit, std::size_t runs) {
    return static_cast<double>(runs) > fit.parameters + 2.0;
}

// Does not check the range: below the first knot the first piece would be extended, so callers
// pass a density within the curve's limits.
double evaluate(const BathCurve& curve, double x) {
    if (curve.form == CurveForm::PiecewiseLinear) {
        const auto& knots = curve.knots;
        for (std::size_t i = 1; i < knots.size(); ++i)
            if (x <= knots[i].currentDensity) {
                const CurveKnot& a = knots[i - 1];
                const CurveKnot& b = knots[i];
                const double share = (x - a.currentDensity) / (b.currentDensity - a.currentDensity);
                return a.efficiency + share * (b.efficiency - a.efficiency);
            }
        // Reached when x lies just past the last knot: a knot takes the lowest of the densities
        // counted as one, while highestDensity may be another of them.
        return knots.back().efficiency;
    }
    double value = 0;
    double power = 1;
    for (double coefficient : curve.coefficients) {
        value += coefficient * power;
        power *= x;
    }
    return value;
}

std::string range(const BathCurve& curve) {
    return significant(curve.lowestDensity) + " to " + significant(curve.highestDensity) + " A/dm²";
}

} // namespace

std::optional<double> BathCurve::at(double currentDensity) const {
    if (form == CurveForm::None || !std::isfinite(currentDensity))
        return std::nullopt;
    // The slack admits a density that rounding has pushed just over a limit; the clamp then reads
    // the curve at the limit itself.
    const double slack = sameDensity * highestDensity;
    if (currentDensity < lowestDensity - slack || currentDensity > highestDensity + slack)
        return std::nullopt;
    return evaluate(*this, std::clamp(currentDensity, lowestDensity, highestDensity));
}

// Only points with a finite efficiency and a finite, positive density are kept, and they stay in
// the curve even when it gets a reason instead of a form.
BathCurve fitCurve(const std::vector<CurvePoint>& points) {
    BathCurve curve;
    for (const CurvePoint& point : points)
        if (std::isfinite(point.currentDensity) && point.currentDensity > 0 &&
            std::isfinite(point.efficiency))
            curve.points.push_back(point);
    const auto& kept = curve.points;
    if (kept.empty()) {
        curve.reason = "No run of the bath has an efficiency and a current density.";
        return curve;
    }
    std::vector<double> densities;
    double scale = 0;
    for (const CurvePoint& point : kept) {
        if (std::none_of(densities.begin(), densities.end(),
                         [&](double d) { return sameAs(d, point.currentDensity); }))
            densities.push_back(point.currentDensity);
        scale = std::max(scale, std::fabs(point.efficiency));
    }
    curve.lowestDensity = *std::min_element(densities.begin(), densities.end());
    curve.highestDensity = *std::max_element(densities.begin(), densities.end());
    if (densities.size() < 3) {
        curve.reason = "A curve needs runs at three different current densities at least.";
        return curve;
    }

    const std::size_t n = kept.size();
    Fit best = polynomialFit(kept, 1);
    curve.reason = "A straight line: the runs support no more.";
    // At three densities a parabola can pass through the mean of each whatever the runs show, so a
    // fourth is required. Six runs are also the fewest that fitsRunCount admits for its three
    // parameters.
    if (n >= 6 && densities.size() >= 4) {
        const Fit quadratic = polynomialFit(kept, 2);
        if (quadratic.form != CurveForm::None && fitsRunCount(quadratic, n) &&
            corrected(quadratic, n, scale) < corrected(best, n, scale) - evidenceMargin) {
            best = quadratic;
            curve.reason = "A parabola: it leaves clearly less spread than a straight line.";
        }
    }
    if (densities.size() >= 6) {
        // The direction comes from the straight line, fitted anew because best may be the parabola
        // by now. A level line counts as rising.
        const bool rising = polynomialFit(kept, 1).coefficients.at(1) >= 0;
        const Fit monotone = monotoneFit(kept, rising);
        if (fitsRunCount(monotone, n) &&
            corrected(monotone, n, scale) < corrected(best, n, scale) - evidenceMargin) {
            best = monotone;
            curve.reason = std::string("Straight pieces, ") + (rising ? "rising" : "falling") +
                           " throughout: the runs bend where a parabola cannot follow.";
        }
    }
    curve.form = best.form;
    curve.coefficients = best.coefficients;
    curve.knots = best.knots;
    // Runs less fitted parameters: three runs on a straight line leave 3 - 2 = 1.
    const double freedom = static_cast<double>(n) - best.parameters;
    curve.residualSpread = freedom > 0 ? std::sqrt(best.rss / freedom) : 0;
    return curve;
}

// Gives either an efficiency with the runs it rests on, nearest density first, or a refusal that
// says why there is none.
BathEfficiency efficiencyAt(const BathCurve& curve, double currentDensity) {
    BathEfficiency result;
    if (curve.form == CurveForm::None) {
        result.refusal = "The bath has no curve: " + curve.reason;
        return result;
    }
    if (!std::isfinite(currentDensity) || currentDensity <= 0) {
        result.refusal = "The plan has no current density to read the bath's curve at.";
        return result;
    }
    result.efficiency = curve.at(currentDensity);
    if (!result.efficiency) {
        result.refusal = significant(currentDensity) +
                         " A/dm² is outside the current densities the bath was measured at, " +
                         range(curve) + ": the curve is not extended beyond them.";
        return result;
    }
    if (curve.form == CurveForm::PiecewiseLinear) {
        // A straight piece rests on the runs at its two ends.
        double below = curve.lowestDensity;
        double above = curve.highestDensity;
        // With knots at 1, 2 and 4, a density of 3 rests on the runs at 2 and 4, while a density
        // of 2 sets both limits to 2 and rests on those runs alone.
        for (const CurveKnot& knot : curve.knots) {
            if (knot.currentDensity <= currentDensity)
                below = knot.currentDensity;
            if (knot.currentDensity >= currentDensity) {
                above = knot.currentDensity;
                break;
            }
        }
        for (const CurvePoint& point : curve.points)
            if (sameAs(point.currentDensity, below) || sameAs(point.currentDensity, above))
                result.basis.push_back(point);
    } else {
        result.basis = curve.points; // a fitted polynomial rests on every run
    }
    std::stable_sort(result.basis.begin(), result.basis.end(),
                     [&](const CurvePoint& a, const CurvePoint& b) {
                         return std::fabs(a.currentDensity - currentDensity) <
                                std::fabs(b.currentDensity - currentDensity);
                     });
    return result;
}

// densityFor takes an efficiency and returns the density the plan then needs; it is called for
// both ends of the range and once per step, so its cost counts.
ConsistentEfficiency consistentEfficiency(const BathCurve& curve,
                                          const std::function<double(double)>& densityFor) {
    ConsistentEfficiency result;
    if (curve.form == CurveForm::None) {
        result.value.refusal = "The bath has no curve: " + curve.reason;
        return result;
    }
    // The density at which the plan, planned at the curve's efficiency there, agrees with itself:
    // a root of gap(x) = densityFor(e(x)) - x, found by regula falsi (Illinois) on the range.
    auto gap = [&](double x) { return densityFor(evaluate(curve, x)) - x; };
    double a = curve.lowestDensity;
    double b = curve.highestDensity;
    double fa = gap(a);
    double fb = gap(b);
    auto finish = [&](double x) {
        result.currentDensity = x;
        result.value = efficiencyAt(curve, x);
        result.converged = result.value.efficiency.has_value();
        return result;
    };
    if (!std::isfinite(fa) || !std::isfinite(fb)) {
        result.value.refusal = "The plan gives no current density at the bath's efficiency.";
        return result;
    }
    if (fa == 0)
        return finish(a);
    if (fb == 0)
        return finish(b);
    // The search needs a gap of opposite sign at the two ends, so that a and b enclose a crossing.
    if ((fa > 0) == (fb > 0)) {
        result.value.refusal =
            "At no current density of the bath's measured range, " + range(curve) +
            ", does the plan need that density at the curve's efficiency: it is not planned "
            "from the bath.";
        return result;
    }
    // Which end moved last: -1 for b, +1 for a, 0 before the first step.
    int side = 0;
    double x = a;
    for (result.iterations = 1; result.iterations <= 200; ++result.iterations) {
        // Where the chord between the two ends crosses zero: a = 1, b = 3, fa = 2 and fb = -2 give
        // (-2 - 6) / -4 = 2.
        x = (a * fb - b * fa) / (fb - fa);
        const double fx = gap(x);
        if (!std::isfinite(fx))
            break;
        if (std::fabs(fx) <= 1e-9 * x || b - a <= 1e-12 * curve.highestDensity)
            return finish(x);
        if ((fx > 0) == (fb > 0)) {
            b = x;
            fb = fx;
            // When b moves twice running, the weight of the idle end a is halved, which draws the
            // next x towards it; otherwise a could stay put and convergence would be slow. Halving
            // keeps the sign, so the crossing stays enclosed, but fa is then no longer gap(a).
            if (side == -1)
                fa /= 2;
            side = -1;
        } else {
            a = x;
            fa = fx;
            if (side == +1)
                fb /= 2;
            side = +1;
        }
    }
    // Reached when a gap is not finite, or after 200 steps, which leave iterations at 201.
    result.value.refusal = "The current density did not settle: it is not planned from the bath.";
    return result;
}

} // namespace ionvale::journal
