#include "compute/problems/TimeEvolution.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "compute/numbers/CheckedMath.h"
#include "compute/state/ProblemState.h"

namespace taldor {

bool AmplifiedVelocityExceeds(Real alpha, Real U, Real Uc) {
    return (alpha * U).value() > Uc.value();
}

bool PierVelocityExceeds(Real U, Real Uc) {
    return (Sqrt(Real(2.0)) * U).value() > Uc.value();
}

Real TimeScaleA(Real h, Real delta, Real alpha, Real U, Real Uc) {
    return 330.0 * h * h * Power(delta, 1.7) / Power(alpha * U - Uc, 4.3);
}

Real TimeScaleB(Real b, Real U, Real delta, Real g, Real d50, Real Uc) {
    const Real sqrt2U = Sqrt(Real(2.0)) * U;
    return 29.2 * (b / sqrt2U) * Power(Sqrt(delta * g * d50) / (sqrt2U - Uc), 3.0) *
           Power(b / d50, 1.9) / 3600.0;
}

Real TimeScaleC(Real h, Real delta, Real Fr, Real Re, Real Uc, Real U, Real alpha) {
    const Real x = alpha - Uc / U;
    if (x.value() < 0.0) return Real(0.0);
    return 1e7 * h * Power(delta, 1.5) / (Power(x, 4.0) * Power(Fr, 2.5) * Power(Re, 0.5) * U) /
           3600.0;
}

Real DepthAtTime(Real t, Real z1, Real ze, Real t1, Real gamma) {
    return ze * (1.0 - Exp(Ln(1.0 - z1 / ze) * Power(t / t1, gamma)));
}

Real DepthLaw::checkedAt(Real t) const {
    return m_ze * (1.0 - Exp(m_lnRemaining * Power(t / m_t1, m_gamma)));
}

int FillCurve(PointSink& sink, Real z1, Real ze, Real t1, Real gamma, Real dt1, Real dt2, Real T1) {
    const DepthLaw law(z1, ze, t1, gamma);
    Real t = 0.0;
    int count = 0;
    Real previous = 0.0;
    // Fine phase. The point limit also bounds this phase, so that a step too small to advance
    // the time cannot loop for ever.
    do {
        const Real z = law.at(t);
        sink.addPoint(t, z);
        ++count;
        previous = z;
        t += dt1;
    } while (t.value() <= T1.value() && count < kMaxCurvePoints);
    if (count >= kMaxCurvePoints) return count;
    // Coarse phase.
    for (;;) {
        const Real z = law.at(t);
        sink.addPoint(t, z);
        ++count;
        if (count >= kMaxCurvePoints || (Abs(z - previous) / previous).value() < 1e-6) break;
        previous = z;
        t += dt2;
    }
    return count;
}

int FillStandardCurve(PointSink& sink, Real z1, Real ze, Real t1) {
    return FillCurve(sink, z1, ze, t1, 0.23, 0.02 * t1, t1, 5.0 * t1);
}

void CheckStandardCurve(Real z1, Real ze, Real t1) {
    // The law is Z(t) = ze (1 - (1 - z1/ze)^((t/t1)^0.23)). With 0 < z1/ze < 1 its logarithm
    // ln(1 - z1/ze) is finite and negative, every point is finite, and the depth never decreases
    // with time. Then the only other fault of the curve is the relative change of its coarse
    // phase, a division by the previous depth, which is at least the depth of the second point,
    // at t = 0.02 t1: ze (1 - exp(ln(1 - z1/ze) 0.02^0.23)) >= 0.4 ze z1/ze (ln(1 - r) <= -r), a
    // fair fraction of ze when z1/ze is. Outside these bounds (and for a t1 so small that its
    // steps lose precision) the curve is computed to find out.
    const double t1v = t1.value(), zev = ze.value(), z1v = z1.value();
    if (t1v >= 1e-290 && z1v > 0.0 && zev > z1v) {
        const double r = z1v / zev;
        if (r >= 1e-9 && r < 1.0) return;
    }
    NullSink none;
    FillStandardCurve(none, z1, ze, t1);
}

namespace {

// The exponent of the clear-water law under the live-bed curve, and the relative change of depth
// below which the curve ends.
constexpr double kLiveBedGamma = 0.38;
constexpr double kLiveBedSettled = 1e-5;

// The live-bed curve after its fine phase, by coarse step m: its points at t0 + m dt2 (m = 0 is
// the fine phase's last point, after `fine` steps), each point of the law computed once.
//
// The curve's recursion z^2 = zp^2 + (6 (zc^2 - zcp^2) - S) / 20, from z = zc = 0, sums to
// z^2 = (6 Z(t)^2 - n S) / 20 after n steps: 20 z^2 is concave in the step, because Z^2 is
// concave in time. (With v = -ln(1 - z1/ze) (t/t1)^0.38, the derivative of ln(Z Z') is
// (0.38 v (2 e^-v - 1) / (1 - e^-v) - 0.62) / t, and v (2 e^-v - 1) / (1 - e^-v) never exceeds
// 1.39, so Z Z' decreases for every t > 0.) Hence, step by step:
// the growth D = 6 (Z_m^2 - Z_{m-1}^2) - S decreases; while it is positive the depth rises and
// its relative change D / (20 z_m (z_m + z_{m-1})) decreases too; so the curve's stopping test
// (depth decreasing or relative change below 1e-5), once true, stays true, and the step where
// the curve ends can be searched for. And the depth squared along a phase is never below the
// smaller of its two ends.
class LiveBedSteps {
public:
    // The curve of the law, its steps of dt2 = t1 after the fine phase's `fine` steps, which
    // end at t0, and the supply S of a step; lnRemaining is ln(1 - z1/ze).
    LiveBedSteps(const DepthLaw& law, double ze, double lnRemaining, double t1, double t0, int fine,
                 double supply)
        : m_law(law),
          m_ze(ze),
          m_lnRemaining(lnRemaining),
          m_t1(t1),
          m_t0(t0),
          m_fine(fine),
          m_supply(supply) {}

    // Z^2 at coarse step m, as the curve computes it.
    double square(int m) {
        const std::size_t known = std::min(static_cast<std::size_t>(m_count), m_cache.size());
        for (std::size_t i = 0; i < known; ++i) {
            if (m_cache[i].first == m) return m_cache[i].second;
        }
        const double z = m_law.at(Real(m_t0 + static_cast<double>(m) * m_t1)).value();
        const double f = z * z;
        m_cache[static_cast<std::size_t>(m_count) % m_cache.size()] = {m, f};
        ++m_count;
        return f;
    }
    // 20 times the depth squared after coarse step m.
    double twentySquares(int m) {
        return 6.0 * square(m) - static_cast<double>(m_fine + m) * m_supply;
    }
    // The signed relative change (z_m - z_{m-1}) / z_m of coarse step m; minus infinity where a
    // depth has no real value (the curve has ended, or stops, before).
    double change(int m) {
        const double a = twentySquares(m), b = twentySquares(m - 1);
        if (!(a > 0.0 && b > 0.0)) return -std::numeric_limits<double>::infinity();
        const double z = std::sqrt(a / 20.0), zp = std::sqrt(b / 20.0);
        return (6.0 * (square(m) - square(m - 1)) - m_supply) / (20.0 * z * (z + zp));
    }
    bool stops(int m) { return change(m) < kLiveBedSettled; }

    // Where the curve would stop if its steps were continuous, as a (fractional) coarse step:
    // Newton's method on the logarithms of the time and of the clear-water growth over the
    // growth at which a step stops (the supply and a relative change of 1e-5), from the first
    // coarse step, where the curve runs on. The growth over a step is taken as the law's slope
    // at the step's middle. Minus 1 when the estimate fails.
    double estimateEnd() const {
        const double x0 = m_t0 / m_t1;  // the time in units of t1
        const double last = x0 + kMaxCurvePoints;
        double lo = x0 + 1.0, hi = std::numeric_limits<double>::infinity();
        double x = lo;
        for (int k = 0; k < 16; ++k) {
            const auto [h, slope] = distance(x, x0);
            if (std::isnan(h) || h == -std::numeric_limits<double>::infinity()) return -1.0;
            (h > 0.0 ? lo : hi) = x;
            double next = std::isfinite(h) && slope < 0.0 ? x * std::exp(-h / slope) : 0.0;
            if (!(next > lo && next < hi)) {
                if (std::isinf(hi)) {
                    if (x >= last) return kMaxCurvePoints;  // it runs on to the point limit
                    next = last;
                } else {
                    next = std::sqrt(lo * hi);
                }
            }
            next = std::min(next, last);
            if (std::fabs(next - x) < 0.05) return next - x0;
            x = next;
        }
        return -1.0;
    }

private:
    // ln(6 dF / (S + 4e-4 a)) at time x (in t1), with dF the law's slope at x - 1/2 and a the
    // depth squared, and its derivative with respect to ln x: positive while the curve runs on.
    std::pair<double, double> distance(double x, double x0) const {
        const double xm = x - 0.5;
        const double g = kLiveBedGamma;
        const double u = m_lnRemaining * std::exp(g * std::log(xm));
        const double eu = std::exp(u);
        const double Z = -m_ze * std::expm1(u);
        const double du = g * u / xm, d2u = g * (g - 1.0) * u / (xm * xm);
        const double dZ = -m_ze * eu * du, d2Z = -m_ze * eu * (du * du + d2u);
        const double F = Z * Z, dF = 2.0 * Z * dZ, d2F = 2.0 * (dZ * dZ + Z * d2Z);
        const double S = m_supply;
        const double n = m_fine + (xm - x0);
        const double da = (6.0 * dF - S) / 20.0;
        const double a = (6.0 * F - n * S) / 20.0 + 0.5 * da;
        const double stopping = S + 4e-4 * a;  // 1e-5 of 20 z (z + zp), about 40 a
        // A supply negative enough (a porosity above 1) never lets the curve settle here.
        if (!(stopping > 0.0)) return {std::numeric_limits<double>::infinity(), 0.0};
        const double h = std::log(6.0 * dF / stopping);
        return {h, x * (d2F / dF - 4e-4 * da / stopping)};
    }

    const DepthLaw& m_law;
    double m_ze, m_lnRemaining, m_t1, m_t0;
    int m_fine;
    double m_supply;
    std::array<std::pair<int, double>, 16> m_cache{};
    int m_count = 0;
};

// The first coarse step at which the curve stops, by its test alone (the point limit aside):
// the changes of the steps before it are at or above 1e-5, its own is below. 0 if not found.
int FindLiveBedEnd(LiveBedSteps& steps) {
    if (steps.stops(1)) return 1;
    // From the continuous estimate, the steps next to it.
    const double estimate = steps.estimateEnd();
    if (estimate >= 1.0) {
        int m = static_cast<int>(std::ceil(std::min<double>(estimate, kMaxCurvePoints)));
        m = std::max(m, 2);
        for (int walk = 0; walk < 4; ++walk) {
            if (m >= kMaxCurvePoints) {
                if (!steps.stops(kMaxCurvePoints - 1)) return kMaxCurvePoints;
                m = kMaxCurvePoints - 1;
            } else if (steps.stops(m)) {
                if (!steps.stops(m - 1)) return m;
                --m;
            } else {
                ++m;
            }
            if (m < 2) return 0;
        }
    }
    // Else by halves: the test holds from some step on.
    if (!steps.stops(kMaxCurvePoints - 1)) return kMaxCurvePoints;
    int lo = 1, hi = kMaxCurvePoints - 1;
    while (hi - lo > 1) {
        const int m = lo + (hi - lo) / 2;
        (steps.stops(m) ? hi : lo) = m;
    }
    return hi;
}

}  // namespace

std::optional<Real> LiveBedCurveEndFromFewPoints(Real z1, Real ze, Real t1, Real qs, Real p) {
    // Bounds within which no step of the curve can overflow: then its only possible faults are
    // those of its first step and the square root of a negative number.
    const double t1v = t1.value(), zev = ze.value(), z1v = z1.value();
    if (!(t1v >= 1e-290 && t1v <= 1e290 && z1v > 0.0 && zev > z1v && zev < 1e150))
        return std::nullopt;

    // The curve's own first step, with its checked arithmetic in its order, so that it stops
    // with the curve's faults: the law's logarithm, the supply (a porosity of 1), the root.
    const Real dt1 = 0.02 * t1, T1 = 5.0 * t1;
    const DepthLaw law(z1, ze, t1, kLiveBedGamma);
    const Real zc = law.at(Real(1.0) * dt1);
    const Real supply = qs * dt1 / (1.0 - p);
    Sqrt(Real(0.0) + (6.0 * (zc * zc - Real(0.0)) - supply) / 20.0);
    const double S = supply.value();
    if (!(std::fabs(S) <= 1e290)) return std::nullopt;
    const double first = (6.0 * (zc.value() * zc.value()) - S) / 20.0;

    // The steps of the fine phase: up to the first i with i dt1 not below T1.
    auto beforeEnd = [&](int i) { return static_cast<double>(i) * dt1.value() < T1.value(); };
    int fine = 250;
    while (fine < 1000 && beforeEnd(fine)) ++fine;
    while (fine > 1 && !beforeEnd(fine - 1)) --fine;
    if (fine >= 1000) return std::nullopt;

    LiveBedSteps steps(law, zev, std::log(1.0 - z1v / zev), t1v,
                       static_cast<double>(fine) * dt1.value(), fine, S);
    constexpr double eps = std::numeric_limits<double>::epsilon();
    // A bound on how far the curve's depth squared, rounded at each of its n steps, and this
    // sum of it may differ, with F the largest square of the law they reach (the law's value at
    // the coarse steps, reached by repeated addition of the step, differs in its last bits too).
    auto bound = [&](int n, double F) {
        const double N = static_cast<double>(n);
        return eps * (8.0 * N * (F + N * std::fabs(S) / 20.0) + 4.0 * zev * std::sqrt(F));
    };
    const double fineEnd = steps.twentySquares(0) / 20.0;
    {
        const double E = bound(fine, steps.square(0));
        // Negative at the phase's end: the curve takes the root of a negative number in it.
        if (fineEnd < -2.0 * E) ThrowFpFault(FpFault::Invalid);
        if (!(std::min(first, fineEnd) > 2.0 * E)) return std::nullopt;
    }

    const int end = FindLiveBedEnd(steps);
    if (end == 0) return std::nullopt;
    const double last = steps.twentySquares(end) / 20.0;
    const double E = bound(fine + end, std::max(steps.square(end), steps.square(end - 1)));
    if (last < -2.0 * E) {
        // The depth falls so much at its last step that its square is negative.
        if (end > 1 && !(steps.change(end - 1) > kLiveBedSettled + 4.0 * E / fineEnd + 1e-15))
            return std::nullopt;
        ThrowFpFault(FpFault::Invalid);
    }
    // The answer is held to 1e-10 of the depth.
    if (!(E <= 1e-10 * last)) return std::nullopt;
    // The stopping tests must be clear of their threshold by more than the rounding can move
    // them: the relative change of every step before the last (none is smaller than that of the
    // step before the last, nor its depth smaller than the fine phase's last), then the last's.
    const double before = steps.twentySquares(end - 1) / 20.0;
    if (end > 1 && !(steps.change(end - 1) > kLiveBedSettled + 4.0 * E / fineEnd + 1e-15))
        return std::nullopt;
    if (end < kMaxCurvePoints &&
        !(steps.change(end) < kLiveBedSettled - 4.0 * E / std::min(before, last) - 1e-15))
        return std::nullopt;
    return Real(std::sqrt(last));
}

Real LiveBedCurveEnd(Real z1, Real ze, Real t1, Real qs, Real p) {
    if (const std::optional<Real> z = LiveBedCurveEndFromFewPoints(z1, ze, t1, qs, p)) return *z;
    NullSink none;
    return FillLiveBedCurve(none, z1, ze, t1, qs, p);
}

Real FillLiveBedCurve(PointSink& sink, Real z1, Real ze, Real t1, Real qs, Real p) {
    constexpr double gamma = kLiveBedGamma;
    const Real dt1 = 0.02 * t1, dt2 = t1, T1 = 5.0 * t1;
    // Sediment brought in over one fine step, as a volume of bed per unit width.
    auto supply = [&] { return qs * dt1 / (1.0 - p); };
    const DepthLaw law(z1, ze, t1, gamma);
    Real z = 0.0, zc = 0.0, t = 0.0;
    int points = 0;
    // Fine phase: t = i dt1, as a product.
    for (int i = 1;; ++i) {
        t = Real(static_cast<double>(i)) * dt1;
        const Real zp = z, zcp = zc;
        zc = law.at(t);
        z = Sqrt(zp * zp + (6.0 * (zc * zc - zcp * zcp) - supply()) / 20.0);
        sink.addPoint(t, z);
        ++points;
        if (!(t.value() < T1.value()) || points >= kMaxCurvePoints) break;
    }
    // Coarse phase.
    for (int steps = 0;;) {
        t += dt2;
        ++steps;
        const Real zp = z, zcp = zc;
        zc = law.at(t);
        z = Sqrt(zp * zp + (6.0 * (zc * zc - zcp * zcp) - supply()) / 20.0);
        sink.addPoint(t, z);
        if (z.value() < zp.value() || steps >= kMaxCurvePoints ||
            (Abs(z - zp) / z).value() < 1e-5) {
            break;
        }
    }
    return z;
}

}  // namespace taldor
