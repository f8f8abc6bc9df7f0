/*
 * Builds the texts of the smaller program's view from a computed chart, its dasha table and a
 * transit analysis; it draws nothing. The period builders treat the nine mahadashas as 81 bhukti
 * slots: a flat index g is row g/9, bhukti g%9. SmallBirthBhukti sets where row 0's list starts,
 * so row 0 is the birth mahadasha. Dasha lords are wrapped into 0..8 before every name lookup. The
 * ephemeris rows cast a fresh chart at local midnight for each stepped date.
 */
#include "tilvara/small_view_rows.h"

#include <cmath>
#include <cstdlib>

#include "reports/text_format.h"
#include "tilvara/small_analysis.h"
#include "tilvara/small_export.h"
#include "tilvara/small_names.h"

namespace tilvara {
namespace {

using vantaro::CivilDate;
using vantaro::Format;

const char* MonthName(int month) { return (month >= 1 && month <= 12) ? kMonthNames[month - 1] : "???"; }

// Wraps any value, including negative ones, into 0..8. For example, -1 gives 8 and 10 gives 1.
// Callers can therefore pass sums such as row.lord + j without wrapping them first.
int Lord(int32_t lord) { return ((lord % 9) + 9) % 9; }

const char* LordName(int32_t lord) { return kDashaLordNames[Lord(lord)]; }

// The civil date of a day value of the dasha table, rounded to the whole
// day number first (as the text report does).
CivilDate DateOfDay(double day) { return vantaro::CalendarDate(std::floor(day + 0.5)); }

// Gives "Jul 14,1990", with no blank after the comma.
std::string DayText(double day) {
    const CivilDate d = DateOfDay(day);
    return Format("%s %d,%d", MonthName(d.month), d.day, d.year);
}

std::string DashedDate(const CivilDate& d) { return Format("%s-%02d-%d", MonthName(d.month), d.day, d.year); }

// The sign of the whole value picks the letter, and hours and minutes are printed as magnitudes. A
// value of -0.5, whose whole part is 0, still gets the negative letter.
std::string Angle(double value, char positive, char negative, const char* format) {
    const HoursMinutes dm = SplitHours(value);
    return Format(format, std::abs(dm.hours), value < 0.0 ? negative : positive, std::abs(dm.minutes));
}

// Maps a flat bhukti index 0..80 into the table. For example, 23 is row 2, bhukti 5.
double BhuktiStart(const SmallDashaTable& table, int index) {
    return table.rows[static_cast<size_t>(index / 9)].bhuktiStart[static_cast<size_t>(index % 9)];
}

// Row of the table whose mahadasha lord is `lord`.
int RowOfLord(const SmallDashaTable& table, int lord) {
    for (int k = 0; k < 9; ++k) {
        if (Lord(table.rows[static_cast<size_t>(k)].lord) == lord) return k;
    }
    // When no row has the lord, the result is row 0, the birth mahadasha.
    return 0;
}

// Removes trailing blanks only; tabs are left in place.
std::string TrimRight(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The bodies of a mask that are (or are not) functional malefics, each with
// its closeness by degree within the sign.
std::string Members(const SmallChart& chart, int planet, int32_t mask, int32_t malefics, bool wantMalefic) {
    std::string members;
    // Only bits 1..9 of the mask are read, so bit 0 never adds a member.
    for (int j = 1; j <= 9; ++j) {
        if ((mask & (1 << j)) == 0) continue;
        // Comparing the two booleans keeps the malefics when wantMalefic is true and the benefics
        // otherwise. Each member ends in ", ", so a non-empty result always ends that way.
        if (((malefics & (1 << j)) != 0) != wantMalefic) continue;
        members += Format(
            "%s %d%%, ", kBodyFullNames[j],
            SignDegreeStrength(chart.bodies[static_cast<size_t>(j)], chart.bodies[static_cast<size_t>(planet)]));
    }
    return members;
}

// Two-letter names of the bodies set in a mask, each followed by a blank.
std::string BodiesOf(int32_t mask) {
    std::string out;
    for (int i = 1; i < kBodyCount; ++i) {
        if ((mask & (1 << i)) != 0) out += std::string(kBodyListNames[i]) + " ";
    }
    return out;
}

}  // namespace

std::string SmallTimeLine(const SmallChart& chart) {
    const HoursMinutes local = SplitHours(LocalHours(chart));
    const HoursMinutes zone = SplitHours(chart.zone);
    // Hours 0..11 are AM, and hour 0 is shown as 12. The zone is printed as a magnitude, so its
    // sign does not appear.
    if (local.hours < 12) {
        return Format("Time: %d:%02dAM  Zone: %d:%02d  DST: %d", local.hours == 0 ? 12 : local.hours, local.minutes,
                      std::abs(zone.hours), std::abs(zone.minutes), chart.daylightSaving);
    }
    // Hours 12..23 are PM. 12 stays 12 and 13 becomes 1, so 13:05 reads "1:05PM".
    return Format("Time: %d:%02dPM  Zone: %d:%02d  DST: %d", local.hours == 12 ? 12 : local.hours - 12, local.minutes,
                  std::abs(zone.hours), std::abs(zone.minutes), chart.daylightSaving);
}

std::string SmallLongitudeText(double longitudeWest) { return Angle(longitudeWest, 'W', 'E', "Longitude: %d%c%02d  "); }

std::string SmallLatitudeText(double latitude) { return Angle(latitude, 'N', 'S', "Latitude: %d%c%02d"); }

HeaderBlock SmallHeaderBlock(const SmallChart& chart, const SmallPeriod& current) {
    const CivilDate date = vantaro::CalendarDate(chart.dayNumber);
    HeaderBlock h;
    h.lines[0] = Format("%s %s %s %d,%d ", chart.firstName.c_str(), chart.lastName.c_str(), MonthName(date.month),
                        date.day, date.year);
    h.lines[1] = SmallTimeLine(chart);
    h.lines[2] = chart.place;
    h.beside[0] = SmallLongitudeText(chart.longitude) + SmallLatitudeText(chart.latitude) +
                  Format("  CurPer: %s/%s/%s", LordName(current.mahaLord), LordName(current.bhuktiLord),
                         LordName(current.pratyantarLord));
    // The ayanamsha's degrees and minutes go through the same split as hours and minutes.
    const HoursMinutes ayan = SplitHours(chart.ayanamsha);
    h.beside[1] = Format("Lahiri Ayanamsa: %2d:%02d  365.25 Day Year", std::abs(ayan.hours), std::abs(ayan.minutes));
    return h;
}

std::array<PlanetRow, 10> SmallPlanetRows(const SmallChart& chart) {
    std::array<PlanetRow, 10> rows;
    for (int n = 0; n < kBodyCount; ++n) {
        const SmallBody& b = chart.bodies[static_cast<size_t>(n)];
        // Works in arc minutes, where each nakshatra spans 800 (13°20'). For example, 100° is 6000
        // minutes, and 6000/800 gives nakshatra 7. The %27 keeps a longitude at or just past 360°
        // in range.
        const int nakshatra = (static_cast<int>(b.longitude * 60.0) / 800) % 27;
        PlanetRow& r = rows[static_cast<size_t>(n)];
        r.name = kBodyListNames[n];
        r.retrograde = b.retrograde ? "R" : "";
        r.position = Format("%02d:%02d", b.degree, b.minute);
        r.sign = kSignAbbreviations[SignOf(b.longitude)];
        r.nakshatra = kNakshatraNames[nakshatra];
        // The nakshatra lords repeat every nine nakshatras, so nakshatra 7 and nakshatra 16 share
        // a lord.
        r.lord = kBodyListNames[kNakshatraLordBody[nakshatra % 9]];
    }
    return rows;
}

std::vector<PeriodRow> SmallBhuktiRows(const SmallDashaTable& table) {
    std::vector<PeriodRow> rows;
    // Walks the flat slots from the birth bhukti to 80. Each bhukti lord is the mahadasha lord
    // plus the slot's offset; LordName wraps that sum.
    for (int g = SmallBirthBhukti(table); g < 81; ++g) {
        const int32_t maha = table.rows[static_cast<size_t>(g / 9)].lord;
        rows.push_back({Format("%s/%s", LordName(maha), LordName(maha + g % 9)), DayText(BhuktiStart(table, g))});
    }
    return rows;
}

std::vector<PeriodRow> SmallMahadashaRows(const SmallChart& chart) {
    std::vector<PeriodRow> rows;
    // The first date is the first bhukti start of row 0, and each later date adds the previous
    // length. Each date is rounded to a whole day separately, while the running sum is kept
    // unrounded.
    double start = chart.dashas.rows[0].bhuktiStart[0];
    for (const SmallMahadasha& row : chart.dashas.rows) {
        rows.push_back({LordName(row.lord), DashedDate(DateOfDay(start))});
        start += row.lengthDays;
    }
    return rows;
}

const char* DashaLordFullName(int lord) { return kBodyFullNames[kNakshatraLordBody[Lord(lord)]]; }

std::vector<PeriodBlock> SmallMahadashaBlocks(const SmallDashaTable& table) {
    std::vector<PeriodBlock> blocks;
    const int birth = SmallBirthBhukti(table);
    for (int k = 0; k < 9; ++k) {
        const SmallMahadasha& row = table.rows[static_cast<size_t>(k)];
        PeriodBlock block;
        block.heading = DashaLordFullName(row.lord);
        block.date = DashedDate(DateOfDay(row.bhuktiStart[0]));
        // Only the birth mahadasha (row 0) skips the bhuktis before the one in force at birth.
        for (int j = k == 0 ? birth : 0; j < 9; ++j) {
            block.rows.push_back({Format("%s/%s", LordName(row.lord), LordName(row.lord + j)),
                                  DayText(row.bhuktiStart[static_cast<size_t>(j)])});
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::vector<PeriodBlock> SmallPratyantarBlocks(const SmallDashaTable& table, int lord) {
    std::vector<PeriodBlock> blocks;
    // The lord is reduced before the search so that values outside 0..8 still find their row.
    const int k = RowOfLord(table, Lord(lord));
    const SmallMahadasha& row = table.rows[static_cast<size_t>(k)];
    for (int j = k == 0 ? SmallBirthBhukti(table) : 0; j < 9; ++j) {
        const int32_t bhukti = Lord(row.lord + j);
        // The pratyantar starts accumulate from the bhukti's start. The first pratyantar of each
        // block (p = 0) belongs to the bhukti lord itself.
        double start = row.bhuktiStart[static_cast<size_t>(j)];
        PeriodBlock block;
        block.heading = std::string(DashaLordFullName(row.lord)) + "/" + DashaLordFullName(bhukti);
        block.date = DashedDate(DateOfDay(start));
        for (int p = 0; p < 9; ++p) {
            const int32_t pratyantar = Lord(bhukti + p);
            block.rows.push_back(
                {Format("%s/%s/%s", LordName(row.lord), LordName(bhukti), LordName(pratyantar)), DayText(start)});
            start += SmallPratyantarDays(row.lord, bhukti, pratyantar);
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::vector<StrengthEntry> SmallStrengthEntries(const SmallChart& chart) {
    const SmallAnalysis& sa = chart.analysis;
    const int32_t F = FunctionalMaleficMask(chart);
    std::vector<StrengthEntry> entries;
    // The flags and the conjunct and aspect masks are indexed by body number. The age strength,
    // house MEP and MEP strength are indexed by body number minus one.
    for (int i = kSun; i <= kSaturn; ++i) {
        const size_t n = static_cast<size_t>(i);
        const int32_t flags = sa.flags[n];
        const int32_t age = sa.ageStrength[n - 1];
        StrengthEntry e;
        e.name = kBodyFullNames[i];
        e.line = (flags & kFlagBadPlacement) ? "Bad Placement, " : "Good Placement, ";
        if (flags & kFlagCombust) e.line += "Combust, ";
        if (flags & kFlagDebilitated) e.line += "Debilated in Rashi, ";
        if (flags & kFlagDebilitatedNavamsa) e.line += "Debilated in Navamsa, ";
        // When both infancy and old age are flagged, only infancy is shown.
        if (flags & kFlagInfancy) e.line += Format("in infancy %d%%, ", age);
        else if (flags & kFlagOldAge) e.line += Format("in oldage %d%%, ", age);
        if (flags & kFlagOwnSign) e.line += "own sign, ";
        if (flags & kFlagWeakDispositor) e.line += "weak dispositor, ";
        if (i == kMoon && (flags & kFlagBright)) e.line += "Bright, ";
        const int32_t house = sa.mepHouse[n - 1];
        // -1 marks no house MEP. Houses are printed 1-based, and a functional malefic is said to
        // afflict the house rather than conjoin it.
        if (house != -1) {
            e.line += Format((F & (1 << i)) ? "Afflicts house %d MEP %d%% " : "Conjunct house %d MEP %d%% ", house + 1,
                             sa.mepStrength[n - 1]);
        }
        const struct {
            int32_t mask;
            bool malefic;
            const char* title;
        } lists[4] = {
            {sa.conjunctMask[n], true, "Conjunct functional malefic(s): "},
            {sa.conjunctMask[n], false, "Conjunct functional benefic(s): "},
            {sa.aspectMask[n], true, "Aspected by functional malefic(s): "},
            {sa.aspectMask[n], false, "Aspected by functional benefic(s): "},
        };
        // Each mask gives two lists, malefics and benefics. An empty list adds nothing to the
        // entry.
        for (const auto& list : lists) {
            const std::string members = Members(chart, i, list.mask, F, list.malefic);
            if (!members.empty()) e.lists.push_back(list.title + members);
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<NodeLine> SmallNodeLines(const SmallChart& chart) {
    const SmallAnalysis& sa = chart.analysis;
    // Without a house MEP for Rahu, no node lines are given.
    if (sa.mepHouse[kRahu - 1] == -1) return {};
    const SmallBody& rahu = chart.bodies[kRahu];
    const SmallBody& asc = chart.bodies[kAscendant];
    // The sign difference is moved by one when the degrees within the signs differ by more than 5.
    // For example, Rahu at 20° of sign 3 against the Ascendant at 10° of sign 1 gives 2, and the
    // 10° lead raises it to 3.
    int f = SignOf(rahu.longitude) - SignOf(asc.longitude);
    const double ahead = std::fmod(rahu.longitude, 30.0) - std::fmod(asc.longitude, 30.0);
    if (ahead > 5.0) ++f;
    else if (ahead < -5.0) --f;
    // Wraps a negative count into 0..11, so -1 becomes 11.
    f = ((f % 12) + 12) % 12;
    const int32_t strength = sa.mepStrength[kRahu - 1];
    const char* kForm = "Afflicts houses %d %d %d MEP %d%% ";
    // Rahu afflicts houses f, f+4 and f+8, printed 1-based, and Ketu the same three shifted by
    // six. With f = 3, Rahu gives 4 8 12 and Ketu gives 10 2 6.
    return {
        {"Rahu", Format(kForm, f + 1, (f + 4) % 12 + 1, (f + 8) % 12 + 1, strength)},
        {"Ketu", Format(kForm, (f + 6) % 12 + 1, (f + 10) % 12 + 1, (f + 2) % 12 + 1, strength)},
    };
}

std::vector<std::string> SmallTransitEntries(const SmallChart& transit, const SmallTransitAnalysis& a) {
    std::vector<std::string> entries;
    for (int n = 1; n < kBodyCount; ++n) {
        const size_t i = static_cast<size_t>(n);
        std::string e = Format("%s (speed: %.4f ) : ", kBodyFullNames[n], transit.bodies[i].motion);
        // Any negative value counts as no house here.
        if (a.mepHouse[i - 1] >= 0)
            e += Format("Conjunct house %d MEP %d%% ", a.mepHouse[i - 1] + 1, a.mepStrength[i - 1]);
        if (a.conjunctMask[i] != 0)
            e += "Conjunt Natal: " + BodiesOf(a.conjunctMask[i]) + Format("%d%% ", a.conjunctStrength[i]);
        if (a.aspectMask[i] != 0)
            e += "Aspect Natal: " + BodiesOf(a.aspectMask[i]) + Format("%d%% ", a.aspectStrength[i]);
        // Removes the blank that each added part ends with.
        entries.push_back(TrimRight(std::move(e)));
    }
    return entries;
}

CivilDate EphemerisStep(const CivilDate& start, EphemerisInterval interval, int steps) {
    switch (interval) {
        case EphemerisInterval::kDaily:
        case EphemerisInterval::kWeekly: {
            // Days are added to the noon day number, which keeps a whole day count.
            const int days = interval == EphemerisInterval::kDaily ? steps : 7 * steps;
            return vantaro::CalendarDate(NoonDayNumber(start.month, start.day, start.year) + days);
        }
        case EphemerisInterval::kMonthly:
        case EphemerisInterval::kYearly: {
            // Counts months from year 0 and then splits the count back. For example, Jan 31 2026
            // plus one month gives month index 1 of 2026, which is February, and the day is
            // clipped to its last day.
            const int months = start.year * 12 + (start.month - 1) +
                               (interval == EphemerisInterval::kMonthly ? steps : 12 * steps);
            CivilDate d;
            d.year = months / 12;
            d.month = months % 12 + 1;
            const int last = vantaro::DaysInMonth(d.month, d.year);
            d.day = start.day > last ? last : start.day;
            return d;
        }
    }
    // Reached only for a value outside the four enumerators; the start date is returned unchanged.
    return start;
}

std::vector<EphemerisRow> SmallEphemerisRows(const SmallChart& chart, const CivilDate& start,
                                             EphemerisInterval interval, int count) {
    // Bodies of the columns: the Sun to Rahu.
    constexpr int kColumns[8] = {kSun, kMoon, kMars, kMercury, kJupiter, kVenus, kSaturn, kRahu};
    std::vector<EphemerisRow> rows;
    for (int r = 0; r < count; ++r) {
        const CivilDate d = EphemerisStep(start, interval, r);
        // Local midnight at the chart's place and zone.
        SmallChart at;
        // Only the date, zone and place are taken from the chart, so daylight saving keeps the
        // record's default.
        at.dayNumber = NoonDayNumber(d.month, d.day, d.year);
        // Setting universal time equal to the zone makes the local time (universal time minus
        // zone) 0:00, local midnight.
        at.universalHours = chart.zone;
        at.zone = chart.zone;
        at.longitude = chart.longitude;
        at.latitude = chart.latitude;
        // The centuries are derived from this date and hour before the positions are computed.
        at.centuries = SmallCenturies(at.dayNumber, at.universalHours);
        SmallChartPositions(at);
        EphemerisRow row;
        row.date = Format("%s %2d,%d: ", MonthName(d.month), d.day, d.year);
        for (size_t c = 0; c < 8; ++c) {
            const SmallBody& b = at.bodies[static_cast<size_t>(kColumns[c])];
            // Gives, for example, "12Ar34", or "12Ar34R" for a retrograde body.
            row.positions[c] = Format("%02d%s%02d%s", b.degree, kSignAbbreviations[SignOf(b.longitude)], b.minute,
                                      b.retrograde ? "R" : "");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::array<std::string, 3> SmallEphemerisHeading(const SmallChart& chart) {
    // " 12:00 AM" matches the local midnight at which the rows are cast.
    return {Format("Ephemeris for %s   ", chart.place.c_str()), SmallLongitudeText(chart.longitude),
            SmallLatitudeText(chart.latitude) + " 12:00 AM"};
}

}  // namespace tilvara
