#include "casting/transit_samples.h"

#include <algorithm>
#include <cmath>

#include "casting/transit_chart.h"

namespace vantaro {
namespace {

constexpr int kMinutesPerDay = 1440;
constexpr int kMinutesPerHour = 60;
// The stretch of the Moon's cubic (with the precise ephemeris, every body's): two hours.
constexpr int kCubicStretchMinutes = 120;

// Lead body of each group evaluated together away from the Moon; the nodes
// come as a pair.
constexpr int kGroups[] = {kSun, kMars, kMercury, kJupiter, kVenus, kSaturn, kRahu};

// With the precise ephemeris, every body evaluated at a moment: the Moon too.
constexpr int kPreciseGroups[] = {kSun, kMoon, kMars, kMercury, kJupiter, kVenus, kSaturn, kRahu};

// A chart position before its truncation to the arc-minute, arc-minutes
// 0..21600: the continuous value whose floor is RoundedPositionArcSeconds / 60.
double ArcMinutes(double ayanamshaDeg, double tropicalDeg) {
    const double y = std::fmod(ayanamshaDeg + tropicalDeg + 1.0 / 7200.0, 360.0);
    return y < 0.0 ? (y + 360.0) * 60.0 : y * 60.0;
}

}  // namespace

TransitDaySampler::TransitDaySampler(const ChartRecord& chart, const ChartEngine& engine, int samplesPerDay)
    : chart_(chart), engine_(engine), precise_(engine.ephemeris == kPreciseEphemeris) {
    step_ = kMinutesPerDay / std::clamp(samplesPerDay, 1, kMinutesPerDay);
    count_ = (kMinutesPerDay + step_ - 1) / step_;
    blockSize_ = std::max(1, kMinutesPerHour / step_);
    cubicStretch_ = std::max(1, kCubicStretchMinutes / step_);
    const size_t slots = static_cast<size_t>(count_) + 1;
    moments_.resize(slots);
    haveMoment_.resize(slots);
    wholeMoment_.resize(slots);
    ayanamsha_.resize(slots);
    for (std::vector<double>& arc : arc_) arc.resize(slots);
    positions_.resize(slots);
}

double TransitDaySampler::SampleCenturies(int sample) const {
    return TransitCenturies(chart_, date_.month, date_.day, date_.year, sample * step_ * 60);
}

MomentBodies& TransitDaySampler::Moment(int sample) {
    const size_t j = static_cast<size_t>(sample);
    if (haveMoment_[j] == 0) {
        const double T = SampleCenturies(sample);
        moments_[j] = MomentBodies(engine_, T);
        ayanamsha_[j] = AyanamshaDegrees(T, engine_.kind, engine_.customAyanamsha);
        haveMoment_[j] = 1;
    }
    return moments_[j];
}

void TransitDaySampler::EvaluatePrecise(int group, int sample) {
    const size_t j = static_cast<size_t>(sample);
    const double T = SampleCenturies(sample);
    if (haveMoment_[j] == 0) {
        double ayanamsha = 0.0;
        if (!engine_.PreciseAyanamsha(T, ayanamsha)) failed_ = true;
        ayanamsha_[j] = -ayanamsha;
        haveMoment_[j] = 1;
    }
    const double A = ayanamsha_[j];
    auto set = [&](int body, double tropical) {
        positions_[j][static_cast<size_t>(body)] = RoundedPositionArcSeconds(A, tropical) / 60;
        arc_[body][j] = ArcMinutes(A, tropical);
    };
    double tropical = 0.0;
    if (!engine_.PreciseBody(T, group, tropical)) failed_ = true;
    set(group, tropical);
    // Ketu as the chart puts it, opposite Rahu.
    if (group == kRahu) set(kKetu, std::fmod(tropical + 180.0, 360.0));
}

void TransitDaySampler::Evaluate(int group, int sample) {
    if (precise_) {
        EvaluatePrecise(group, sample);
        return;
    }
    MomentBodies& moment = Moment(sample);
    const size_t j = static_cast<size_t>(sample);
    const double A = ayanamsha_[j];
    auto set = [&](int body, double tropical) {
        positions_[j][static_cast<size_t>(body)] = RoundedPositionArcSeconds(A, tropical) / 60;
        arc_[body][j] = ArcMinutes(A, tropical);
    };
    const double tropical = moment.Body(group);
    set(group, tropical);
    if (group == kRahu) set(kKetu, NormaliseDegrees(tropical + 180.0));
}

bool TransitDaySampler::Steady(int body, int from, int to) const {
    const size_t a = static_cast<size_t>(from);
    const size_t b = static_cast<size_t>(to);
    const int32_t value = positions_[a][static_cast<size_t>(body)];
    if (positions_[b][static_cast<size_t>(body)] != value) return false;
    const double days = static_cast<double>((to - from) * step_) / kMinutesPerDay;
    // Arc-minutes; the last term covers the rounding of the evaluation.
    const double margin = kSlowBodyAccelerationBound * 60.0 * days * days / 8.0 + 1e-6;
    const double low = std::min(arc_[body][a], arc_[body][b]) - margin;
    const double high = std::max(arc_[body][a], arc_[body][b]) + margin;
    return std::floor(low) == value && std::floor(high) == value;
}

void TransitDaySampler::MoonSample(int sample) {
    MomentBodies& moment = Moment(sample);
    if (!moment.HasNutation() && blockSize_ > 1) {
        // The nutation changes by well under a thousandth of an arc-second
        // from the straight line within an hour: taken from the stretch's
        // ends, it settles the Moon's arc-minute unless the Moon lies within
        // a hundredth of an arc-second of a boundary.
        const int from = sample / blockSize_ * blockSize_;
        const int to = std::min(from + blockSize_, count_);
        const double start = Moment(from).Nutation();
        const double end = Moment(to).Nutation();
        const double dpsi = start + (end - start) * (sample - from) / (to - from);
        const double arc = ArcMinutes(ayanamsha_[static_cast<size_t>(sample)], moment.MoonWith(dpsi));
        constexpr double kMargin = 0.01 / 60.0;  // arc-minutes
        if (arc > kMargin && arc < kCircleArcMinutes - kMargin && std::fabs(arc - std::round(arc)) > kMargin) {
            positions_[static_cast<size_t>(sample)][kMoon] = static_cast<int32_t>(std::floor(arc));
            return;
        }
    }
    Evaluate(kMoon, sample);
}

void TransitDaySampler::CubicStretch(int from, int to) {
    // Precise: every body at a moment together, so that the library computes
    // the moment's nutation and the Earth once for all of them.  Classic: the
    // Moon alone (the other bodies are refined stretch by stretch).
    auto evaluateMoment = [&](int j) {
        if (wholeMoment_[static_cast<size_t>(j)] != 0) return;
        if (precise_) {
            for (const int group : kPreciseGroups) Evaluate(group, j);
        } else {
            Evaluate(kMoon, j);
        }
        wholeMoment_[static_cast<size_t>(j)] = 1;
    };
    const int length = to - from;
    if (length < 4) {
        for (int j = from; j < to; ++j) {
            if (precise_) evaluateMoment(j);
            else MoonSample(j);
        }
        return;
    }
    // The cubic's samples: the ends and the thirds; the check nearest the middle.
    const int nodes[4] = {from, from + static_cast<int>(std::lround(length / 3.0)),
                          from + static_cast<int>(std::lround(2.0 * length / 3.0)), to};
    int check = from + length / 2;
    while (check == nodes[1] || check == nodes[2]) --check;
    for (const int n : nodes) evaluateMoment(n);
    evaluateMoment(check);

    constexpr double kCheck = 1e-3 / 60.0;   // arc-minutes: a thousandth of an arc-second
    constexpr double kMargin = 0.01 / 60.0;  // arc-minutes: a hundredth of an arc-second
    // Across 0 degrees the values wrap (and the chart's rounding reads them
    // differently on either side): a stretch whose ends lie apart by more than
    // any body moves in the stretch, or with a sample within an arc-minute of the
    // wrap, has every sample evaluated.
    constexpr double kNearZero = 1.0;          // arc-minutes
    constexpr double kMostInAStretch = 240.0;  // arc-minutes, twice the most the Moon moves in two hours
    const int firstBody = precise_ ? kSun : kMoon;
    const int lastBody = precise_ ? kKetu : kMoon;
    for (int body = firstBody; body <= lastBody; ++body) {
        const int group = body == kKetu ? kRahu : body;
        const std::vector<double>& arc = arc_[body];
        double values[4];
        bool interpolate = true;
        for (int k = 0; k < 4; ++k) {
            values[k] = arc[static_cast<size_t>(nodes[k])];
            if (values[k] < kNearZero || values[k] > kCircleArcMinutes - kNearZero) interpolate = false;
        }
        if (std::fabs(values[3] - values[0]) > kMostInAStretch) interpolate = false;
        auto cubic = [&](int sample) {
            const double x = sample;
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                double term = values[k];
                for (int m = 0; m < 4; ++m) {
                    if (m != k) term *= (x - nodes[m]) / static_cast<double>(nodes[k] - nodes[m]);
                }
                sum += term;
            }
            return sum;
        };
        if (interpolate && std::fabs(cubic(check) - arc[static_cast<size_t>(check)]) > kCheck) interpolate = false;
        for (int j = from + 1; j < to; ++j) {
            if (j == nodes[1] || j == nodes[2] || j == check) continue;
            const double y = interpolate ? cubic(j) : 0.0;
            if (interpolate && std::fabs(y - std::round(y)) > kMargin && y > 0.0 && y < kCircleArcMinutes) {
                positions_[static_cast<size_t>(j)][static_cast<size_t>(body)] = static_cast<int32_t>(std::floor(y));
            } else {
                Evaluate(group, j);
            }
        }
    }
}

int TransitDaySampler::SplitSample(int group, int from, int to) const {
    // Where the straight line between the ends crosses the first arc-minute
    // boundary from the start: the body changes its arc-minute there, so the
    // part before it is most likely steady.  Halfway when the line does not
    // tell (no crossing, or across 0 degrees).
    const double a = arc_[group][static_cast<size_t>(from)];
    const double b = arc_[group][static_cast<size_t>(to)];
    int split = from + (to - from) / 2;
    if (std::fabs(b - a) > 1e-9 && std::fabs(b - a) < 600.0) {
        const double boundary = b > a ? std::floor(a) + 1.0 : std::floor(a);
        const double fraction = (boundary - a) / (b - a);
        if (fraction > 0.0 && fraction < 1.0) split = from + static_cast<int>(fraction * (to - from));
    }
    return std::clamp(split, from + 1, to - 1);
}

void TransitDaySampler::Refine(int group, int from, int to) {
    if (to - from < 2) return;
    if (Steady(group, from, to) && (group != kRahu || Steady(kKetu, from, to))) {
        for (int j = from + 1; j < to; ++j) {
            BodyArray& p = positions_[static_cast<size_t>(j)];
            p[static_cast<size_t>(group)] = positions_[static_cast<size_t>(from)][static_cast<size_t>(group)];
            if (group == kRahu) p[kKetu] = positions_[static_cast<size_t>(from)][kKetu];
        }
        return;
    }
    const int split = SplitSample(group, from, to);
    Evaluate(group, split);
    Refine(group, from, split);
    Refine(group, split, to);
}

const std::vector<BodyArray>& TransitDaySampler::Day(CivilDate date) {
    date_ = date;
    failed_ = false;
    std::fill(haveMoment_.begin(), haveMoment_.end(), 0);
    std::fill(wholeMoment_.begin(), wholeMoment_.end(), 0);
    // The others stretch by stretch, the day's end closing the last stretch.
    for (const int group : kGroups) {
        if (precise_) break;
        Evaluate(group, 0);
        for (int from = 0; from < count_; from += blockSize_) {
            const int to = std::min(from + blockSize_, count_);
            Evaluate(group, to);
            Refine(group, from, to);
        }
    }
    day_.resize(static_cast<size_t>(count_));
    // The Moon (and with the precise ephemeris every body) by the cubic of
    // each two hours' stretch.
    for (int from = 0; from < count_; from += cubicStretch_) CubicStretch(from, std::min(from + cubicStretch_, count_));
    if (precise_) {
        if (failed_) {
            // The library failed on some moment: each sample as the chart
            // casts it, whatever the engine makes of the failure.
            ChartRecord cast = chart_;
            for (size_t j = 0; j < day_.size(); ++j) {
                CastTransitPositions(cast, engine_, date.month, date.day, date.year,
                                     static_cast<int32_t>(j) * step_ * 60, false);
                day_[j] = cast.transitPositions;
            }
            return day_;
        }
    }
    for (size_t j = 0; j < day_.size(); ++j) {
        day_[j] = positions_[j];
        day_[j][kAscendant] = chart_.positions[kAscendant];
    }
    return day_;
}

}  // namespace vantaro
