#pragma once

// The transit positions of every sample of a day, found with far fewer
// series evaluations than casting each sample: the Moon is evaluated at every
// sample (its nutation taken from the hour's ends unless it lies at an
// arc-minute's edge), every other body only where its arc-minute can change.  Over a
// stretch of samples, a body's longitude departs from the straight line
// between the stretch's two ends by at most a c h^2 / 8, where a bounds the
// body's acceleration and h is the stretch's length; when that band lies
// within one arc-minute the body holds the arc-minute of the stretch's first
// sample throughout, and otherwise the stretch is split where the straight
// line crosses the next arc-minute.  The positions are
// those CastTransitPositions gives, sample for sample.
//
// With the precise ephemeris each evaluation is one body from the library,
// and every body is evaluated at the same few samples of each two hours'
// stretch (its ends and thirds, where the library computes the moment's
// nutation and the Earth once for all the bodies) and at a fifth that checks
// them; the samples between take the cubic through the four, whose error over
// two hours is at most 2 / 24 x 0.0123 h^4, about 2e-4 arc-second (the fourth
// derivative of the library's Moon stays below 2 degrees a day^4, its largest
// about 0.45; the other bodies' are far smaller), unless the body lies within
// a hundredth of an arc-second of an arc-minute's edge or at 0 degrees, or the
// check differs by a thousandth of an arc-second: those samples are
// evaluated.  Should the library fail on a day, every sample of it is cast on
// its own, as the chart would be.

#include <cstdint>
#include <vector>

#include "chart/chart_record.h"
#include "engine/calendar.h"
#include "engine/chart_engine.h"
#include "engine/planets.h"

namespace vantaro {

// Bound on the apparent sidereal acceleration of the Sun, the five planets and
// the nodes, degrees per day per day.  The largest, Mercury's near its
// inferior conjunction, is about a tenth of it (0.2); the true node's 0.055.
inline constexpr double kSlowBodyAccelerationBound = 2.0;

class TransitDaySampler {
public:
    // Samples at local minutes 0, step, 2 step, ... below 1440 of a day, step
    // being 1440 / samplesPerDay (truncated), at the chart's default location.
    TransitDaySampler(const ChartRecord& chart, const ChartEngine& engine, int samplesPerDay);

    // Number of samples a day.
    int SampleCount() const { return count_; }

    // Transit positions of every sample of the date: arc-minutes, [0] the
    // natal Ascendant, as CastTransitPositions sets transitPositions.
    const std::vector<BodyArray>& Day(CivilDate date);

private:
    void Evaluate(int group, int sample);
    void MoonSample(int sample);
    void PreciseStretch(int from, int to);
    void EvaluatePrecise(int group, int sample);
    double SampleCenturies(int sample) const;
    void Refine(int group, int from, int to);
    bool Steady(int body, int from, int to) const;
    int SplitSample(int group, int from, int to) const;
    MomentBodies& Moment(int sample);

    const ChartRecord& chart_;
    ChartEngine engine_;
    bool precise_ = false;  // the engine's ephemeris is the precise one
    bool failed_ = false;   // precise: the library failed on a moment of the day
    int step_ = 1;
    int count_ = 0;      // samples a day
    int blockSize_ = 1;  // samples a stretch starts with: as many as fit in an hour
    int preciseStretch_ = 1;  // precise: samples of the cubic's stretch, as many as fit in two hours
    CivilDate date_{};
    std::vector<MomentBodies> moments_;  // per sample and the day's end, made on first need
    std::vector<char> haveMoment_;
    std::vector<char> wholeMoment_;      // precise: every body evaluated at the sample
    std::vector<double> ayanamsha_;      // degrees, per sample and the day's end
    std::vector<double> arc_[kBodyCount];  // arc-minutes before truncation, per sample
    std::vector<BodyArray> positions_;     // per sample and the day's end
    std::vector<BodyArray> day_;           // the samples handed out
};

}  // namespace vantaro
