#pragma once

// The transit positions of every sample of a day, found with far fewer
// series evaluations than casting each sample.
//
// The Sun, the planets and the nodes are evaluated only where their
// arc-minute can change.  Over a stretch of samples, a body's longitude
// departs from the straight line between the stretch's two ends by at most
// a h^2 / 8, where a bounds the body's acceleration and h is the stretch's
// length; when that band lies within one arc-minute the body holds the
// arc-minute of the stretch's first sample throughout, and otherwise the
// stretch is split where the straight line crosses the next arc-minute.
//
// The Moon is evaluated at the ends and thirds of each two hours' stretch and
// at a fifth sample that checks them; the samples between take the cubic
// through the four, whose error over two hours is at most 2 / 24 x 0.0123 h^4,
// about 2e-4 arc-second (the Moon's fourth derivative stays below 2 degrees a
// day^4; the largest of the precise Moon is about 0.45, of the classic series
// less).  A sample whose cubic value lies within a hundredth of an arc-second
// of an arc-minute's edge, a stretch within an arc-minute of 0 degrees or
// across it, and a stretch whose check differs by a thousandth of an
// arc-second are evaluated sample by sample.  With fewer than four samples to
// a stretch each sample is evaluated, its nutation taken from the hour's ends
// unless the Moon lies at an arc-minute's edge.
//
// With the precise ephemeris each evaluation is one body from the library, and
// every body takes the Moon's way: all are evaluated at the same samples
// (where the library computes the moment's nutation and the Earth once for
// all of them), the other bodies' fourth derivatives being far smaller than
// the Moon's.  Should the library fail on a day, every sample of it is cast on
// its own, as the chart would be.
//
// The positions are those CastTransitPositions gives, sample for sample.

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
    void CubicStretch(int from, int to);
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
    int count_ = 0;         // samples a day
    int blockSize_ = 1;     // samples a stretch starts with: as many as fit in an hour
    int cubicStretch_ = 1;  // samples of the cubic's stretch, as many as fit in two hours
    CivilDate date_{};
    std::vector<MomentBodies> moments_;  // per sample and the day's end, made on first need
    std::vector<char> haveMoment_;
    std::vector<char> wholeMoment_;        // every body the cubic takes evaluated at the sample
    std::vector<double> ayanamsha_;        // degrees, per sample and the day's end
    std::vector<double> arc_[kBodyCount];  // arc-minutes before truncation, per sample
    std::vector<BodyArray> positions_;     // per sample and the day's end
    std::vector<BodyArray> day_;           // the samples handed out
};

}  // namespace vantaro
