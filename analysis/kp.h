#pragma once

// Krishnamurti Paddhati: Placidus cusps made sidereal, the sign, star, sub
// and sub-sub lords of the cusps and the planets, the house each planet
// occupies, the four levels of significators of each house, the ruling
// planets of a moment and the horary chart of a number 1..249.

#include <array>
#include <vector>

#include "chart/birth_data.h"
#include "chart/chart_record.h"
#include "chart/kp_lords.h"

namespace vantaro {

// A point of the KP chart: its sidereal longitude and its lords.
struct KpPoint {
    double thirds = 0.0;  // sidereal longitude, thirds of an arc-second from 0 deg Aries, 0..3888000
    KpLords lords;
    double Degrees() const { return thirds / static_cast<double>(kKpThirdsPerDegree); }
};

// The significators of a house, each list in body order (Sun .. Saturn,
// Rahu, Ketu).  A planet is "in the star of X" when its star lord is X.
struct KpSignificators {
    std::vector<int> a;  // planets in the star of the occupants
    std::vector<int> b;  // the occupants
    std::vector<int> c;  // planets in the star of the house's lord
    std::vector<int> d;  // the house's lord: the sign lord of its cusp
};

struct KpChart {
    std::array<KpPoint, 12> cusps;   // [0] cusp 1 .. [11] cusp 12
    std::array<KpPoint, 10> bodies;  // [1..9] Sun .. Ketu by body index; [0] cusp 1
    std::array<int, 10> house{};     // [1..9] the house 1..12 each body occupies; [0] 1
    std::array<KpSignificators, 12> significators;
    int horary = 0;  // 0 for a chart of a moment, else the horary number 1..249
};

// The lords, the occupancy and the significators of a chart whose cusp and
// body longitudes (`thirds`) are set.  A body is in house n when it lies in
// [cusp n, cusp n+1).
void FillKpChart(KpChart& chart);

enum class KpStatus {
    kDone,
    kPolar,            // beyond the polar circles, where Placidus cusps are not defined
    kEphemerisFailed,  // the precise ephemeris could not compute the moment
};

// The KP chart of a moment at a place, with the ephemeris, ayanamsha and
// node of `settings`.  The bodies are the chart's sidereal longitudes (whole
// arc-seconds, as the chart computes them); the cusps are Placidus from the
// local apparent sidereal time, the true obliquity and the latitude, less
// the ayanamsha of the moment.
//   moment   the local date and clock time, the zone and the place
//   horary   0, or a number 1..249: cusp 1 is then exactly the start of that
//            division and cusp 7 exactly opposite; cusps 2..12 are Placidus
//            from the sidereal time at which that Ascendant rises at the
//            place's latitude
KpStatus ComputeKp(const BirthData& moment, const ChartSettings& settings, int horary, KpChart& out);

// The ruling planets of a moment at a place (body indices).
struct KpRulingPlanets {
    int dayLord = 0;      // lord of the weekday of the Hindu day (from sunrise at the place)
    int ascSignLord = 0;  // lords of the Ascendant of the moment
    int ascStarLord = 0;
    int moonSignLord = 0;  // lords of the Moon of the moment
    int moonStarLord = 0;
};

// The weekday 0..6 (Sunday .. Saturday) of the Hindu day containing a local
// moment: it begins at sunrise at the place (the panchanga's sunrise), so a
// moment before that day's sunrise belongs to the day before.  Where the Sun
// neither rises nor sets on that day the civil weekday holds.
int KpHinduWeekday(const BirthData& moment);

// The ruling planets of a local moment at a place.  The Ascendant is that of
// the moment (defined at every latitude).  False when the precise ephemeris
// could not compute the moment.
bool ComputeRulingPlanets(const BirthData& moment, const ChartSettings& settings, KpRulingPlanets& out);

// The present moment at a chart's place on the chart's own clock: `now` is
// a clock time of the chart's default location (its zone
// `defaultZoneOffset`), carried over to the chart's zone.
BirthData KpPresentAtChart(const ChartRecord& chart, const PresentMoment& now);

}  // namespace vantaro
