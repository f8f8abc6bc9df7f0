/*
 * Turns a computed chart into the smaller program's exports: a plain-text report, a one-line CSV
 * record, and character-grid drawings of the Rashi and Navamsa charts. SmallTextReport builds the
 * report in order: birth header, position list, mahadasha start dates, both grids, the Systems
 * Approach block and the bhukti list. Both grids come from DrawChart, which is fed a Placement
 * (the sign of each body) and an entry formatter that gives each body's label. The helpers share
 * no state and only read the chart. The report uses "\n" line ends until WriteTextFile converts it
 * to Windows-1252 with CR LF and writes it in one atomic step.
 */
#include "tilvara/small_export.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "base/csv_field.h"
#include "base/file_access.h"
#include "base/text_encoding.h"
#include "engine/calendar.h"
#include "tilvara/small_analysis.h"
#include "tilvara/small_divisional.h"
#include "tilvara/small_names.h"

namespace tilvara {
namespace {

using vantaro::CharGrid;
using vantaro::GridCell;

// printf-style formatting into a std::string.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...) {
    // The first attempt uses a 512-byte stack buffer. vsnprintf returns the length the whole
    // output needs, so a longer result (say n = 600) is formatted again into a heap buffer of n +
    // 1 bytes. A negative n means a formatting error and gives an empty string.
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) return {};
    if (static_cast<size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<size_t>(n));
    std::vector<char> big(static_cast<size_t>(n) + 1);
    // The argument list must be started again, because the first vsnprintf consumed it and va_end
    // closed it.
    va_start(args, format);
    std::vsnprintf(big.data(), big.size(), format, args);
    va_end(args);
    return std::string(big.data(), static_cast<size_t>(n));
}

// Sign numbers of houses 0..11 in the North Indian character chart.
constexpr GridCell kNorthNumberAnchor[12] = {
    {12, 27}, {5, 13}, {7, 10}, {14, 24}, {21, 11}, {23, 13}, {16, 27}, {23, 41}, {21, 44}, {14, 30}, {7, 44}, {5, 41},
};

// The index is not checked; callers pass 0..kBodyCount-1, or 1..9 in MemberList.
const SmallBody& BodyOf(const SmallChart& chart, int n) { return chart.bodies[static_cast<size_t>(n)]; }

const char* MonthName(int month) { return (month >= 1 && month <= 12) ? kMonthNames[month - 1] : "???"; }

// Maps any lord, including a negative one, into 0..8. For example, -1 gives (-1 + 9) % 9 = 8,
// which is "Me", and 10 gives 1, which is "Ve".
const char* DashaLordName(int32_t lord) { return kDashaLordNames[((lord % 9) + 9) % 9]; }

// The civil date of a day value of the dasha table: rounded to the whole
// day number first.
vantaro::CivilDate DateOfDay(double day) { return vantaro::CalendarDate(std::floor(day + 0.5)); }

// Whole arc-minutes of a longitude in degrees.
int ArcMinutes(double longitude) { return static_cast<int>(longitude * 60.0); }

// Degrees and minutes of a signed angle with the hemisphere letter; the
// letter follows the sign of the whole value, so that a place less than a
// degree east or south keeps its letter.
std::string DegreesWithLetter(double value, char positive, char negative, const char* format) {
    // SplitHours truncates toward zero, so both parts keep the sign. For -0.5, v is -0.50833,
    // giving hours 0 and minutes -30. The absolute values then print as 0 and 30, and the letter
    // is taken from value < 0.
    const HoursMinutes dm = SplitHours(value);
    const bool neg = value < 0.0;
    return Format(format, std::abs(dm.hours), neg ? negative : positive, std::abs(dm.minutes));
}

// Sign of each body in the chart being drawn.
struct Placement {
    // Indexed by body number; each entry is a sign index 0..11.
    std::array<int32_t, 10> sign{};
    std::array<int32_t, 10> order{};  // drawing order for the North Indian houses
    int ascendantSign = 0;
};

// Each body's sign comes from its longitude. Bodies that share a house are stacked in the chart's
// sortedBodies order.
Placement RashiPlacement(const SmallChart& chart) {
    Placement p;
    for (int n = 0; n < kBodyCount; ++n) p.sign[static_cast<size_t>(n)] = SignOf(BodyOf(chart, n).longitude);
    p.order = chart.sortedBodies;
    p.ascendantSign = p.sign[kAscendant];
    return p;
}

// SmallDivisional with division 9 fills the sign of each body. The stacking order is plain body
// index 0..9.
Placement NavamsaPlacement(const SmallChart& chart) {
    Placement p;
    int32_t signs[10];
    SmallDivisional(chart.bodies, 9, signs);
    for (int n = 0; n < kBodyCount; ++n) {
        p.sign[static_cast<size_t>(n)] = signs[n];
        p.order[static_cast<size_t>(n)] = n;
    }
    p.ascendantSign = p.sign[kAscendant];
    return p;
}

// For a retrograde body, "R" takes the place of the blank, so "MAR05:07" and "MA 05:07" have the
// same width.
std::string RashiEntry(const SmallChart& chart, int n) {
    const SmallBody& b = BodyOf(chart, n);
    return Format(b.retrograde ? "%sR%02d:%02d" : "%s %02d:%02d", kBodyLabels[n], b.degree, b.minute);
}

std::string NavamsaEntry(const SmallChart& chart, int n) {
    return Format(BodyOf(chart, n).retrograde ? "%sR" : "%s", kBodyLabels[n]);
}

template <typename Entry>
CharGrid DrawChart(const SmallChart& chart, int chartStyle, const Placement& p, int northShift, int southShift,
                   Entry entry) {
    CharGrid grid;
    // North houses count from the ascendant: house k holds sign (ascendantSign + k) % 12. For
    // example, with ascendant sign 10, house 3 holds sign 1 and shows the number "2".
    if (chartStyle == kNorthIndian) {
        grid.DrawFrame(vantaro::kNorthFrame);
        for (int k = 0; k < 12; ++k) {
            const int sign = (p.ascendantSign + k) % 12;
            grid.Put(kNorthNumberAnchor[k], Format("%d", sign + 1));
            int count = 0;
            // The total number of bodies in this sign lets NorthContentCell spread each slot over
            // the whole group.
            for (int32_t s : p.sign) count += s == sign ? 1 : 0;
            int slot = 0;
            // Walking p.order makes the stacking follow that order; slot only advances for bodies
            // in this sign.
            for (int32_t n : p.order) {
                if (p.sign[static_cast<size_t>(n)] != sign) continue;
                grid.Put(vantaro::NorthContentCell(k, slot++, count, northShift), entry(chart, n));
            }
        }
    } else {
        // South cells are fixed by sign, so there is no rotation from the ascendant. used[sign]
        // hands each body of a sign the next free slot, and bodies are placed in index order.
        grid.DrawSouthBoxFrame();
        std::array<int, 12> used{};
        for (int n = 0; n < kBodyCount; ++n) {
            const int sign = p.sign[static_cast<size_t>(n)];
            grid.Put(vantaro::SouthSlotCell(sign, used[static_cast<size_t>(sign)]++, southShift), entry(chart, n));
        }
    }
    return grid;
}

std::string GridText(const CharGrid& grid) {
    std::string text;
    for (int row = 0; row < CharGrid::kRows; ++row) {
        text += grid.Line(row);
        text += '\n';
    }
    return text;
}

// One list of the Systems Approach block: the bodies of `mask` that are (or
// are not) functional malefics, each with its closeness by degree in sign.
std::string MemberList(const SmallChart& chart, int planet, int32_t mask, int32_t malefics, bool wantMalefic,
                       const char* title) {
    // Bits 1..9 of mask select bodies, so the Ascendant's bit 0 is never read. wantMalefic keeps
    // either the bodies whose bit is set in malefics or those whose bit is clear. Each kept body
    // is listed with its SignDegreeStrength against `planet`.
    std::string members;
    for (int j = 1; j <= 9; ++j) {
        if ((mask & (1 << j)) == 0) continue;
        if (((malefics & (1 << j)) != 0) != wantMalefic) continue;
        members += Format("%s %d%%, ", kBodyFullNames[j], SignDegreeStrength(BodyOf(chart, j), BodyOf(chart, planet)));
    }
    // When no body qualifies, no line is printed, not even the title.
    if (members.empty()) return {};
    return std::string("         ") + title + members + "\n";
}

std::string SystemsApproachBlock(const SmallChart& chart) {
    const SmallAnalysis& sa = chart.analysis;
    // Bit i is set when body i is a functional malefic; it decides between "Afflicts" and
    // "Conjunct" and splits the member lists.
    const int32_t F = FunctionalMaleficMask(chart);
    std::string text = "\n\nSystem's Approach Analysis\n==========================\n";
    for (int i = kSun; i <= kSaturn; ++i) {
        const int32_t flags = sa.flags[static_cast<size_t>(i)];
        // flags and the masks are indexed by body number, while ageStrength, mepHouse and
        // mepStrength start at the Sun, hence i - 1.
        const int32_t age = sa.ageStrength[static_cast<size_t>(i - 1)];
        text += Format("%-9s", (std::string(kBodyFullNames[i]) + ":").c_str());
        text += (flags & kFlagBadPlacement) ? "Bad Placement, " : "Good Placement, ";
        if (flags & kFlagCombust) text += "Combust, ";
        if (flags & kFlagDebilitated) text += "Debilated in Rashi, ";
        if (flags & kFlagDebilitatedNavamsa) text += "Debilated in Navamsa, ";
        // Infancy and old age are exclusive in the output; when both flags are set, infancy wins.
        if (flags & kFlagInfancy) text += Format("in infancy %d%%, ", age);
        else if (flags & kFlagOldAge) text += Format("in oldage %d%%, ", age);
        if (flags & kFlagOwnSign) text += "own sign, ";
        if (flags & kFlagWeakDispositor) text += "weak dispositor, ";
        if (i == kMoon && (flags & kFlagBright)) text += "Bright, ";
        const int32_t house = sa.mepHouse[static_cast<size_t>(i - 1)];
        // A house of -1 means there is no MEP entry; other houses print 1-based.
        if (house != -1) {
            text += Format((F & (1 << i)) ? "Afflicts house %d MEP %d%% " : "Conjunct house %d MEP %d%% ", house + 1,
                           sa.mepStrength[static_cast<size_t>(i - 1)]);
        }
        text += "\n";
        const int32_t conj = sa.conjunctMask[static_cast<size_t>(i)];
        const int32_t asp = sa.aspectMask[static_cast<size_t>(i)];
        text += MemberList(chart, i, conj, F, true, "Conjunct functional malefic(s): ");
        text += MemberList(chart, i, conj, F, false, "Conjunct functional benefic(s): ");
        text += MemberList(chart, i, asp, F, true, "Aspected by functional malefic(s): ");
        text += MemberList(chart, i, asp, F, false, "Aspected by functional benefic(s): ");
    }
    // Rahu and Ketu share one strength. a is Rahu's house counted from the ascendant, 0-based;
    // Rahu afflicts a, a+4 and a+8, and Ketu afflicts a+6, a+10 and a+2. For example, with Rahu in
    // sign 2 and the ascendant in sign 10, a = 4, so Rahu afflicts houses 5, 9 and 1, and Ketu
    // afflicts houses 11, 3 and 7.
    if (sa.mepHouse[kRahu - 1] != -1) {
        const int a = (SignOf(BodyOf(chart, kRahu).longitude) - SignOf(BodyOf(chart, kAscendant).longitude) + 12) % 12;
        const int32_t strength = sa.mepStrength[kRahu - 1];
        text += Format("Rahu:    Afflicts houses %d %d %d MEP %d%%\n", a + 1, (a + 4) % 12 + 1, (a + 8) % 12 + 1,
                       strength);
        text += Format("Ketu:    Afflicts houses %d %d %d MEP %d%%\n", (a + 6) % 12 + 1, (a + 10) % 12 + 1,
                       (a + 2) % 12 + 1, strength);
    }
    return text;
}

// The place up to its first comma, and from after it up to the next.
std::pair<std::string, std::string> PlacePieces(const std::string& place) {
    // "Pune, Maharashtra, India" gives "Pune" and " Maharashtra", keeping the leading blank. A
    // place without a comma gives the whole text and an empty second piece.
    const size_t first = place.find(',');
    if (first == std::string::npos) return {place, {}};
    const size_t second = place.find(',', first + 1);
    return {place.substr(0, first),
            place.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1)};
}

}  // namespace

HoursMinutes SplitHours(double value) {
    // Adding half a minute (1/120 hour) away from zero makes truncation round to the nearest
    // minute. For example, 5.9999 becomes 6.00833, which is 6:00.
    const double v = value < 0.0 ? value - 1.0 / 120.0 : value + 1.0 / 120.0;
    HoursMinutes out;
    out.hours = static_cast<int>(v);
    out.minutes = static_cast<int>((v - out.hours) * 60.0);
    return out;
}

double LocalHours(const SmallChart& chart) { return chart.universalHours - chart.zone + chart.daylightSaving; }

CharGrid SmallRashiGrid(const SmallChart& chart, int chartStyle) {
    return DrawChart(chart, chartStyle, RashiPlacement(chart), 0, 0, RashiEntry);
}

CharGrid SmallNavamsaGrid(const SmallChart& chart, int chartStyle) {
    return DrawChart(chart, chartStyle, NavamsaPlacement(chart), 3, 2, NavamsaEntry);
}

std::string SmallTextReport(const SmallChart& chart, int chartStyle, const SmallPeriod& current) {
    const vantaro::CivilDate date = vantaro::CalendarDate(chart.dayNumber);
    std::string text = Format("%s %s\n%s %d,%d\n", chart.firstName.c_str(), chart.lastName.c_str(),
                              MonthName(date.month), date.day, date.year);

    const HoursMinutes local = SplitHours(LocalHours(chart));
    const HoursMinutes zone = SplitHours(chart.zone);
    // 12-hour clock: hour 0 shows as 12 AM, 12 as 12 PM, and 13 as 1 PM. The zone is printed
    // without its sign.
    if (local.hours < 12) {
        text += Format("Time: %d:%02dAM  Zone: %d:%02d  DST: %d\n", local.hours == 0 ? 12 : local.hours, local.minutes,
                       std::abs(zone.hours), std::abs(zone.minutes), chart.daylightSaving);
    } else {
        text += Format("Time: %d:%02dPM  Zone: %d:%02d  DST: %d\n", local.hours == 12 ? 12 : local.hours - 12,
                       local.minutes, std::abs(zone.hours), std::abs(zone.minutes), chart.daylightSaving);
    }
    text += chart.place + "\n";
    text += DegreesWithLetter(chart.longitude, 'W', 'E', "Longitude: %d%c%02d  ");
    text += DegreesWithLetter(chart.latitude, 'N', 'S', "Latitude: %d%c%02d\n");

    const HoursMinutes ayan = SplitHours(chart.ayanamsha);
    text += Format("Lahiri Ayanamsa: %2d:%02d  365.25 Day Year\n", std::abs(ayan.hours), std::abs(ayan.minutes));
    text += Format("Current Period: %s/%s/%s\n\n", DashaLordName(current.mahaLord), DashaLordName(current.bhuktiLord),
                   DashaLordName(current.pratyantarLord));

    for (int n = 0; n < kBodyCount; ++n) {
        const SmallBody& b = BodyOf(chart, n);
        // Each nakshatra spans 800 arc-minutes, and % 27 keeps the index in range. For example,
        // 100.5° is 6030', giving 7, which is "Pushya"; its lord is kNakshatraLordBody[7 % 9] = 7,
        // which is "Sa".
        const int nakshatra = (ArcMinutes(b.longitude) / 800) % 27;
        text += kBodyListNames[n];
        text += b.retrograde ? "R " : "  ";
        text += Format("%02d:%02d %s ", b.degree, b.minute, kSignAbbreviations[SignOf(b.longitude)]);
        text += Format("%-10s %s\n", kNakshatraNames[nakshatra], kBodyListNames[kNakshatraLordBody[nakshatra % 9]]);
    }

    const SmallDashaTable& dashas = chart.dashas;
    text += "\nVimshottari Dashas\n==================\n";
    for (int k = 0; k < 9; ++k) {
        const SmallMahadasha& row = dashas.rows[static_cast<size_t>(k)];
        // The first row shows the birth date; each other row shows the day its first bhukti
        // starts.
        const vantaro::CivilDate d = k == 0 ? date : DateOfDay(row.bhuktiStart[0]);
        text += Format("%s %s-%02d-%d\n", DashaLordName(row.lord), MonthName(d.month), d.day, d.year);
    }

    text += "\nRashi Chart\n";
    text += GridText(SmallRashiGrid(chart, chartStyle));
    text += "\nNavamsa Chart\n";
    text += GridText(SmallNavamsaGrid(chart, chartStyle));
    text += SystemsApproachBlock(chart);

    text += "\nVimshottari Dasha/Buktis\n========================\n";
    // The 81 bhuktis are numbered g, nine per mahadasha: row g / 9, bhukti g % 9. The bhukti lord
    // is (row.lord + g % 9) % 9, so each mahadasha opens with its own lord. For example, g = 20 is
    // row 2, bhukti 2. The list begins at the bhukti in force at birth.
    for (int g = SmallBirthBhukti(dashas); g < 81; ++g) {
        const SmallMahadasha& row = dashas.rows[static_cast<size_t>(g / 9)];
        const vantaro::CivilDate d = DateOfDay(row.bhuktiStart[static_cast<size_t>(g % 9)]);
        text += Format("%s/%s %s %d,%d\n", DashaLordName(row.lord), DashaLordName((row.lord + g % 9) % 9),
                       MonthName(d.month), d.day, d.year);
    }
    return text;
}

std::string SmallCsvLine(const SmallChart& chart) {
    const vantaro::CivilDate date = vantaro::CalendarDate(chart.dayNumber);
    const HoursMinutes local = SplitHours(LocalHours(chart));
    const HoursMinutes zone = SplitHours(chart.zone);
    const auto [town, country] = PlacePieces(chart.place);
    // Names and place pieces holding a comma, quote or line break are quoted
    // as spreadsheets read them.
    std::string line = vantaro::CsvField(chart.firstName) + "," + vantaro::CsvField(chart.lastName) +
                       Format(",%02d/%02d/%d,", date.month, date.day, date.year);
    line += Format("%02d:%02d,%02d:%02d,%d,", local.hours, local.minutes, std::abs(zone.hours), std::abs(zone.minutes),
                   chart.daylightSaving);
    // Longitude and every body longitude get 0.005 added before two-decimal printing; latitude is
    // printed as it is. The record ends with a comma after the last body.
    line += Format("%3.02f,%2.02f,", chart.longitude + 0.005, chart.latitude) + vantaro::CsvField(town) + "," +
            vantaro::CsvField(country) + ",";
    for (const SmallBody& b : chart.bodies) line += Format("%3.02f,", b.longitude + 0.005);
    return line;
}

bool WriteTextFile(const std::string& path, std::string_view text, std::string& error) {
    // The text is converted to the code page before each "\n" gets its "\r". The reserve leaves
    // one-sixteenth extra for those inserted bytes.
    const std::string narrow = vantaro::Utf8ToCp1252(text);
    std::string crlf;
    crlf.reserve(narrow.size() + narrow.size() / 16);
    for (char c : narrow) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    // Made whole in memory, then written through the one atomic writer: a
    // failed write leaves the file that was there as it was.
    const vantaro::WriteOutcome outcome = vantaro::WriteFileAtomically(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(crlf.data()), crlf.size()));
    // Open and refusal errors read "Cannot create"; any other error reads "Cannot write". `error`
    // is only set when the write fails.
    if (outcome.error == vantaro::FileError::kCannotOpen || outcome.error == vantaro::FileError::kRefused) {
        error = "Cannot create \"" + path + "\": " + outcome.detail;
        return false;
    }
    if (outcome.error != vantaro::FileError::kNone) {
        error = "Cannot write \"" + path + "\": " + outcome.detail;
        return false;
    }
    return true;
}

}  // namespace tilvara
