#pragma once

// The texts of the smaller program's view, one builder per piece: the header
// block, the planetary information, the period lists (mahadashas, bhuktis,
// pratyantars), the analysis lines, the transit entries and the ephemeris
// rows.  The view modes place these texts on the drawing surface; nothing
// here draws.

#include <array>
#include <string>
#include <vector>

#include "engine/calendar.h"

#include "tilvara/small_chart.h"
#include "tilvara/small_dashas.h"

namespace tilvara {

// The header block: the name and date line, the time line and the place;
// beside them the place's coordinates with the current period, and the
// ayanamsha.
struct HeaderBlock {
    std::array<std::string, 3> lines;   // "%s %s %s %d,%d ", the time line, the place
    std::array<std::string, 2> beside;  // "Longitude: ...  Latitude: ...  CurPer: ...", "Lahiri Ayanamsa: ..."
};
HeaderBlock SmallHeaderBlock(const SmallChart& chart, const SmallPeriod& current);

// The time line of the header and the text report:
// "Time: 12:05PM  Zone: 1:00  DST: 1".
std::string SmallTimeLine(const SmallChart& chart);

// "Longitude: 2E20  " and "Latitude: 48N51" with their hemisphere letters.
std::string SmallLongitudeText(double longitudeWest);
std::string SmallLatitudeText(double latitude);

// One row of the planetary information table: the body's list name, "R"
// when retrograde, "12:34", the sign, the nakshatra and its lord.
struct PlanetRow {
    std::string name;
    std::string retrograde;
    std::string position;
    std::string sign;
    std::string nakshatra;
    std::string lord;
};
std::array<PlanetRow, 10> SmallPlanetRows(const SmallChart& chart);

// A period with its start: the lords at the left ("Ke/Ve", "Ke/Ve/Su") and
// the start date at the right ("Jul 14,1990").
struct PeriodRow {
    std::string lords;
    std::string date;
};

// The bhuktis from the one in force at birth to the last bhukti of the
// ninth mahadasha (up to 81 rows).
std::vector<PeriodRow> SmallBhuktiRows(const SmallDashaTable& table);

// The nine mahadashas: the lord's name and "Jul-14-1990", the first the
// start of the birth mahadasha, each following one the previous start plus
// the previous mahadasha's length.
std::vector<PeriodRow> SmallMahadashaRows(const SmallChart& chart);

// A block of periods under a heading: one mahadasha with its bhuktis, or one
// bhukti with its pratyantars.
struct PeriodBlock {
    std::string heading;  // "Ketu", "Ketu/Venus"
    std::string date;     // start "Jul-14-1990"
    std::vector<PeriodRow> rows;
};

// The nine mahadashas each with its bhuktis; the birth mahadasha's list
// starts at the bhukti in force at birth.
std::vector<PeriodBlock> SmallMahadashaBlocks(const SmallDashaTable& table);

// The pratyantars of the mahadasha of `lord` (0..8, Ke..Me): one block per
// bhukti, from the bhukti in force at birth when it is the birth mahadasha.
std::vector<PeriodBlock> SmallPratyantarBlocks(const SmallDashaTable& table, int lord);

// Full name of a dasha lord 0..8 ("Ketu" .. "Mercury").
const char* DashaLordFullName(int lord);

// One planet of the Systems Approach lines: its name, the line of flags,
// placement and house MEP, and the non-empty lists of conjoining and
// aspecting functional malefics and benefics.
struct StrengthEntry {
    std::string name;                // "Sun"
    std::string line;                // "Good Placement, own sign, Conjunct house 10 MEP 60% "
    std::vector<std::string> lists;  // "Conjunct functional malefic(s): Rahu 40%, "
};
std::vector<StrengthEntry> SmallStrengthEntries(const SmallChart& chart);

// The Rahu and Ketu lines of the view when Rahu conjoins a house MEP (else
// empty): Rahu's house counts from the Ascendant's sign to Rahu's, one more
// when Rahu's degree within its sign exceeds the Ascendant's by more than 5,
// one less when it falls short by more than 5.
struct NodeLine {
    std::string name;  // "Rahu", "Ketu"
    std::string line;  // "Afflicts houses 3 7 11 MEP 40% "
};
std::vector<NodeLine> SmallNodeLines(const SmallChart& chart);

// One entry per transiting body 1..9: "Sun (speed: 0.9856 ) : " followed by
// the natal house MEP it conjoins and the natal bodies it conjoins and
// aspects with the strengths; trailing blanks removed.
std::vector<std::string> SmallTransitEntries(const SmallChart& transit, const SmallTransitAnalysis& analysis);

// Steps of the ephemeris rows.
enum class EphemerisInterval : int { kDaily = 0, kWeekly = 1, kMonthly = 2, kYearly = 3 };

// The date `steps` intervals after a start date; a monthly or yearly step
// onto a day the month lacks gives the month's last day.
vantaro::CivilDate EphemerisStep(const vantaro::CivilDate& start, EphemerisInterval interval, int steps);

// One row of the ephemeris: "Jan  1,2026: " and the positions of the Sun to
// Rahu at local midnight as "12Ar34", "R" added when retrograde.
struct EphemerisRow {
    std::string date;
    std::array<std::string, 8> positions;
};
std::vector<EphemerisRow> SmallEphemerisRows(const SmallChart& chart, const vantaro::CivilDate& start,
                                             EphemerisInterval interval, int count);

// The ephemeris heading pieces: "Ephemeris for %s   ", "Longitude: ...  ",
// "Latitude: ... 12:00 AM".
std::array<std::string, 3> SmallEphemerisHeading(const SmallChart& chart);

}  // namespace tilvara
