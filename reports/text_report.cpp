/*
 * Writes a chart's plain-text report to a stream: the header, planet table, Panchanga and Rashi
 * chart, then the sections chosen by the options in a fixed order. Each section builds strings
 * with Format and hands them to a ReportWriter. The writer turns every "\n" into the context's
 * line end and stops writing after the first stream failure, so the sections never check errors
 * themselves. Character charts are drawn into one CharGrid that is cleared for each chart.
 * ContentOf decides which bodies or bindu totals a chart shows, and a North, South, East or West
 * drawer places them. writeTextReport reports failure when either the writer or the stream has
 * failed.
 */
#include "reports/text_report.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string_view>
#include <vector>

#include "analysis/systems_approach.h"
#include "analysis/yogas.h"
#include "chart/dasha.h"
#include "chart/dasha_systems.h"
#include "chart/dasha_window.h"
#include "chart/names.h"
#include "chart/panchanga.h"
#include "chart/zone_name.h"
#include "engine/ayanamsha.h"
#include "engine/chart_engine.h"
#include "reports/kp_text.h"
#include "reports/sa_text.h"
#include "reports/text_format.h"

namespace vantaro {
namespace {

// Characters after which the notes break at the next blank.
constexpr int kNotesLineLength = 65;

// Keeps the remainder in 0..m-1 for a negative x, so a negative longitude still maps to a sign
// 0..11.
int Mod(int x, int m) { return ((x % m) + m) % m; }
long long Abs(long long x) { return x < 0 ? -x : x; }

// Writes the report's texts, each "\n" as the line end; once a write has
// failed nothing more is written.
class ReportWriter {
public:
    // lineEnd_ only views the caller's characters, so the context's line end must outlive the
    // writer.
    ReportWriter(std::ostream& out, std::string_view lineEnd) : out_(out), lineEnd_(lineEnd) {}

    // Each '\n' ends the piece before it and is replaced by lineEnd_; a text without a trailing
    // '\n' leaves its last line open for the next Write. For example, "a\nb" with "\r\n" writes
    // "a", "\r\n", "b".
    void Write(std::string_view text) {
        size_t from = 0;
        while (ok_ && from < text.size()) {
            const size_t nl = text.find('\n', from);
            const size_t to = nl == std::string_view::npos ? text.size() : nl;
            Put(text.substr(from, to - from));
            if (nl == std::string_view::npos) break;
            Put(lineEnd_);
            from = nl + 1;
        }
    }

    bool ok() const { return ok_; }

private:
    void Put(std::string_view piece) {
        // Empty pieces are skipped, so adjacent line feeds cost no write call; after a failure
        // every call returns at once.
        if (!ok_ || piece.empty()) return;
        out_.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        // The failure is sticky: ok_ stays false even if the stream's state is cleared later.
        if (!out_) ok_ = false;
    }

    std::ostream& out_;
    std::string_view lineEnd_;
    bool ok_ = true;
};

bool Retrograde(const ChartRecord& chart, int body) {
    // Bodies outside kMars..kSaturn are never marked retrograde, whatever their speed.
    return body >= kMars && body <= kSaturn && chart.speeds[body] < 0;
}

// Degree within the sign and arc-minute of a longitude in arc-minutes.
int DegreeInSign(int32_t arcMinutes) { return Mod(arcMinutes, 1800) / 60; }
// With 1800 arc-minutes to a sign, 1925 reads as degree 2 (Mod(1925, 1800) / 60) and minute 5, in
// sign 1.
int MinuteOf(int32_t arcMinutes) { return Mod(arcMinutes, 60); }

// --- Header and chart information ------------------------------------------

void WriteHeader(ReportWriter& w, const ChartRecord& chart) {
    w.Write(chart.name);
    // Hours 0 and 12 both show as 12; AM or PM comes from the 24-hour value below, so 0 is 12 AM
    // and 12 is 12 PM.
    const int hour12 = chart.hour % 12 == 0 ? 12 : chart.hour % 12;
    w.Write(
        Format("\n%s %d, %d  %d:%02d", MonthAbbrev3(chart.month).c_str(), chart.day, chart.year, hour12, chart.minute));
    w.Write(chart.hour < 12 ? " AM " : " PM ");
    w.Write(chart.zoneOffset >= 0 ? "+" : "-");
    // The offset is in minutes and its sign is written separately, so -330 becomes "-05:30".
    const long long zone = Abs(chart.zoneOffset);
    w.Write(Format("%02lld:%02lld ", zone / 60, zone % 60));
    w.Write(ZoneNameForPeople(chart.zoneName));
    w.Write("\n");

    const long long lon = Abs(chart.longitude);
    const long long lat = Abs(chart.latitude);
    w.Write(chart.place);
    // Positions are in arc-minutes, with negative longitudes East and negative latitudes South:
    // -4625 prints as 77E05.
    w.Write(Format(" Longitude: %lld%c%02lld ", lon / 60, chart.longitude < 0 ? 'E' : 'W', lon % 60));
    w.Write(Format("Latitude: %lld%c%02lld\n", lat / 60, chart.latitude < 0 ? 'S' : 'N', lat % 60));
}

std::string CurrentLordLabel(const ChartRecord& chart, int lord) {
    return BodyLabel(DashaLordBody(lord), chart.language);
}

void WriteChartInfo(ReportWriter& w, const ChartRecord& chart) {
    const int language = chart.language;
    // Slot 0 of speeds carries the ayanamsha rather than a speed; it prints as degrees:minutes.
    const long long v = Abs(chart.speeds[0] / 60);  // the ayanamsha, arc-minutes
    w.Write(Format("%s Ayanamsha: %lld:%02lld Current Period: %s/%s/%s\n",
                   AyanamshaLabel(chart.ayanamsha, chart.preciseAyanamsha, chart.ephemeris).c_str(), v / 60, v % 60,
                   CurrentLordLabel(chart, chart.currentMahaLord).c_str(),
                   CurrentLordLabel(chart, chart.currentAntarLord).c_str(),
                   CurrentLordLabel(chart, chart.currentPratyantarLord).c_str()) +
            "\nPlanet Deg   Sign  Speed     SA   Nakshatra Lord\n"
            "================================================\n");

    static constexpr const char* kStatusCodes = "WKSTFMCM";
    for (int b = 0; b < kBodyCount; ++b) {
        const int32_t p = chart.positions[b];
        std::string line = BodyAbbrev4(b, language);
        // The "R" or its blank keeps every row's columns aligned.
        line += Retrograde(chart, b) ? "R  " : "   ";
        line += Format("%02d:%02d ", DegreeInSign(p), MinuteOf(p));
        line += SignAbbrev3(Mod(p / 1800, 12), language);
        line += "  ";
        if (b == kAscendant) {
            // The Ascendant has no speed; eleven blanks fill the width of a speed field plus its
            // two trailing blanks.
            line += std::string(11, ' ');
        } else {
            const long long s = chart.speeds[b];
            // Speeds are in arc-seconds, with the degree taken mod 30: 3725 prints as "+01:02:05".
            line += Format(s < 0 ? "-%02lld:%02lld:%02lld  " : "+%02lld:%02lld:%02lld  ", (Abs(s) / 3600) % 30,
                           Abs(s / 60) % 60, Abs(s) % 60);
        }
        const int status = chart.saStatus[b];
        // Statuses outside kStatusWeak..kStatusCombust print two blanks; the others take a
        // two-character entry from kStatusCodes at status - 1.
        line += status >= kStatusWeak && status <= kStatusCombust ? CutEntry(kStatusCodes, status - 1, 2) : "  ";
        line += "   ";
        // A nakshatra spans 800 arc-minutes (13°20'), so 1925 falls in nakshatra 2.
        const int nakshatra = Mod(p / 800, 27);
        line += NakshatraName(nakshatra);
        line += " ";
        line += DashaLordAbbrev2(NakshatraLord(nakshatra), language);
        line += "\n";
        w.Write(line);
    }

    w.Write(PanchangaText(chart));
}

// --- Systems Approach ---------------------------------------------------------

void WriteSystemsApproach(ReportWriter& w, const ChartRecord& chart) {
    const int language = chart.language;
    // Bundles this chart's four arrays for the affliction sentence.
    const SaAnalysisView natal{chart.positions, chart.saRecord, chart.houseAfflictions, chart.aspectMatrix};
    w.Write("\nSytems Approach Analysis\n");
    w.Write("========================\n");
    for (int p = 1; p <= 9; ++p) {
        // The name is padded to 8 and followed by a blank, so the nine-blank indent of the second
        // line lines up under the first sentence.
        w.Write(Format("%-8s", BodyFullName(p, language).c_str()) + " " +
                SaPlacementSentence(chart.saRecord, p, SaTextForm::kReport) + "\n");
        const std::string second = SaAfflictionSentence(natal, p, language, SaTextForm::kReport);
        // A planet with nothing to report gets no second line.
        if (!second.empty()) w.Write("         " + second + "\n");
    }
}

// --- Character charts ------------------------------------------------------------

// What one chart of the report shows.
struct ChartContent {
    bool rashi = true;             // bodies with degree and minute
    bool ashtakavarga = false;     // bindu totals instead of bodies
    int ascendantSign = 0;         // the sign of house 0 (North, West)
    std::array<int, 10> signs{};   // sign 0..11 of each body; -1 when it is not drawn
    std::array<int, 10> order{};   // the order the bodies are put in
    std::array<int, 12> bindus{};  // Ashtakavarga totals per sign
};

ChartContent ContentOf(const ChartRecord& chart, int chartIndex) {
    ChartContent c;
    // Defaults for every chart: each body in its rashi sign, in body order; the branches below
    // override them.
    c.ascendantSign = Mod(chart.positions[0] / 1800, 12);
    for (int b = 0; b < kBodyCount; ++b) {
        c.order[b] = b;
        c.signs[b] = Mod(chart.positions[b] / 1800, 12);
    }
    if (chartIndex == 0) {
        // The Rashi chart puts the bodies in order of longitude.
        for (int i = 0; i < kBodyCount; ++i) {
            const int b = chart.sortedBodies[i];
            // Indices outside 0..kBodyCount-1 become -1, which every drawer skips.
            c.order[i] = b >= 0 && b < kBodyCount ? b : -1;
        }
        return c;
    }
    c.rashi = false;
    if (chartIndex == kSecondChartAshtakavarga) {
        c.ashtakavarga = true;
        for (int s = 0; s < 12; ++s) c.bindus[s] = chart.sarvashtakavarga()[s];
        // With every sign at -1 no body is drawn, only the bindu totals.
        c.signs.fill(-1);
        return c;
    }
    if (chartIndex == kSecondChartShripati) {
        const auto& bhava = chart.bhavaOfBody();
        // Bodies outside houses 0..11 are dropped.
        for (int b = 0; b < kBodyCount; ++b) c.signs[b] = bhava[b] >= 0 && bhava[b] < 12 ? bhava[b] : -1;
        // An Ascendant in no house carries its own sign as -1 - sign.
        const int asc = bhava[0];
        // A bhava[0] of -4 stands for sign 3 outside any house, so the chart is still oriented on
        // sign 3.
        c.ascendantSign = asc >= 0 ? Mod(asc, 12) : Mod(-1 - asc, 12);
        // The Ascendant is drawn in the orientation sign even when its bhava was out of range.
        c.signs[0] = c.ascendantSign;
        return c;
    }
    // The remaining indices read divisional sign row chartIndex - 1.
    const auto& row = chart.divisionalSigns(chartIndex - 1);
    for (int b = 0; b < kBodyCount; ++b) c.signs[b] = row[b] >= 0 && row[b] < 12 ? row[b] : -1;
    // If the Ascendant's divisional sign is invalid, the chart keeps the rashi ascendant sign for
    // orientation.
    c.ascendantSign = c.signs[0] >= 0 ? c.signs[0] : c.ascendantSign;
    return c;
}

std::string EntryText(const ChartRecord& chart, const ChartContent& c, int body) {
    const std::string label = BodyLabel(body, chart.language);
    const bool retrograde = Retrograde(chart, body);
    // Charts other than the Rashi show only the label and the retrograde mark, with no degrees.
    if (!c.rashi) return retrograde ? label + "R" : label;
    const int32_t p = chart.positions[body];
    // The "R" takes the blank's place, so a retrograde entry is as wide as a direct one.
    return Format(retrograde ? "%sR%02d:%02d" : "%s %02d:%02d", label.c_str(), DegreeInSign(p), MinuteOf(p));
}

// House 0..11 of a sign counted from the ascendant sign.
int HouseOf(const ChartContent& c, int sign) { return Mod(sign - c.ascendantSign, 12); }

GridCell Offset(GridCell cell, int rows, int columns) { return {cell.row + rows, cell.column + columns}; }

void DrawNorthContent(CharGrid& grid, const ChartRecord& chart, const ChartContent& c) {
    std::array<int, 12> count{};
    if (c.rashi) {
        // The Rashi takes its counts from the chart's houseOccupancy, while other charts count the
        // bodies they draw; NorthContentCell lays out a house by how many entries it holds.
        for (int k = 0; k < 12; ++k) count[k] = chart.houseOccupancy[k];
    } else {
        for (int b = 0; b < kBodyCount; ++b) {
            if (c.signs[b] >= 0) ++count[HouseOf(c, c.signs[b])];
        }
    }
    for (int k = 0; k < 12; ++k) {
        // House k holds sign ascendant + k, printed 1-based: with ascendant sign 10, house 3 shows
        // 2.
        const int sign = (c.ascendantSign + k) % 12;
        grid.Put(NorthNumberAnchor(k), Format("%d", sign + 1));
        if (c.ashtakavarga) grid.Put(Offset(NorthNumberAnchor(k), 3, 4), Format("%d", c.bindus[sign]));
    }
    if (c.ashtakavarga) return;
    std::array<int, 12> slot{};
    // Slots fill in c.order, so in the Rashi chart each house lists its bodies by longitude.
    for (int b : c.order) {
        if (b < 0 || c.signs[b] < 0) continue;
        const int k = HouseOf(c, c.signs[b]);
        grid.Put(NorthContentCell(k, slot[k]++, count[k]), EntryText(chart, c, b));
    }
}

void DrawSouthContent(CharGrid& grid, const ChartRecord& chart, const ChartContent& c) {
    if (c.ashtakavarga) {
        for (int s = 0; s < 12; ++s) grid.Put(Offset(SouthCellOrigin(s), 3, 6), Format("%d", c.bindus[s]));
        // The ascendant stars are placed by the rashi sign from positions[0].
        const int asc = Mod(chart.positions[0] / 1800, 12);
        grid.Put(Offset(SouthCellOrigin(asc), 1, 4), "*");
        grid.Put(Offset(SouthCellOrigin(asc), 2, 2), "*");
        return;
    }
    std::array<int, 12> slot{};
    for (int b : c.order) {
        if (b < 0 || c.signs[b] < 0) continue;
        const int s = c.signs[b];
        // South cells are fixed by sign rather than by house, so no orientation is needed.
        grid.Put(SouthSlotCell(s, slot[s]++, c.rashi ? 0 : 2), EntryText(chart, c, b));
    }
}

// East style: the corner triangles take their slots from two lists, turned
// into the other corners by flipping rows (28 - row) and columns (47 - column).
constexpr GridCell kEastListA[9] = {{1, 4}, {1, 13}, {2, 6}, {2, 14}, {3, 9}, {4, 11}, {5, 13}, {6, 14}, {7, 16}};
constexpr GridCell kEastListB[9] = {{7, 2}, {8, 2}, {9, 2}, {10, 2}, {9, 10}, {10, 11}, {6, 2}, {5, 2}, {4, 2}};
constexpr GridCell kEastBindus[12] = {{3, 26},  {3, 13},  {7, 4},   {14, 4},  {21, 4}, {24, 13},
                                      {24, 26}, {24, 37}, {21, 47}, {14, 47}, {7, 47}, {3, 37}};

GridCell EastCornerCell(int sign, int n) {
    // Each corner has only nine slots; any other n yields {-1, -1}.
    if (n < 0 || n >= 9) return {-1, -1};
    bool listA = false;
    bool flipRows = false;
    bool flipColumns = false;
    switch (sign) {
        case 1: listA = true; break;     // Taurus
        case 2: break;                   // Gemini
        case 4: flipRows = true; break;  // Leo
        case 5:
            listA = true;
            flipRows = true;
            break;  // Virgo
        case 7:
            listA = true;
            flipRows = true;
            flipColumns = true;
            break;  // Scorpio
        case 8:
            flipRows = true;
            flipColumns = true;
            break;                           // Sagittarius
        case 10: flipColumns = true; break;  // Aquarius
        case 11:
            listA = true;
            flipColumns = true;
            break;  // Pisces
        // Signs 0, 3, 6 and 9 are not corners and have no cell here; DrawEastContent places them
        // itself.
        default: return {-1, -1};
    }
    const GridCell p = listA ? kEastListA[n] : kEastListB[n];
    // For example, Scorpio's slot 0 takes {1, 4} from list A and flips both ways to {27, 43}.
    return {flipRows ? 28 - p.row : p.row, flipColumns ? 47 - p.column : p.column};
}

void DrawEastContent(CharGrid& grid, const ChartRecord& chart, const ChartContent& c) {
    if (c.ashtakavarga) {
        // The bindu totals sit at fixed cells indexed by sign.
        for (int s = 0; s < 12; ++s) grid.Put(kEastBindus[s], Format("%d", c.bindus[s]));
        return;
    }
    std::array<int, 12> slot{};
    // Cancer and Capricorn: boxes of five rows; the column moves ten to the
    // right once Mercury has been placed, or once the five rows are full.
    GridCell side[2] = {{12, 2}, {12, 35}};
    bool moved[2] = {false, false};
    for (int b = 0; b < kBodyCount; ++b) {  // body order in every form
        const int s = c.signs[b];
        if (s < 0) continue;
        const std::string text = EntryText(chart, c, b);
        // Signs 0 and 6 stack down column 24 from row 1 and from row 18, one row per body.
        if (s == 0 || s == 6) {
            grid.Put((s == 0 ? 1 : 18) + slot[s]++, 24, text);
        } else if (s == 3 || s == 9) {
            GridCell& at = side[s == 3 ? 0 : 1];
            bool& wrapped = moved[s == 3 ? 0 : 1];
            grid.Put(at, text);
            ++at.row;
            // The column moves once per box. Five entries fill rows 12..16, and the sixth starts
            // again at row 12, ten columns right. Placing Mercury moves the column early, so the
            // bodies after it start the second column.
            if (!wrapped && (b == kMercury || at.row > 16)) {
                at = {12, at.column + 10};
                wrapped = true;
            }
        } else {
            // Each corner sign counts its own slots.
            grid.Put(EastCornerCell(s, slot[s]++), text);
        }
    }
}

// West style: sign numbers, slot lists and Ashtakavarga places of houses.
constexpr GridCell kWestNumbers[12] = {{18, 2},  {25, 6}, {27, 20}, {27, 33}, {25, 48}, {18, 52},
                                       {10, 52}, {4, 48}, {1, 33},  {1, 20},  {5, 6},   {11, 2}};
constexpr GridCell kWestLists[3][9] = {
    {{17, 6}, {18, 6}, {16, 6}, {15, 5}, {19, 6}, {15, 11}, {16, 12}, {17, 12}, {18, 12}},
    {{23, 9}, {24, 10}, {22, 8}, {21, 7}, {20, 12}, {21, 13}, {22, 14}, {19, 14}, {18, 18}},
    {{26, 19}, {25, 19}, {24, 20}, {23, 20}, {22, 21}, {21, 22}, {20, 23}, {19, 24}, {19, 24}},
};
constexpr GridCell kWestBindus[12] = {{17, 7},  {22, 11}, {24, 23}, {24, 31}, {22, 39}, {17, 46},
                                      {12, 46}, {6, 39},  {4, 31},  {4, 23},  {6, 11},  {12, 7}};

GridCell WestSlotCell(int house, int n) {
    if (house < 0 || house >= 12 || n < 0 || n >= 9) return {-1, -1};
    // List choice by house: houses 0, 5, 6 and 11 use list 0; houses 1, 4, 7 and 10 use list 1;
    // houses 2, 3, 8 and 9 use list 2.
    int list = house % 3;
    if (house == 3 || house == 9) list = 2;
    if (house == 5 || house == 11) list = 0;
    const GridCell p = kWestLists[list][n];
    // The quarter house / 3 mirrors the list: columns for houses 3..5, both for 6..8, rows for
    // 9..11. For example, house 4, slot 0 takes {23, 9} from list 1 and becomes {23, 42}.
    switch (house / 3) {
        case 1: return {p.row, 51 - p.column};
        case 2: return {28 - p.row, 51 - p.column};
        case 3: return {28 - p.row, p.column};
        default: return p;
    }
}

void DrawWestContent(CharGrid& grid, const ChartRecord& chart, const ChartContent& c) {
    for (int k = 0; k < 12; ++k) {
        const int sign = (c.ascendantSign + k) % 12;
        // West sign numbers sit at fixed cells per house k and show the sign that house holds.
        grid.Put(kWestNumbers[k], Format("%d", sign + 1));
        if (c.ashtakavarga) grid.Put(kWestBindus[k], Format("%d", c.bindus[sign]));
    }
    if (c.ashtakavarga) return;
    std::array<int, 12> slot{};
    for (int b : c.order) {
        if (b < 0 || c.signs[b] < 0) continue;
        const int k = HouseOf(c, c.signs[b]);
        grid.Put(WestSlotCell(k, slot[k]++), EntryText(chart, c, b));
    }
}

void WriteChart(ReportWriter& w, CharGrid& grid, const ChartRecord& chart, int style, int chartIndex) {
    // DrawReportChart clears the grid, so one grid serves every chart of the report.
    DrawReportChart(grid, chart, style, chartIndex);
    for (int row = 0; row < CharGrid::kRows; ++row) w.Write(grid.Line(row) + "\n");
}

// --- Iyer table, dashas, notes -----------------------------------------------------

// A bhava point in arc-seconds as "15Ari23 ", rounded to arc-minutes.
std::string BhavaPointText(int32_t arcSeconds, int language) {
    // Adding 30 rounds to the nearest arc-minute: 59430 arc-seconds become 991 arc-minutes, which
    // is degree 16, minute 31 of sign 0.
    const int m = (arcSeconds + 30) / 60;
    return Format("%02d%s%02d ", DegreeInSign(m), SignAbbrev3(Mod(m / 1800, 12), language).c_str(), MinuteOf(m));
}

void WriteIyer(ReportWriter& w, const ChartRecord& chart) {
    const int language = chart.language;
    w.Write("\nIyer Analysis:\n");
    w.Write("House Madhya    Sandhi    Nakshatra   Lord\n");
    w.Write("==========================================\n");
    for (int h = 1; h <= 12; ++h) {
        const int32_t madhya = chart.bhavaPoints[2 * h - 2];
        // The 24 points alternate madhya (even index) and sandhi; house h's sandhi is the point
        // before its madhya, and house 1 wraps to index 23.
        const int32_t sandhi = chart.bhavaPoints[h == 1 ? 23 : 2 * h - 3];
        // A nakshatra spans 48000 arc-seconds (800 arc-minutes), with the same 30-second rounding
        // as the printed madhya.
        const int nakshatra = Mod((madhya + 30) / 48000, 27);
        w.Write(Format("%2d    %s  %s  %s  %s\n", h, BhavaPointText(madhya, language).c_str(),
                       BhavaPointText(sandhi, language).c_str(), NakshatraName(nakshatra).c_str(),
                       DashaLordAbbrev2(NakshatraLord(nakshatra), language).c_str()));
    }
}

void WriteDashas(ReportWriter& w, const TextReportDocument& document, const TextReportContext& context) {
    const ChartRecord& chart = document.chart;
    if (document.contemporaryDashas) {
        w.Write("\nVimshottari Dasha/Buktis (Contemporary)\n");
        w.Write("=======================================\n");
    } else {
        w.Write("\nVimshottari Dasha/Buktis\n");
        w.Write("========================\n");
    }
    // Period lengths follow the chart's chosen dasha year length.
    const double cycleDays = DashaCycleDays(DashaYearDays(chart.dashaYear));
    const DashaWindow window = document.contemporaryDashas ? DashaWindow::kContemporary : DashaWindow::kFromBirth;
    // The contemporary window is placed by today's date from the context; the bhukti level yields
    // maha/bhukti pairs.
    const DashaList list = DashaPeriods(chart, kBhuktiLevel, window, context.todayDateValue, cycleDays);
    for (const DashaPeriod& period : list.periods) {
        const CivilDate date = CivilDateOfDateValue(period.startDate);
        // A caller-supplied date format wins; otherwise the date prints as ISO year-month-day.
        const std::string dateText = context.formatDate ? context.formatDate(date) : IsoDateText(date);
        w.Write(DashaLordAbbrev2(period.mahaLord, chart.language) + "/" +
                DashaLordAbbrev2(period.bhuktiLord, chart.language) + " " + dateText + "\n");
    }
}

// The antardashas of another dasha system from the birth for 100 years, each
// with its start, after the system's name, its condition and the balance.
void WriteSystemDashas(ReportWriter& w, const TextReportDocument& document, const TextReportContext& context,
                       int systemCode) {
    // An unknown system code writes nothing, not even a title.
    if (systemCode < 0 || systemCode >= kDashaSystemCount) return;
    const auto system = static_cast<DashaSystem>(systemCode);
    const ChartRecord& chart = document.chart;
    const std::string title = std::string(DashaSystemOf(system).label) + " Dasha/Antardashas";
    // The underline matches the title's length.
    w.Write("\n" + title + "\n" + std::string(title.size(), '=') + "\n");
    const DashaApplicability applicable = DashaSystemApplicability(system, chart);
    w.Write(std::string(applicable.applicable ? "Applicable: " : "Not applicable: ") + applicable.reason + "\n");
    const bool signs = DashaSystemOf(system).kind == DashaSystemKind::kSign;
    const auto abbrev = [&](int lord) {
        return signs ? SignAbbrev2(lord, chart.language) : BodyAbbrev2(lord, chart.language);
    };
    // Rows go two levels deep, dasha and antardasha, reckoned from the chart's day number.
    for (const SystemDashaPeriod& period : SystemDashaRows(system, chart, 2, chart.dayNumber).periods) {
        // period.start is shifted by kDateValueEpoch into the date value that CivilDateOfDateValue
        // takes.
        const CivilDate date = CivilDateOfDateValue(period.start - kDateValueEpoch);
        const std::string dateText = context.formatDate ? context.formatDate(date) : IsoDateText(date);
        w.Write(abbrev(period.lords[0]) + "/" + abbrev(period.lords[1]) + " " + dateText + "\n");
    }
}

// `text` broken at blanks into lines of at most `width` characters, each
// line after `indent` blanks.
std::string WrappedText(const std::string& text, size_t width, const std::string& indent) {
    std::string out;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        // Steps past the blank; at the end of the text this goes one past size, which ends the
        // loop.
        at = end + 1;
        // A line is flushed before a word that would push it past width, and a longer word still
        // sits on its own line, unbroken. With width 10, "aaa bbb cccc" gives "aaa bbb" and
        // "cccc".
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += indent + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out += indent + line + "\n";
    return out;
}

// The present yogas with their planets, houses and rules, then the absent
// ones by name.
void WriteYogas(ReportWriter& w, const ChartRecord& chart) {
    const auto results = JudgeYogas(chart.positionSeconds);
    int present = 0;
    for (const YogaResult& r : results) present += r.present ? 1 : 0;
    w.Write("\nYogas\n=====\n");
    w.Write(Format("%d of %d present\n", present, kYogaCount));
    for (const YogaResult& r : results) {
        if (!r.present) continue;
        // The word becomes "houses" when HousesOf yields more than one house.
        w.Write(std::string("\n") + r.row->name + ": " + PlanetListText(r.planets) + " (house" +
                (HousesOf(r.houses).size() > 1 ? "s " : " ") + HouseListText(r.houses) + ")\n");
        w.Write(WrappedText(r.row->rule, 70, "  "));
        w.Write(WrappedText(std::string("Source: ") + r.row->source, 70, "  "));
    }
    std::string absent;
    for (const YogaResult& r : results) {
        if (!r.present) absent += (absent.empty() ? "" : ", ") + std::string(r.row->name);
    }
    // The absent names form one sentence, wrapped at 72 characters with no indent.
    if (!absent.empty()) w.Write("\n" + WrappedText("Absent: " + absent + ".", 72, ""));
}

// The notes as typed, broken at the first blank after 65 characters.  A
// carriage return before a line feed is dropped, so that notes with either
// kind of line end come out with the report's line end.
void WriteNotes(ReportWriter& w, const std::string& notes) {
    std::string text;
    // Reserves room for the notes plus one break per line.
    text.reserve(notes.size() + notes.size() / kNotesLineLength + 1);
    int counter = kNotesLineLength;
    for (size_t i = 0; i < notes.size(); ++i) {
        const char ch = notes[i];
        // Only a carriage return directly before a line feed is dropped; a lone one is kept.
        if (ch == '\r' && i + 1 < notes.size() && notes[i + 1] == '\n') continue;
        // counter drops below 0 once 66 characters have been copied; the next blank is replaced by
        // a line break and the count restarts. A line feed in the notes does not restart the
        // count.
        if (counter < 0 && ch == ' ') {
            text += '\n';
            counter = kNotesLineLength;
            continue;
        }
        text += ch;
        --counter;
    }
    w.Write(text);
}

}  // namespace

// Joins the zero-padded year, month and day with hyphens.
std::string IsoDateText(const CivilDate& date) { return Format("%04d-%02d-%02d", date.year, date.month, date.day); }

void DrawReportChart(CharGrid& grid, const ChartRecord& chart, int style, int chartIndex) {
    // Unknown styles fall back to North.
    if (style < kNorthFrame || style > kWestFrame) style = kNorthFrame;
    grid.Clear();
    grid.DrawFrame(style);
    // An index outside the second-chart range leaves only the empty frame.
    if (chartIndex < 0 || chartIndex >= kSecondChartCount) return;
    const ChartContent content = ContentOf(chart, chartIndex);
    switch (style) {
        case kSouthFrame: DrawSouthContent(grid, chart, content); break;
        case kEastFrame: DrawEastContent(grid, chart, content); break;
        case kWestFrame: DrawWestContent(grid, chart, content); break;
        default: DrawNorthContent(grid, chart, content); break;
    }
}

std::string PanchangaText(const ChartRecord& chart) {
    const int language = chart.language;
    std::string text;
    text += chart.meanNode ? "\nMean Node  " : "\nTrue Node  ";
    text += DashaYearChoiceOf(chart.dashaYear).label;
    // The precise ephemeris is named; a classic chart reads as it always did.
    if (chart.ephemeris == kPreciseEphemeris) text += "  Precise Ephemeris";
    text += Format(" - Internet Time: %d beats\n", chart.internetBeats);

    // The sunrise texts for the polar day and night get the same two blanks
    // as the time, so that they do not run into the weekday.
    std::string day = "Day: " +
                      WeekdayName(Weekday(CivilDate{.month = chart.month, .day = chart.day, .year = chart.year}));
    // sunrise is minutes after midnight; -1 means the Sun stays below the horizon, and any other
    // negative means it stays above.
    if (chart.sunrise >= 0) {
        day += Format("  Sunrise: %d:%02d AM", chart.sunrise / 60, chart.sunrise % 60);
    } else if (chart.sunrise == -1) {
        day += "  Sun Below Horizon";
    } else {
        day += "  Sun Above Horizon";
    }
    text += day + "\n";

    text += "Tithi: " + TithiName(chart.tithi) + "\n";

    const int32_t y = chart.yogaPoint;
    const long long ay = Abs(y);
    // The yoga point prints as the degree within the sign and the minute of its absolute value,
    // followed by its sign and the yogi, avayogi and duplicate yogi lords.
    text += (Format("Yoga Pt: %0lld:%02lld %s  Yogi:%s  AviYogi:%s  Dup Yogi: %s\n", (ay / 60) % 30, ay % 60,
                    SignAbbrev2(YogaPointSign(y), language).c_str(), DashaLordAbbrev2(YogiLord(y), language).c_str(),
                    DashaLordAbbrev2(AvayogiLord(chart.avayogiPoint), language).c_str(), DuplicateYogiLord(y).c_str()));
    text += "Dagha Rashis: " + DagdhaSigns(chart.tithi) + "\n";
    return text;
}

namespace {

// The KP section: the cusps, planets and significators of the chart's own
// moment and the ruling planets of the context's
// moment.
void WriteKp(ReportWriter& w, const ChartRecord& chart, const TextReportContext& context) {
    KpChart kp;
    const KpStatus status = ComputeKp(chart, chart, 0, kp);
    w.Write("\nKrishnamurti Paddhati\n");
    // Any status other than kDone replaces the tables with its message, worded with the chart's
    // latitude.
    if (status != KpStatus::kDone) {
        w.Write(KpStatusMessage(status, chart.latitude) + "\n");
        return;
    }
    w.Write(KpTablesText(kp, chart.language));
    KpRulingPlanets ruling;
    // Ruling planets appear only when the context gives a moment and they compute; otherwise the
    // section ends after the tables.
    if (context.kpRulingMoment && ComputeRulingPlanets(*context.kpRulingMoment, chart, ruling)) {
        const BirthData& m = *context.kpRulingMoment;
        w.Write(KpRulingPlanetsText(
            ruling, Format("%04d-%02d-%02d %02d:%02d:%02d", m.year, m.month, m.day, m.hour, m.minute, m.second),
            chart.language));
    }
}

}  // namespace

TextReportStatus writeTextReport(std::ostream& out, const TextReportOptions& options,
                                 const TextReportDocument& document, const TextReportContext& context) {
    const ChartRecord& chart = document.chart;
    // Chart information is added to whatever flags the options carry.
    const int flags = options.flags | kReportChartInfo;
    ReportWriter w(out, context.lineEnd);
    // One grid is reused for the Rashi and the second chart.
    CharGrid grid;

    WriteHeader(w, chart);
    WriteChartInfo(w, chart);
    if ((flags & kReportSaInfo) != 0) WriteSystemsApproach(w, chart);

    w.Write("\nRashi Chart\n");
    WriteChart(w, grid, chart, document.chartStyle, 0);

    const bool iyer = (flags & kReportIyerInfo) != 0;
    // The Iyer section forces the Shripati chart as the second chart, whatever options.secondChart
    // says; an out-of-range choice becomes none.
    int second = iyer ? kSecondChartShripati : options.secondChart;
    if (second < 0 || second >= kSecondChartCount) second = kSecondChartNone;
    if (second != kSecondChartNone) {
        w.Write("\n" + SecondChartName(second) + "\n");
        WriteChart(w, grid, chart, document.chartStyle, second);
    }
    if (iyer) WriteIyer(w, chart);
    if ((flags & kReportDashas) != 0) WriteDashas(w, document, context);
    // Each listed dasha system gets its own section in the order given, so a repeated code repeats
    // its section.
    for (const int system : options.dashaSystems) WriteSystemDashas(w, document, context, system);
    if ((flags & kReportKp) != 0) WriteKp(w, chart, context);
    if (options.yogas) WriteYogas(w, chart);
    if ((flags & kReportNotes) != 0) WriteNotes(w, chart.notes);

    // Flushes only after every write succeeded; the stream's own state is checked too, so a failed
    // flush also reports kWriteFailed.
    if (w.ok()) out.flush();
    return w.ok() && out ? TextReportStatus::kWritten : TextReportStatus::kWriteFailed;
}

}  // namespace vantaro
