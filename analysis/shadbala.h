#pragma once

// Planetary strength (Shadbala) of the seven planets Sun..Saturn and the
// strength of the twelve houses (Bhava bala), after Brihat Parashara Hora
// Shastra as B.V. Raman works it in "Graha and Bhava Balas".  Every value is
// in virupas (sixtieths of a rupa) unless its name says rupas.
//
// The computation is split in two: the moments the time strengths need
// (sunrise, sunset, the Sun's hour angle, the weekday lords of the year and
// the month) are found with the chart's own engine by StrengthMomentsOf; the
// strengths themselves are plain arithmetic on the chart and those moments.

#include <array>

#include "chart/chart_record.h"

namespace vantaro {

inline constexpr int kStrengthPlanets = 7;  // Sun..Saturn, bodies 1..7

// What the time strengths need beyond the chart record.
struct StrengthMoments {
    double sunHourAngleDeg = 0.0;         // the Sun's hour angle at birth, degrees -180..180, 0 at apparent noon
    bool dayBirth = true;                 // born between sunrise and sunset
    double partOfDayOrNight = 0.0;        // how far through that day or night, 0..1
    int hoursSinceSunrise = 0;            // whole hours elapsed since the last sunrise, 0..
    int weekdayLord = 1;                  // body 1..7 ruling the weekday that began at the last sunrise
    int yearLord = 1;                     // body ruling the weekday on which the Sun last entered sidereal Aries
    int monthLord = 1;                    // body ruling the weekday on which the Sun entered its present sign
    std::array<double, 8> tropicalDeg{};  // [1..7] apparent tropical longitudes of Sun..Saturn, degrees
    double obliquityDeg = 23.44;          // obliquity of the ecliptic, degrees
    double centuries = 0.0;               // Julian centuries from J2000.0 of the birth (mean motions)
};

// The strength of one planet.  Sthana, dig, kala, cheshta, naisargika and
// drik add up to the total.
struct PlanetStrength {
    int body = 1;  // 1..7
    // Sthana bala and its five parts.
    double uchcha = 0, saptavargaja = 0, ojayugma = 0, kendradi = 0, drekkana = 0, sthana = 0;
    double dig = 0;
    // Kala bala and its nine parts.
    double nathonnatha = 0, paksha = 0, tribhaga = 0, abda = 0, masa = 0, vara = 0, hora = 0, ayana = 0, yuddha = 0,
           kala = 0;
    double cheshta = 0, naisargika = 0, drik = 0;
    double total = 0;     // virupas
    double rupas = 0;     // total / 60
    double required = 0;  // the minimum a planet needs to be called strong, rupas
    double ratio = 0;     // rupas / required
    double ishta = 0;     // auspicious potential, 0..60
    double kashta = 0;    // inauspicious potential, 0..60
};

// The strength of one house.
struct HouseStrength {
    double lordStrength = 0;  // Bhavadhipati bala: the total Shadbala of the house lord
    double dig = 0;           // Bhava dig bala, 0..60
    double drishti = 0;       // Bhava drishti bala: aspects on the house middle, may be negative
    double total = 0;         // virupas
};

struct StrengthTable {
    std::array<PlanetStrength, kStrengthPlanets> planets{};  // [0] Sun .. [6] Saturn
    std::array<HouseStrength, 12> houses{};                  // [0] first house .. [11] twelfth
};

// The traditional natural strengths of Sun..Saturn, as the books print them.
inline constexpr std::array<double, kStrengthPlanets> kNaisargikaBala = {60.0, 51.43, 17.14, 25.70, 34.28, 42.85, 8.57};
// The minimum total, rupas, of Sun..Saturn.
inline constexpr std::array<double, kStrengthPlanets> kRequiredRupas = {5.0, 6.0, 5.0, 7.0, 6.5, 5.5, 5.0};

// Aspect value (drishti) of a planet on a point `angleDeg` degrees ahead of it
// (0..360), virupas 0..60, with the special aspects of Mars (4th, 8th), Jupiter
// (5th, 9th) and Saturn (3rd, 10th) added, never more than a full 60.
// `body` 1..7.
double DrishtiValue(int body, double angleDeg);

// Finds the moments of the chart with the chart's own engine (ayanamsha,
// node and ephemeris of its settings): the sunrise before the birth, the
// following sunset and sunrise, the Sun's entries into Aries and into its
// present sign.  Where the Sun does not rise or set (polar days and nights),
// the day is taken as 6h to 18h local mean time.
StrengthMoments StrengthMomentsOf(const ChartRecord& chart);

// Shadbala and Bhava bala of a computed chart and its moments.
StrengthTable ComputeStrengths(const ChartRecord& chart, const StrengthMoments& moments);

// Both steps.
StrengthTable ComputeStrengths(const ChartRecord& chart);

}  // namespace vantaro
