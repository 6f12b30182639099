// The sweep, tornado and Monte Carlo studies over the depth-only evaluation.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "compute/studies/Studies.h"
#include "tests/support/CalculatedCase.h"
#include "tests/support/CaseRoads.h"

namespace taldor {
namespace {

using testing::Calculated;
using testing::NamedCase;

// A bridge pier with its three formulae, the shape and group factors 1 and no attack angle.
const NamedCase& kPier = testing::DefaultDataCase("BridgePier");

// Breusers at a pier: 2 K b (2x - 1) tanh(h/b) up to U/Uc = x = 1, 1.5 K b tanh(h/b) beyond. The
// critical velocity does not depend on the discharge, so x = Q / (B h Uc) and the kink is at
// Q* = B h Uc.
TEST(Sweep, BreusersAtAPierKinksWhereTheVelocityReachesTheCriticalOne) {
    Calculated c(kPier);
    const ProblemState& s = c.window.wizard.state();
    const double Qstar = s.CaucAnchCauc * s.FlujTiraRest * s.OutpVeloCritEros;
    const double Kbt = s.EstrFactTota * s.EstrAnchPila * std::tanh(s.FlujTiraRest / s.EstrAnchPila);
    const SweepResult r = RunSweep(*c.model, {Box::FlujCaud, 0.8 * Qstar, 1.2 * Qstar, 41}, {});
    ASSERT_EQ(r.x.size(), 41u);
    int below = 0, above = 0;
    for (std::size_t i = 0; i < r.x.size(); ++i) {
        const double x = r.x[i] / Qstar;
        if (std::fabs(x - 1.0) < 1e-9) continue;  // the kink itself: either side by rounding
        ASSERT_EQ(r.points[i].stop, nullptr);
        const double expected = x <= 1.0 ? 2.0 * Kbt * (2.0 * x - 1.0) : 1.5 * Kbt;
        EXPECT_NEAR(r.points[i].depth[0], expected, 1e-9 * expected) << "x = " << x;
        (x <= 1.0 ? below : above)++;
    }
    EXPECT_EQ(below, 20);
    EXPECT_EQ(above, 20);
    // The deepest point is the last one before the kink, 2 K b tanh(h/b) there.
    EXPECT_NEAR(r.points[19].depth[0], 2.0 * Kbt * (2.0 * 0.99 - 1.0), 1e-9);
    EXPECT_GT(r.points[19].depth[0], r.points[21].depth[0] + 0.4 * Kbt);
}

TEST(Sweep, DefaultIsFortyOneStepsOverThirtyPercentEitherSide) {
    Calculated c(kPier);
    const SweepSpec spec = DefaultSweep(*c.model, Box::EstrAnchPila);
    EXPECT_EQ(spec.steps, 41);
    EXPECT_DOUBLE_EQ(spec.from, 0.7 * 5.0);
    EXPECT_DOUBLE_EQ(spec.to, 1.3 * 5.0);
}

TEST(Sweep, ValuesOutsideTheBoxRangeStopWithoutStoppingTheSweep) {
    Calculated c(kPier);
    const SweepResult r = RunSweep(*c.model, {Box::EstrFactFormKs, -1.0, 1.0, 5}, {});
    EXPECT_STREQ(r.points[0].stop, kOutsideBoxRange);  // -1
    EXPECT_STREQ(r.points[2].stop, kOutsideBoxRange);  // 0 is refused by a factor's box
    EXPECT_EQ(r.points[3].stop, nullptr);
    EXPECT_EQ(r.points[4].stop, nullptr);
}

// Values the window refuses together stop a sweep's points as they would stop its Calculation:
// the pier's d50 of 85 mm against its d84 of 200 mm (d84 may equal d50), its width of 5 m
// against the river's 500 m (the pier must be narrower).
TEST(Sweep, ValuesTheWindowRefusesTogetherStopTheirPoints) {
    Calculated c(kPier);
    const struct {
        Box input;
        double from, to;
        // Point by point: G stopped as a grading out of order, W as a structure as wide as the
        // river, "." by neither.
        const char* stops;
    } rows[] = {
        {Box::SediDiamMedi, 100, 300, "...GG"},  // 100 150 200 250 300 mm
        {Box::SediDiam84N3, 45, 125, "GG..."},   // 45 65 85 105 125 mm
        {Box::EstrAnchPila, 400, 600, "..WWW"},  // 400 450 500 550 600 m
        {Box::CaucAnchCauc, 3, 7, "WWW.."},      // 3 4 5 6 7 m
    };
    for (const auto& row : rows) {
        const SweepResult r = RunSweep(*c.model, {row.input, row.from, row.to, 5}, {});
        ASSERT_EQ(r.points.size(), 5u);
        std::string stops;
        for (const DepthResult& p : r.points) {
            stops += p.stop == kGradingOrderRefused     ? 'G'
                     : p.stop == kWiderThanRiverRefused ? 'W'
                                                        : '.';
        }
        EXPECT_EQ(stops, row.stops) << EditName(row.input);
    }
}

// A Monte Carlo sample whose drawn d84 falls below the fixed d50 of 85 mm is skipped with its
// stop: d84 uniform over 50-150 mm falls below in 35 % of the samples.
TEST(MonteCarlo, SamplesTheWindowWouldRefuseAreSkipped) {
    Calculated c(kPier);
    MonteCarloSpec spec;
    spec.inputs = {{Box::SediDiam84N3, Distribution::Uniform, 0, 50, 150}};
    spec.samples = 2000;
    spec.seed = 7;
    const MonteCarloResult r = RunMonteCarlo(*c.model, spec, {2, nullptr, nullptr});
    ASSERT_EQ(r.stops.size(), 1u);
    const auto& [text, count] = *r.stops.begin();
    EXPECT_EQ(text, kGradingOrderRefused);
    EXPECT_NEAR(static_cast<double>(count), 2e3 * 0.35, 4 * std::sqrt(2e3 * 0.35 * 0.65));
    EXPECT_EQ(count + r.depths[0].size(), 2000u);
    EXPECT_EQ(StopLines(r.stops, r.samples)[0],
              GroupThousands(count) + " of 2,000 samples stopped: " + kGradingOrderRefused);
}

// CSU at a pier, 2 K h Fr^0.43 (b/h)^0.65 with Fr = Q / (B h sqrt(g h)), K = Ks Kg Ksigma and
// Ksigma = 1.0417 (d84/d50)^-1.1841: a power law in each input, so a relative change f of an
// input with exponent e changes the depth by D ((1 + f)^e - 1).
TEST(Tornado, CsuChangesAsItsPowerLawSays) {
    Calculated c(kPier);
    const TornadoResult t = RunTornado(*c.model, 0.1, {});
    ASSERT_EQ(t.base.stop, nullptr);
    const double D = t.base.depth[1];
    const std::vector<std::pair<Box, double>> exponents = {
        {Box::FlujCaud, 0.43},
        {Box::CaucAnchCauc, -0.43},
        {Box::FlujTiraRest, 1.0 - 1.5 * 0.43 - 0.65},
        {Box::ForzAcelGrav, -0.215},
        {Box::EstrAnchPila, 0.65},
        {Box::EstrFactFormKs, 1.0},
        {Box::EstrFactGrup, 1.0},
        {Box::SediDiam84N3, -1.1841},
        {Box::SediDiamMedi, 1.1841},
    };
    const std::vector<TornadoBar>& bars = t.bars[1];
    EXPECT_EQ(bars.size(), exponents.size()) << "inputs without effect are left out";
    for (const auto& [box, e] : exponents) {
        const auto bar = std::find_if(bars.begin(), bars.end(),
                                      [box = box](const TornadoBar& b) { return b.input == box; });
        ASSERT_NE(bar, bars.end()) << EditName(box);
        EXPECT_NEAR(bar->changeHigh, D * (std::pow(1.1, e) - 1.0), 1e-9 * D) << EditName(box);
        EXPECT_NEAR(bar->changeLow, D * (std::pow(0.9, e) - 1.0), 1e-9 * D) << EditName(box);
    }
    for (std::size_t i = 1; i < bars.size(); ++i) EXPECT_GE(bars[i - 1].effect(), bars[i].effect());
    // The two factors enter alike: the largest effect, in reading order.
    EXPECT_EQ(bars[0].input, Box::SediDiam84N3);
}

// Ks enters Breusers linearly (x > 1 here): with Ks normal of mean 1 and coefficient of variation
// 0.1 the depth is normal with mean D and standard deviation 0.1 D; its 5 % and 95 % values are
// D (1 -+ 1.6449 0.1). The standard error of a sample quantile is sqrt(p (1 - p) / n) / phi(z_p)
// standard deviations, 0.021 sigma at 5 % with 10,000 samples; four of them are allowed.
TEST(MonteCarlo, PercentilesOfALinearFormulaMatchTheNormalOnes) {
    NamedCase fast = kPier;
    fast.boxes.emplace_back(Box::FlujCaud, "30000");  // U > Uc: Breusers' flat branch
    Calculated c(fast);
    MonteCarloSpec spec;
    spec.inputs = {{Box::EstrFactFormKs, Distribution::Normal, 0.1, 0, 0}};
    spec.samples = 10000;
    spec.seed = 7;
    const MonteCarloResult r = RunMonteCarlo(*c.model, spec, {});
    ASSERT_EQ(r.samples, 10000u);
    ASSERT_EQ(r.depths[0].size(), 10000u);
    const double D = c.model->evaluate(c.model->values()).depth[0];
    const double sigma = 0.1 * D;
    const double tol5 = 4 * std::sqrt(0.05 * 0.95 / 1e4) / 0.10314 * sigma;
    const double tol50 = 4 * std::sqrt(0.25 / 1e4) / 0.39894 * sigma;
    EXPECT_NEAR(Quantile(r.depths[0], 0.05), D - 1.644854 * sigma, tol5);
    EXPECT_NEAR(Quantile(r.depths[0], 0.50), D, tol50);
    EXPECT_NEAR(Quantile(r.depths[0], 0.95), D + 1.644854 * sigma, tol5);
    EXPECT_EQ(r.redraws, 0u);  // Ks <= 0 lies ten standard deviations away
    EXPECT_TRUE(r.stops.empty());
}

TEST(MonteCarlo, SameSeedSameNumbersWithOneOrTwoThreads) {
    Calculated c(kPier);
    MonteCarloSpec spec;
    spec.inputs = {{Box::FlujCaud, Distribution::LogNormal, 0.3, 0, 0},
                   {Box::SediDiamMedi, Distribution::Uniform, 0, 50, 120},
                   {Box::EstrFactFormKs, Distribution::Normal, 2.0, 0, 0}};  // many redraws
    spec.samples = 5000;
    spec.seed = 99;
    StudyRun one, two;
    one.threads = 1;
    two.threads = 2;
    const MonteCarloResult a = RunMonteCarlo(*c.model, spec, one);
    const MonteCarloResult b = RunMonteCarlo(*c.model, spec, two);
    EXPECT_EQ(a.depths, b.depths);
    EXPECT_EQ(a.stops, b.stops);
    EXPECT_EQ(a.redraws, b.redraws);
    EXPECT_GT(a.redraws, 1000u);
    spec.seed = 100;
    EXPECT_NE(RunMonteCarlo(*c.model, spec, two).depths, a.depths);
}

// The confined vortex stops with an invalid arcsin once the upstream slope's argument passes 1,
// which it does above some discharge: with the discharge uniform over a range that straddles
// it, the fraction of samples stopped is the fraction of the range above it.
TEST(MonteCarlo, FaultingSamplesAreCountedByTheirText) {
    Calculated c(testing::DefaultDataCase("VortexJump"));
    auto faults = [&c](double Q) {
        BoxValues v = c.model->values();
        v[static_cast<std::size_t>(Box::FlujCaud)] = Q;
        return c.model->evaluate(v).stop != nullptr;
    };
    double lo = c.model->values()[static_cast<std::size_t>(Box::FlujCaud)], hi = lo;
    ASSERT_FALSE(faults(lo));
    while (!faults(hi)) hi *= 2;
    const double top = hi;
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        (faults(mid) ? hi : lo) = mid;
    }
    const double from = 0.5 * hi, to = top;  // the threshold hi lies inside
    MonteCarloSpec spec;
    spec.inputs = {{Box::FlujCaud, Distribution::Uniform, 0, from, to}};
    // Its live-bed depth needs the whole live-bed curve: a few thousand samples are enough.
    spec.samples = 2000;
    const MonteCarloResult r = RunMonteCarlo(*c.model, spec, {2, nullptr, nullptr});
    ASSERT_EQ(r.stops.size(), 1u);
    const auto& [text, count] = *r.stops.begin();
    EXPECT_EQ(text, "Invalid floating point operation");
    const double p = (to - hi) / (to - from);
    EXPECT_NEAR(static_cast<double>(count), 2e3 * p, 4 * std::sqrt(2e3 * p * (1 - p)));
    EXPECT_EQ(count + r.depths[0].size(), 2000u);
    EXPECT_EQ(
        StopLines(r.stops, r.samples)[0],
        GroupThousands(count) + " of 2,000 samples stopped: Invalid floating point operation");
}

TEST(MonteCarlo, CancelStopsWithinATenthOfASecond) {
    Calculated c(kPier);
    MonteCarloSpec spec;
    spec.inputs = {{Box::FlujCaud, Distribution::Normal, 0.2, 0, 0}};
    spec.samples = 2'000'000;  // seconds of work
    std::atomic<bool> cancel{false};
    std::atomic<std::size_t> done{0};
    std::chrono::steady_clock::time_point cancelledAt;
    std::thread canceller([&] {
        while (done.load() < 1000) std::this_thread::yield();
        cancelledAt = std::chrono::steady_clock::now();
        cancel = true;
    });
    const MonteCarloResult r = RunMonteCarlo(*c.model, spec, {2, &cancel, &done});
    const auto returned = std::chrono::steady_clock::now();
    canceller.join();
    EXPECT_TRUE(r.cancelled);
    EXPECT_LT(r.samples, spec.samples);
    EXPECT_LT(std::chrono::duration<double>(returned - cancelledAt).count(), 0.1);
}

TEST(MonteCarlo, StudiesThatCannotRunAreRefused) {
    Calculated c(kPier);
    MonteCarloSpec spec;
    spec.inputs = {{Box::EstrAltuAper, Distribution::Normal, 0.1, 0, 0}};
    EXPECT_NE(CheckMonteCarlo(*c.model, spec), "");
    spec.inputs = {{Box::FlujCaud, Distribution::Uniform, 0, 2, 1}};
    EXPECT_NE(CheckMonteCarlo(*c.model, spec), "");
    spec.inputs = {{Box::FlujCaud, Distribution::Normal, -0.1, 0, 0}};
    EXPECT_NE(CheckMonteCarlo(*c.model, spec), "");
    spec.inputs = {{Box::FlujCaud, Distribution::LogNormal, 0.1, 0, 0}};
    EXPECT_EQ(CheckMonteCarlo(*c.model, spec), "");
    spec.samples = 0;
    EXPECT_NE(CheckMonteCarlo(*c.model, spec), "");
}

TEST(Quantile, InterpolatesBetweenOrderStatistics) {
    EXPECT_DOUBLE_EQ(Quantile({3, 1, 2, 4}, 0.5), 2.5);
    EXPECT_DOUBLE_EQ(Quantile({3, 1, 2, 4}, 0.0), 1.0);
    EXPECT_DOUBLE_EQ(Quantile({3, 1, 2, 4}, 1.0), 4.0);
    EXPECT_DOUBLE_EQ(Quantile({10, 20}, 0.05), 10.5);
    EXPECT_EQ(GroupThousands(1234567), "1,234,567");
    EXPECT_EQ(GroupThousands(999), "999");
}

}  // namespace
}  // namespace taldor
