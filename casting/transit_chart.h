#pragma once

// The transit chart of a chart record: the sidereal positions of Sun..Ketu
// at another moment, cast for the default location and read against the
// natal Ascendant, with its aspect tables, the cross tables between natal and
// transit bodies and its Systems Approach analysis.

#include <cstdint>

#include "chart/chart_record.h"
#include "engine/chart_engine.h"

namespace vantaro {

// Recasts every transit field of the record except transitMomentText for a
// local civil date (month 1..12, day 1..31) and local clock time (seconds
// from local midnight) at the default location.  Of the natal chart only
// `positions` and the settings are read.  False when the precise ephemeris
// could not compute the moment (its data files do not cover it): the
// positions are then not to be shown.
bool ComputeTransitChart(ChartRecord& chart, int month, int day, int year, int32_t localClockSeconds);

// The same cast with an engine already made from the record's settings
// (EngineFor), for callers that cast many transit charts in a row, possibly
// on several threads: it writes nothing outside the record.
bool CastTransitChart(ChartRecord& chart, const ChartEngine& engine, int month, int day, int year,
                      int32_t localClockSeconds);

// The moment of a transit cast: UT seconds from 0h UT of the typed local
// date, and Julian centuries from J2000.0, for a local date and clock time
// at the default location.
int32_t TransitUtSeconds(const ChartRecord& chart, int32_t localClockSeconds);
double TransitCenturies(const ChartRecord& chart, int month, int day, int year, int32_t localClockSeconds);

// The two halves of CastTransitChart, for a scan that skips the second when
// the positions have not changed since its previous moment: first
// transitPositions and transitSpeeds, then everything that follows from
// transitPositions (sort order, house occupancy, aspect tables, analysis).
// withMotions false leaves transitSpeeds as they were and gives the same
// positions faster (the scan's samples need positions only).
bool CastTransitPositions(ChartRecord& chart, const ChartEngine& engine, int month, int day, int year,
                          int32_t localClockSeconds, bool withMotions = true);
void CompleteTransitChart(ChartRecord& chart);

}  // namespace vantaro
