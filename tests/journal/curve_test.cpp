// The bath's curve against least squares worked out by hand and by an independent fit, its
// choice of form, its range, and the efficiency a plan takes from it.
#include "journal/curve.h"
#include "journal/journal.h"

#include "scratch.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ionvale {
namespace {

using journal::BathCurve;
using journal::CurveForm;
using journal::CurvePoint;

std::vector<CurvePoint> pointsOf(const std::vector<std::pair<double, double>>& values) {
    std::vector<CurvePoint> points;
    points.reserve(values.size());
    std::int64_t id = 0;
    for (const auto& [density, efficiency] : values)
        points.push_back({++id, "2026-12-03T10:00:00", "", density, efficiency});
    return points;
}

// Least squares of a straight line in closed form (x̄, ȳ, Sxy / Sxx), written apart from the
// code under test.
struct Line {
    double intercept, slope, spread;
};
Line independentLine(const std::vector<std::pair<double, double>>& values) {
    double sx = 0, sy = 0;
    for (const auto& [x, y] : values) {
        sx += x;
        sy += y;
    }
    const double n = double(values.size()), mx = sx / n, my = sy / n;
    double sxx = 0, sxy = 0;
    for (const auto& [x, y] : values) {
        sxx += (x - mx) * (x - mx);
        sxy += (x - mx) * (y - my);
    }
    const double slope = sxy / sxx, intercept = my - slope * mx;
    double rss = 0;
    for (const auto& [x, y] : values)
        rss += std::pow(y - intercept - slope * x, 2);
    return {intercept, slope, std::sqrt(rss / (n - 2))};
}

TEST(BathCurve, ThreeRunsGiveTheLeastSquaresLineWorkedOutByHand) {
    // x̄ = 7/3, ȳ = 245/3, Sxx = 14/3, Sxy = -95/3: slope -95/14, intercept 97.5; residuals
    // -5/7, 15/14, -5/14, whose squares add up to 25/14 over one degree of freedom.
    const BathCurve curve = journal::fitCurve(pointsOf({{1, 90}, {2, 85}, {4, 70}}));
    ASSERT_EQ(curve.form, CurveForm::Linear) << curve.reason;
    ASSERT_EQ(curve.coefficients.size(), 2u);
    EXPECT_NEAR(curve.coefficients[0], 97.5, 1e-9);
    EXPECT_NEAR(curve.coefficients[1], -95.0 / 14, 1e-9);
    EXPECT_NEAR(curve.residualSpread, std::sqrt(25.0 / 14), 1e-9);
    EXPECT_NEAR(*curve.at(3), 97.5 - 3 * 95.0 / 14, 1e-9); // 77.142857
    EXPECT_DOUBLE_EQ(curve.lowestDensity, 1);
    EXPECT_DOUBLE_EQ(curve.highestDensity, 4);
}

TEST(BathCurve, NoisyStraightRunsStayALineThatMatchesAnIndependentFit) {
    const std::vector<std::pair<double, double>> values = {
        {0.7, 96.31}, {1.3, 94.02}, {2.2, 91.77}, {2.9, 88.95}, {3.6, 87.40},
        {4.4, 84.32}, {5.1, 82.66}, {5.9, 79.71}, {1.3, 94.40}, {3.6, 86.95}};
    const BathCurve curve = journal::fitCurve(pointsOf(values));
    const Line line = independentLine(values);
    ASSERT_EQ(curve.form, CurveForm::Linear) << curve.reason;
    EXPECT_NEAR(curve.coefficients[0], line.intercept, 1e-9);
    EXPECT_NEAR(curve.coefficients[1], line.slope, 1e-9);
    EXPECT_NEAR(curve.residualSpread, line.spread, 1e-9);
    EXPECT_NEAR(*curve.at(2.5), line.intercept + 2.5 * line.slope, 1e-9);
}

TEST(BathCurve, RunsOnAParabolaGiveTheParabola) {
    // e = 95 - 2 x², with a little scatter that cancels in pairs at each density.
    std::vector<std::pair<double, double>> values;
    for (double x : {0.5, 1.0, 2.0, 3.0, 4.0, 5.0})
        for (double scatter : {-0.1, 0.1})
            values.emplace_back(x, 95 - 2 * x * x + scatter);
    const BathCurve curve = journal::fitCurve(pointsOf(values));
    ASSERT_EQ(curve.form, CurveForm::Quadratic) << curve.reason;
    EXPECT_NEAR(curve.coefficients[0], 95, 1e-9);
    EXPECT_NEAR(curve.coefficients[1], 0, 1e-9);
    EXPECT_NEAR(curve.coefficients[2], -2, 1e-9);
    EXPECT_NEAR(*curve.at(2.5), 82.5, 1e-9);
    EXPECT_NEAR(curve.residualSpread, std::sqrt(12 * 0.01 / 9), 1e-9);
}

TEST(BathCurve, AKneeThatNoParabolaFollowsGivesMonotoneStraightPieces) {
    // Flat at 95 up to 4 A/dm², then down by 15 each A/dm²: the levels are the mean at each
    // density, and the curve joins them.
    std::vector<std::pair<double, double>> values;
    const double levels[] = {95, 95, 95, 95, 80, 65, 50, 35};
    for (int i = 0; i < 8; ++i)
        for (double scatter : {-0.2, 0.2})
            values.emplace_back(i + 1.0, levels[i] + scatter);
    const BathCurve curve = journal::fitCurve(pointsOf(values));
    ASSERT_EQ(curve.form, CurveForm::PiecewiseLinear) << curve.reason;
    EXPECT_NEAR(*curve.at(4.5), 87.5, 1e-9);
    EXPECT_NEAR(*curve.at(1.5), 95, 1e-9);
    EXPECT_NEAR(*curve.at(8), 35, 1e-9);
    EXPECT_NEAR(curve.residualSpread, std::sqrt(16 * 0.04 / 8), 1e-9);
    // Scatter that breaks the order is pooled: the curve never rises where the runs fall.
    values.emplace_back(2.0, 97);
    values.emplace_back(2.0, 97);
    const BathCurve pooled = journal::fitCurve(pointsOf(values));
    ASSERT_EQ(pooled.form, CurveForm::PiecewiseLinear) << pooled.reason;
    // Densities 1 and 2 pooled: (95 · 2 + 95 · 2 + 97 · 2) / 6.
    EXPECT_NEAR(*pooled.at(1), (4 * 95 + 2 * 97) / 6.0, 1e-9);
    EXPECT_NEAR(*pooled.at(2), (4 * 95 + 2 * 97) / 6.0, 1e-9);
    for (double x = 1; x < 8; x += 0.25)
        EXPECT_GE(*pooled.at(x) + 1e-12, *pooled.at(x + 0.25)) << x;
}

TEST(BathCurve, FewerThanThreeDensitiesGiveNoCurveAndARefusal) {
    for (const auto& values : std::vector<std::vector<std::pair<double, double>>>{
             {}, {{2, 80}}, {{2, 80}, {2, 82}, {3, 75}, {3, 76}}}) {
        const BathCurve curve = journal::fitCurve(pointsOf(values));
        EXPECT_EQ(curve.form, CurveForm::None);
        EXPECT_FALSE(curve.at(2.5));
        const auto taken = journal::efficiencyAt(curve, 2.5);
        EXPECT_FALSE(taken.efficiency);
        EXPECT_NE(taken.refusal.find("no curve"), std::string::npos) << taken.refusal;
    }
}

TEST(BathCurve, OutsideTheMeasuredRangeTheEfficiencyIsRefusedNotExtrapolated) {
    const BathCurve curve = journal::fitCurve(pointsOf({{1, 90}, {2, 85}, {4, 70}}));
    for (double x : {0.999, 4.001, 0.0, -2.0, 50.0, std::nan("")}) {
        const auto taken = journal::efficiencyAt(curve, x);
        EXPECT_FALSE(taken.efficiency) << x;
        EXPECT_TRUE(taken.basis.empty()) << x;
        EXPECT_FALSE(taken.refusal.empty()) << x;
    }
    EXPECT_EQ(journal::efficiencyAt(curve, 4.5).refusal,
              "4.5 A/dm² is outside the current densities the bath was measured at, 1 to 4 "
              "A/dm²: the curve is not extended beyond them.");
    EXPECT_NEAR(*journal::efficiencyAt(curve, 1).efficiency, 97.5 - 95.0 / 14, 1e-9);
    EXPECT_NEAR(*journal::efficiencyAt(curve, 4).efficiency, 97.5 - 4 * 95.0 / 14, 1e-9);
}

TEST(BathCurve, TheEfficiencyNamesTheRunsItRestsOnNearestFirst) {
    const BathCurve line = journal::fitCurve(pointsOf({{1, 90}, {4, 70}, {2, 85}}));
    const auto taken = journal::efficiencyAt(line, 2.8);
    ASSERT_EQ(taken.basis.size(), 3u);
    EXPECT_EQ(taken.basis[0].runId, 3); // 2 A/dm², 0.8 away
    EXPECT_EQ(taken.basis[1].runId, 2); // 4 A/dm²
    EXPECT_EQ(taken.basis[2].runId, 1);

    std::vector<std::pair<double, double>> knee;
    const double levels[] = {95, 95, 95, 95, 80, 65, 50, 35};
    for (int i = 0; i < 8; ++i)
        for (double scatter : {-0.2, 0.2})
            knee.emplace_back(i + 1.0, levels[i] + scatter);
    const auto pieces = journal::efficiencyAt(journal::fitCurve(pointsOf(knee)), 5.25);
    ASSERT_EQ(pieces.basis.size(), 4u); // the two runs at 5 and the two at 6 A/dm²
    EXPECT_DOUBLE_EQ(pieces.basis[0].currentDensity, 5);
    EXPECT_DOUBLE_EQ(pieces.basis[1].currentDensity, 5);
    EXPECT_DOUBLE_EQ(pieces.basis[3].currentDensity, 6);
}

// A plan that solves for the current needs k / e A/dm² at an efficiency of e %: the consistent
// density solves x · e(x) = k, here with e(x) = 97.5 - 95 x / 14, a quadratic in x.
TEST(BathCurve, APlanThatSolvesForTheCurrentSettlesAtTheDensityThatAgreesWithItsEfficiency) {
    const BathCurve curve = journal::fitCurve(pointsOf({{1, 90}, {2, 85}, {4, 70}}));
    const double k = 200;
    const auto settled =
        journal::consistentEfficiency(curve, [&](double efficiency) { return k / efficiency; });
    ASSERT_TRUE(settled.converged) << settled.value.refusal;
    const double a = 95.0 / 14, b = -97.5; // a x² + b x + k = 0, the root inside 1 to 4
    const double root = (-b - std::sqrt(b * b - 4 * a * k)) / (2 * a);
    EXPECT_NEAR(settled.currentDensity, root, 1e-7);
    EXPECT_NEAR(*settled.value.efficiency, k / root, 1e-6);
    EXPECT_GT(settled.iterations, 0);
    EXPECT_EQ(settled.value.basis.size(), 3u);

    const auto never =
        journal::consistentEfficiency(curve, [&](double efficiency) { return 1000 / efficiency; });
    EXPECT_FALSE(never.converged);
    EXPECT_FALSE(never.value.efficiency);
    EXPECT_NE(never.value.refusal.find("1 to 4 A/dm²"), std::string::npos) << never.value.refusal;
}

// Three Calculates of one bath at 1, 2 and 4 A/dm², kept, and the curve read from the journal.
TEST(BathCurve, TheJournalsCurveOfABathIsFittedThroughItsRunsSinceTheDay) {
    test::ScratchFolder folder;
    auto journal = test::writable(folder / "journal.sqlite");
    const std::pair<const char*, const char*> runs[] = {
        {"1", "90"}, {"2", "85"}, {"4", "70"}, {"", "99"}, {"3", "?"}};
    for (const auto& [density, efficiency] : runs) {
        test::HandRun hand;
        hand.bath = "Bright nickel";
        hand.density = density;
        hand.efficiency = efficiency;
        journal->add(test::runOf(hand));
    }
    test::HandRun other;
    other.density = "3";
    other.efficiency = "10";
    journal->add(test::runOf(other)); // another bath
    test::HandRun older;
    older.bath = "Bright nickel";
    older.date = "2026-11-01T10:00:00";
    older.density = "3";
    older.efficiency = "10";
    journal->add(test::runOf(older));
    const BathCurve curve = journal->curve("Bright nickel", "2026-12-01");
    ASSERT_EQ(curve.points.size(), 3u);
    ASSERT_EQ(curve.form, CurveForm::Linear);
    EXPECT_NEAR(*curve.at(3), 97.5 - 3 * 95.0 / 14, 1e-9);
    EXPECT_EQ(journal->curve("Bright nickel").points.size(), 4u);
}

} // namespace
} // namespace ionvale
