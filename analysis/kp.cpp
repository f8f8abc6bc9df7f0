/*
 * Builds KP charts: Placidus cusps and body longitudes in thirds of arc, each point's sign and
 * star lords, each body's house and four significator lists per house. SkyOf gathers sidereal
 * time, obliquity, ayanamsha and latitude from the chart engine. ComputeKp turns these into
 * sidereal cusps, re-solving the sidereal time for a horary number, and FillKpChart derives
 * everything else from the thirds alone. ComputeRulingPlanets reuses SkyOf for the ascendant and
 * Moon lords and adds the sunrise-based day lord.
 */
#include "analysis/kp.h"

#include <cmath>
#include <numbers>

#include "chart/engine_for.h"
#include "chart/panchanga.h"
#include "chart/placidus.h"
#include "engine/calendar.h"
#include "engine/chart_engine.h"
#include "engine/nutation.h"

namespace vantaro {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;
constexpr auto kCircle = static_cast<double>(kKpThirdsPerCircle);

// fmod keeps the sign of x, so a negative gets one circle added. A tiny negative can then round up
// to exactly kCircle, which the last test maps to 0 so the result stays below one circle.
double NormaliseThirds(double x) {
    double y = std::fmod(x, kCircle);
    if (y < 0.0) y += kCircle;
    return y >= kCircle ? 0.0 : y;
}

// The arc from a to b in the order of the signs, thirds 0..circle.
double Forward(double a, double b) { return NormaliseThirds(b - a); }

// What the cusps of a moment are built from.
struct Sky {
    int32_t positions[10] = {};  // sidereal, arc-seconds, as the chart has them
    double theta = 0.0;          // local apparent sidereal time, degrees
    double epsilon = 0.0;        // true obliquity, degrees
    double ayanamsha = 0.0;      // degrees, positive
    double phi = 0.0;            // latitude, degrees
};

// zoneOffset is in minutes and is added to the clock time to reach UT seconds. A sum above one day
// or below zero still works, because it only shifts the fractional day number. Latitude arrives in
// arc-minutes. The function returns false only when the engine reports that the precise ephemeris
// failed.
bool SkyOf(const BirthData& moment, const ChartSettings& settings, Sky& sky) {
    const int32_t utSeconds = moment.zoneOffset * 60 + moment.timeOfDay;
    const double dayNumber = DayNumber(moment.month, moment.day, moment.year) + utSeconds * kDaysPerSecond;
    const double T = CenturiesOf(dayNumber);
    ChartEngine engine = EngineFor(settings);
    engine.ComputePositions(T, utSeconds, moment.longitude, moment.latitude, sky.positions, nullptr);
    if (engine.preciseFailed) return false;
    sky.theta = engine.ramc / kRad;
    sky.epsilon = engine.obliquity / kRad;
    if (settings.ephemeris != kPreciseEphemeris) {
        // The classic engine works with the mean equinox's sidereal time and
        // the mean obliquity: add the nutation for the apparent ones.
        sky.epsilon += NutationObliquity(T);
        sky.theta += NutationLongitude(T) * std::cos(sky.epsilon * kRad);
    }
    sky.ayanamsha = engine.AyanamshaAt(T);
    sky.phi = moment.latitude / 60.0;
    return true;
}

// Subtracts the ayanamsha in degrees before scaling to thirds, then wraps the result into one
// circle.
double SiderealThirds(double tropicalDeg, double ayanamshaDeg) {
    return NormaliseThirds((tropicalDeg - ayanamshaDeg) * static_cast<double>(kKpThirdsPerDegree));
}

void AddUnique(std::vector<int>& list, int body) {
    for (int b : list) {
        if (b == body) return;
    }
    list.push_back(body);
}

}  // namespace

// Needs only cusps[].thirds and bodies[1..].thirds set. Body 0 copies the first cusp and goes in
// house 1. A body's house is the first h with the body in the forward arc from cusp h up to, but
// not including, cusp h+1; with no match it stays in house 1. Per house, b lists the occupants, a
// the bodies in an occupant's star, c the bodies in the star of the cusp's sign lord, and d that
// sign lord.
void FillKpChart(KpChart& chart) {
    for (KpPoint& cusp : chart.cusps) cusp.lords = KpLordsAt(cusp.thirds);
    chart.bodies[0] = chart.cusps[0];
    chart.house[0] = 1;
    for (int b = 1; b < kBodyCount; ++b) {
        KpPoint& body = chart.bodies[static_cast<size_t>(b)];
        body.lords = KpLordsAt(body.thirds);
        chart.house[static_cast<size_t>(b)] = 1;
        for (int h = 0; h < 12; ++h) {
            const double from = chart.cusps[static_cast<size_t>(h)].thirds;
            const double to = chart.cusps[static_cast<size_t>((h + 1) % 12)].thirds;
            if (Forward(from, body.thirds) < Forward(from, to)) {
                chart.house[static_cast<size_t>(b)] = h + 1;
                break;
            }
        }
    }
    for (int h = 0; h < 12; ++h) {
        KpSignificators s;
        const int lord = chart.cusps[static_cast<size_t>(h)].lords.signLord;
        for (int b = 1; b < kBodyCount; ++b) {
            if (chart.house[static_cast<size_t>(b)] == h + 1) s.b.push_back(b);
        }
        for (int b = 1; b < kBodyCount; ++b) {
            const int star = chart.bodies[static_cast<size_t>(b)].lords.starLord;
            for (int occupant : s.b) {
                if (star == occupant) AddUnique(s.a, b);
            }
            if (star == lord) s.c.push_back(b);
        }
        s.d.push_back(lord);
        chart.significators[static_cast<size_t>(h)] = s;
    }
}

// Both failure checks come before out is reset, so a failed call leaves out as it was. For horary
// 1..kKpDivisionCount, the division start is turned back into tropical degrees by adding the
// ayanamsha. The sidereal time is then solved so that this point rises, and the cusps are built
// from that time.
KpStatus ComputeKp(const BirthData& moment, const ChartSettings& settings, int horary, KpChart& out) {
    Sky sky;
    if (!SkyOf(moment, settings, sky)) return KpStatus::kEphemerisFailed;
    if (!PlacidusDefined(sky.phi, sky.epsilon)) return KpStatus::kPolar;

    out = KpChart{};
    out.horary = horary;
    double theta = sky.theta;
    int64_t horaryStart = 0;
    if (horary >= 1 && horary <= kKpDivisionCount) {
        horaryStart = KpDivisions()[static_cast<size_t>(horary - 1)].start;
        const double ascendant = static_cast<double>(horaryStart) / static_cast<double>(kKpThirdsPerDegree) +
                                 sky.ayanamsha;
        if (!RamcOfRisingPoint(ascendant, sky.epsilon, sky.phi, theta)) return KpStatus::kPolar;
    }
    std::array<double, 12> tropical{};
    if (!PlacidusCusps(theta, sky.epsilon, sky.phi, tropical)) return KpStatus::kPolar;
    for (size_t h = 0; h < 12; ++h) out.cusps[h].thirds = SiderealThirds(tropical[h], sky.ayanamsha);
    if (out.horary != 0) {
        // The number fixes the Ascendant exactly; the Descendant opposite.
        out.cusps[0].thirds = static_cast<double>(horaryStart);
        out.cusps[6].thirds = static_cast<double>((horaryStart + kKpThirdsPerCircle / 2) % kKpThirdsPerCircle);
    }
    for (int b = 1; b < kBodyCount; ++b) {
        // Arc-seconds are widened to 64 bits before scaling to thirds.
        out.bodies[static_cast<size_t>(b)].thirds = static_cast<double>(int64_t{sky.positions[b]} *
                                                                        kKpThirdsPerArcSecond);
    }
    FillKpChart(out);
    return KpStatus::kDone;
}

// The day runs from sunrise, so a time before sunrise belongs to the previous weekday: (weekday +
// 6) % 7 turns Sunday 0 into Saturday 6. A negative sunrise value keeps the civil weekday. Sunrise
// minutes are scaled to seconds to compare with timeOfDay.
int KpHinduWeekday(const BirthData& moment) {
    const CivilDate date{moment.month, moment.day, moment.year};
    const int weekday = Weekday(date);
    const auto day = static_cast<int32_t>(DayNumber(moment.month, moment.day, moment.year) + 0.5);
    const int32_t sunrise = SunriseMinutes(day, moment.longitude, moment.latitude, moment.zoneOffset);
    if (sunrise < 0) return weekday;
    return moment.timeOfDay < sunrise * 60 ? (weekday + 6) % 7 : weekday;
}

bool ComputeRulingPlanets(const BirthData& moment, const ChartSettings& settings, KpRulingPlanets& out) {
    Sky sky;
    if (!SkyOf(moment, settings, sky)) return false;
    // Wraps the sidereal time into 0..360 degrees first, negatives included.
    const double ascendant = Ascendant(std::fmod(std::fmod(sky.theta, 360.0) + 360.0, 360.0), sky.epsilon, sky.phi);
    const KpLords asc = KpLordsAt(SiderealThirds(ascendant, sky.ayanamsha));
    const KpLords moon = KpLordsAt(static_cast<double>(int64_t{sky.positions[kMoon]} * kKpThirdsPerArcSecond));
    // Sunday's lord is the Sun (body 1), Saturday's Saturn (body 7).
    out.dayLord = KpHinduWeekday(moment) + 1;
    out.ascSignLord = asc.signLord;
    out.ascStarLord = asc.starLord;
    out.moonSignLord = moon.signLord;
    out.moonStarLord = moon.starLord;
    return true;
}

// The chart's clock is UT minus zoneOffset minutes, the inverse of SkyOf: with zoneOffset 60, UT
// 43200 s reads 39600 s, and SkyOf adds the 3600 back. Everything else, place and zones included,
// is copied from the chart.
BirthData KpPresentAtChart(const ChartRecord& chart, const PresentMoment& now) {
    // Seconds from 1970-01-01 00:00 on the default location's clock, then
    // on UT, then on the chart's clock.
    constexpr double kUnixEpochDayNumber = 2440587.5;
    const auto days = static_cast<int64_t>(DayNumber(now.month, now.day, now.year) - kUnixEpochDayNumber);
    const int64_t local = days * 86400 + now.hour * 3600 + now.minute * 60 + now.second;
    const int64_t ut = local + int64_t{chart.defaultZoneOffset} * 60;
    const ClockReading clock = ClockReadingOf(ut - int64_t{chart.zoneOffset} * 60);
    BirthData moment = chart;
    moment.year = clock.year;
    moment.month = clock.month;
    moment.day = clock.day;
    moment.hour = clock.hour;
    moment.minute = clock.minute;
    moment.second = clock.second;
    moment.timeOfDay = clock.hour * 3600 + clock.minute * 60 + clock.second;
    return moment;
}

}  // namespace vantaro
