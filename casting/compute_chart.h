#pragma once

#include "chart/chart_record.h"

namespace vantaro {

// Fills every computed field of the chart record from its birth data, its
// settings and its default location, in a fixed order of steps; the current
// transit chart is cast for `now` (the computer's local clock) at the
// default location.  Reads nothing but the record and `now`, and keeps no
// state between calls.  False when the precise ephemeris could not compute
// the birth moment or the present one (its data files do not cover it): the
// record's positions are then zeros, never to be shown or saved.
bool ComputeChart(ChartRecord& chart, const PresentMoment& now);

// The individual steps, for callers that recast part of a chart.

// Internet time (0..999 beats, counted from midnight of UT+1) of a moment
// given as seconds of UT from 0h UT.
int32_t InternetBeats(int32_t utSeconds);

// Body indices 0..9 ordered by increasing longitude (arc-minutes); an insertion
// sort, so equal longitudes keep their index order.
BodyArray SortBodies(const BodyArray& positionsArcMin);

// Bodies 0..9 per whole-sign house counted from the sign of positions[0].
SignArray HouseOccupancy(const BodyArray& positionsArcMin);

}  // namespace vantaro
