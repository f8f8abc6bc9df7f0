#include "analysis/sade_sati.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "analysis/varshaphala.h"

namespace vantaro {
namespace {

// Saturn's geocentric speed never reaches this, degrees per day (it peaks
// near 0.13 in direct motion and 0.08 in retrograde motion).
constexpr double kSaturnFastest = 0.15;
// The shortest step of the search, days: a stay in a sign shorter than this
// (a station within a twentieth of an arc-second of a sign's edge) is not
// resolved.
constexpr double kShortestStep = 0.25;
// A crossing is refined until its bracket is this narrow, days (0.09 s).
constexpr double kCrossingWidth = 1e-6;
// Saturn stays in one sign for at most about three years.
constexpr double kSearchMargin = 4.0 * 365.25;

// -1 outside the three signs, else the phase 0 rising, 1 peak, 2 setting.
int PhaseOf(double saturn, int moonSign) {
    const int sign = std::min(11, static_cast<int>(saturn / 30.0));
    const int k = ((sign - moonSign + 1) % 12 + 12) % 12;
    return k <= 2 ? k : -1;
}

}  // namespace

const char* SadeSatiPhaseName(SadeSatiPhase phase) {
    switch (phase) {
        case SadeSatiPhase::kRising: return "rising";
        case SadeSatiPhase::kPeak: return "peak";
        case SadeSatiPhase::kSetting: return "setting";
    }
    return "";
}

std::vector<SadeSatiSpan> SadeSatiSpans(const ChartEngine& engine, int natalMoonSign, double from, double to,
                                        bool& ok) {
    ok = true;
    std::vector<SadeSatiSpan> spans;
    // The edges of the three signs: the start of the 12th, 1st, 2nd and 3rd
    // signs from the Moon's.
    std::array<double, 4> edges{};
    for (int k = 0; k < 4; ++k) edges[static_cast<size_t>(k)] = 30.0 * (((natalMoonSign - 1 + k) % 12 + 12) % 12);

    auto saturn = [&](double t) -> std::optional<double> {
        std::optional<double> l = SiderealBodyAt(engine, t, kSaturn);
        if (!l) ok = false;
        return l;
    };
    double t = from - kSearchMargin;
    const double end = to + kSearchMargin;
    std::optional<double> l = saturn(t);
    if (!l) return spans;
    int phase = PhaseOf(*l, natalMoonSign);
    bool known = false;  // the current stay's ingress was seen
    double ingress = 0.0;
    while (t < end) {
        double nearest = 180.0;
        for (double edge : edges) nearest = std::min(nearest, std::fabs(std::remainder(*l - edge, 360.0)));
        const double next = t + std::max(nearest / kSaturnFastest, kShortestStep);
        const std::optional<double> ln = saturn(next);
        if (!ln) return {};
        const int nextPhase = PhaseOf(*ln, natalMoonSign);
        if (nextPhase != phase) {
            // One edge lies between: the one nearest the midpoint of the
            // two positions.  Refine by false position (the Illinois form).
            const double mid = *l + std::remainder(*ln - *l, 360.0) / 2.0;
            double edge = edges[0];
            for (double e : edges) {
                if (std::fabs(std::remainder(mid - e, 360.0)) < std::fabs(std::remainder(mid - edge, 360.0))) edge = e;
            }
            double a = t;
            double b = next;
            double fa = std::remainder(*l - edge, 360.0);
            double fb = std::remainder(*ln - edge, 360.0);
            int side = 0;
            while (b - a > kCrossingWidth) {
                double c = (a * fb - b * fa) / (fb - fa);
                if (!(c > a && c < b)) c = (a + b) / 2.0;
                const std::optional<double> lc = saturn(c);
                if (!lc) return {};
                const double fc = std::remainder(*lc - edge, 360.0);
                if ((fc < 0.0) == (fa < 0.0)) {
                    a = c;
                    fa = fc;
                    if (side == -1) fb /= 2.0;
                    side = -1;
                } else {
                    b = c;
                    fb = fc;
                    if (side == 1) fa /= 2.0;
                    side = 1;
                }
            }
            const double crossing = (a + b) / 2.0;
            if (phase >= 0 && known) spans.push_back({static_cast<SadeSatiPhase>(phase), ingress, crossing});
            ingress = crossing;
            known = true;
            phase = nextPhase;
        }
        t = next;
        l = ln;
    }
    std::erase_if(spans, [&](const SadeSatiSpan& s) { return !(s.start < to && s.end > from); });
    return spans;
}

}  // namespace vantaro
