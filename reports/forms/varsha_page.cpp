/*
 * Builds the annual (varsha) chart picture and the Sade Sati table, each as a main view page and
 * as a printed form. ComputeAnnualPicture picks the year and the residence and stores the engine's
 * status beside the chart. The annual block is a list of pieces (the chart with its Muntha line,
 * the office bearers with the year lord's rule, the mudda periods, the bala table and the Tajaka
 * aspects), which Flow lays left to right in rows. DrawAnnualFitted runs that flow in measure mode
 * at shrinking font heights, then draws it once at the chosen height. Sade Sati spans run from the
 * birth year up to 100 years later, capped at 2400.
 */
#include "reports/forms/varsha_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "casting/compute_chart.h"
#include "chart/engine_for.h"
#include "chart/kp_lords.h"
#include "chart/names.h"
#include "display/chart_drawers.h"
#include "reports/blocks/block_support.h"
#include "reports/blocks/report_blocks.h"

namespace vantaro {

using blocks::BlockPage;

namespace {

using Rows = blocks::TableRows;
using blocks::DrawRuledTable;
using blocks::RuledTableHeight;
using blocks::RuledTableWidth;


// Fixed: two decimals; snprintf cuts the text to the 16-byte buffer rather than writing past it.
std::string Fixed(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Degrees and minutes within the sign, with the sign: "17 Sgr 04'".
std::string SignPosition(double longitude, int language) {
    // The longitude is turned into whole arcminutes, with 1800 to a sign. For example, 257.07
    // degrees gives 15424, which is sign 8, and 15424 % 1800 = 1024 gives 17 degrees and 04
    // minutes.
    const auto minutes = static_cast<int>(std::floor(longitude * 60.0)) % kCircleArcMinutes;
    char text[32];
    std::snprintf(text, sizeof text, "%d %s %02d'", (minutes % 1800) / 60,
                  SignAbbrev3(minutes / 1800, language).c_str(), minutes % 60);
    return text;
}

std::string OrbText(double orb) {
    // OrbText rounds the orb to the nearest arcminute, so 2.5 degrees becomes 150 and prints as 2
    // degrees and 30 minutes.
    const auto minutes = static_cast<int>(std::lround(orb * 60.0));
    char text[16];
    std::snprintf(text, sizeof text, "%d\xC2\xB0%02d'", minutes / 60, minutes % 60);
    return text;
}

// A moment (Julian day, UT) on the clock of a zone (minutes west).
std::string ZoneText(const ReportDocument& doc, double julianDayUt, int zoneOffset, bool withTime) {
    // The offset counts minutes west, so it is subtracted in days. For example, 300 moves the
    // moment back by 300/1440 = 0.2083 day before it is read on the clock.
    const ClockReading r = UtClock(julianDayUt - zoneOffset / 1440.0);
    const CivilDate date{r.month, r.day, r.year};
    return withTime ? DocumentDateTime(doc, date, r.hour, r.minute, r.second) : DocumentDate(doc, date);
}

// AnnualPositionSet fills ten bodies: longitudes become arcminutes, speeds are scaled by 3600 and
// truncated, and body 0 always gets speed 0.
PositionSet AnnualPositionSet(const ReportDocument& doc, const AnnualChart& a) {
    PositionSet set;
    for (size_t b = 0; b < 10; ++b) {
        set.positions[b] = static_cast<int32_t>(std::floor(a.longitudes[b] * 60.0)) % kCircleArcMinutes;
        set.speeds[b] = b == 0 ? 0 : static_cast<int32_t>(a.speeds[b] * 3600.0);
    }
    // The order and the house counts are derived from the positions, so they must follow the loop
    // that fills them.
    set.order = SortBodies(set.positions);
    set.houseCounts = HouseOccupancy(set.positions);
    set.language = doc.chart.language;
    return set;
}

// OfficeRows: the first row is the header, and the label of the sixth row depends on whether the
// return fell by day.
Rows OfficeRows(const AnnualChart& a, int language) {
    const OfficeBearers& o = a.offices;
    return {{"Office", "Lord"},
            {"Muntha lord", BodyAbbrev3(o.munthaLord, language)},
            {"Birth Ascendant lord", BodyAbbrev3(o.birthAscendantLord, language)},
            {"Annual Ascendant lord", BodyAbbrev3(o.annualAscendantLord, language)},
            {"Tri-rashi pati", BodyAbbrev3(o.triRashiPati, language)},
            {a.dayReturn ? "Sun-sign lord" : "Moon-sign lord", BodyAbbrev3(o.sunMoonLord, language)},
            {"Year lord", BodyAbbrev3(a.yearLord.planet, language)}};
}

// BalaRows: a header row, then one row per planet from kSun to kSaturn, every value to two
// decimals.
Rows BalaRows(const AnnualChart& a, int language) {
    Rows rows{{"Bala", "Kshetra", "Uchcha", "Hadda", "Drekk.", "Nav.", "Total"}};
    for (int p = kSun; p <= kSaturn; ++p) {
        const PanchavargiyaBala& b = a.bala[static_cast<size_t>(p)];
        rows.push_back({BodyAbbrev3(p, language), Fixed(b.kshetra), Fixed(b.uchcha), Fixed(b.hadda), Fixed(b.drekkana),
                        Fixed(b.navamsha), Fixed(b.total)});
    }
    return rows;
}

Rows MuddaRows(const ReportDocument& doc, const AnnualChart& a, double now) {
    Rows rows{{"", "Mudda", "Begins", "Ends"}};
    for (const MuddaPeriod& m : a.mudda) {
        // Periods are half-open, so a moment on a boundary marks the later period. When there is
        // no present moment, now is 0.0 and no period after day 0 is marked.
        const bool running = now >= m.start && now < m.end;
        rows.push_back({running ? ">" : "", BodyAbbrev3(DashaLordBody(m.lord), doc.chart.language),
                        ZoneText(doc, m.start, a.residence.zoneOffset, false),
                        ZoneText(doc, m.end, a.residence.zoneOffset, false)});
    }
    return rows;
}

Rows AspectRows(const AnnualChart& a, int language) {
    Rows rows{{"From", "Tajaka aspect", "To", "Orb", ""}};
    for (const TajakaAspect& t : a.aspects) {
        rows.push_back({BodyAbbrev3(t.from, language), TajakaAspectName(t.kind), BodyAbbrev3(t.to, language),
                        OrbText(t.orb), t.applying ? "applying" : "separating"});
    }
    // With no aspects, a "none" row keeps the table from being a bare header.
    if (rows.size() == 1) rows.push_back({"none", "", "", "", ""});
    return rows;
}

// The words of a text in lines no wider than `width` (a longer word stands
// alone on its line).
std::vector<std::string> WrapWords(const BlockPage& page, const std::string& text, int width) {
    // WrapWords splits at single spaces. A word moves to a new line only when the line already
    // holds text and adding the word would pass `width`, so an over-wide word still gets a line of
    // its own. At the last word, end equals size, so from becomes size + 1 and the loop stops.
    std::vector<std::string> lines;
    std::string line;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find(' ', from);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(from, end - from);
        std::string longer = line;
        if (!longer.empty()) longer += ' ';
        longer += word;
        if (!line.empty() && page.Width(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        from = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// A block of the flow: its size and how it draws at a corner.
struct Piece {
    int width;
    int height;
    std::function<void(int x, int down)> draw;
};

// The pieces left to right, a new row when the next does not fit; drawn
// unless `measure`.  Returns the distance below the top of the page of the
// lowest piece.
int Flow(const std::vector<Piece>& pieces, int x, int down, int width, int gap, bool measure) {
    int cx = x;
    int rowTop = down;
    int rowBottom = down;
    for (const Piece& p : pieces) {
        // A piece wraps only when the row already holds one (cx > x), so a piece wider than
        // `width` stands alone in its row. For example, with width 500, gap 10 and three pieces
        // 200 wide, the third would end at x + 620, so it starts a new row 10 below the tallest
        // piece. With no pieces, Flow returns `down`.
        if (cx > x && cx + p.width > x + width) {
            cx = x;
            rowTop = rowBottom + gap;
        }
        if (!measure) p.draw(cx, rowTop);
        cx += p.width + gap;
        rowBottom = std::max(rowBottom, rowTop + p.height);
    }
    return rowBottom;
}

// In measure mode nothing is drawn, but the same bottom is returned; DrawAnnualFitted relies on
// that to choose a font. A status other than done yields a single line of text.
int DrawAnnualBlock(DrawingSurface& surface, const ReportDocument& doc, const AnnualPicture& pic, int x, int down,
                    int width, int chartSide, bool measure) {
    const blocks::ColorScope colorScope(surface);
    const BlockPage page(surface);
    const int language = doc.chart.language;
    const int pitch = page.h() + page.U(3);
    if (pic.status != VarshaStatus::kDone) {
        if (!measure) {
            blocks::PlainText(page, doc, x, down,
                              pic.status == VarshaStatus::kBeforeBirth
                                  ? "The year lies before the birth."
                                  : "The precise ephemeris could not compute the return.");
        }
        return down + pitch;
    }
    const AnnualChart& a = pic.annual;
    const int gap = page.U(12);
    const double now = DocumentPresentDay(doc);
    const Rows offices = OfficeRows(a, language);
    const Rows bala = BalaRows(a, language);
    const Rows mudda = MuddaRows(doc, a, now);
    const Rows aspects = AspectRows(a, language);
    const std::string muntha = "Muntha " + std::string(KpSignName(a.munthaSign)) + ", house " +
                               std::to_string(a.munthaHouse);
    const std::string rule = YearLordRuleText(a.yearLord.rule);

    std::vector<Piece> pieces;
    // The chart piece is two pitches taller than the chart, to leave room for the Muntha line
    // below it.
    pieces.push_back({chartSide, chartSide + 2 * pitch, [&](int cx, int cy) {
                          ChartDrawers drawers(doc.display);
                          ChartDrawer& drawer = drawers.ForStyle(doc.chartStyle);
                          const ChartBox box{cx, cy, chartSide, chartSide};
                          if (page.Printer()) {
                              drawer.DrawPositionsWithMinutes(surface, box, AnnualPositionSet(doc, a));
                          } else {
                              drawer.DrawPositions(surface, box, AnnualPositionSet(doc, a));
                          }
                          blocks::PlainText(page, doc, cx, cy + chartSide + page.U(4), muntha);
                      }});
    // The year lord's rule is wrapped to the width of the offices table, and its lines add to that
    // piece's height.
    const int officeWidth = RuledTableWidth(page, offices);
    const std::vector<std::string> ruleLines = WrapWords(page, rule, officeWidth);
    pieces.push_back({officeWidth, RuledTableHeight(page, offices) + static_cast<int>(ruleLines.size()) * pitch,
                      [&](int cx, int cy) {
                          int y = DrawRuledTable(page, doc, cx, cy, offices) + page.U(2);
                          for (const std::string& line : ruleLines) {
                              blocks::PlainText(page, doc, cx, y, line);
                              y += pitch;
                          }
                      }});
    pieces.push_back({RuledTableWidth(page, mudda), RuledTableHeight(page, mudda),
                      [&](int cx, int cy) { DrawRuledTable(page, doc, cx, cy, mudda); }});
    pieces.push_back({RuledTableWidth(page, bala), RuledTableHeight(page, bala),
                      [&](int cx, int cy) { DrawRuledTable(page, doc, cx, cy, bala); }});
    pieces.push_back({RuledTableWidth(page, aspects), RuledTableHeight(page, aspects),
                      [&](int cx, int cy) { DrawRuledTable(page, doc, cx, cy, aspects); }});
    // The lambdas hold references to this call's rows and strings; Flow runs them before those
    // locals go away.
    return Flow(pieces, x, down, width, gap, measure);
}

// The block in the largest font, from the surface's down to 60% of it, at
// which it ends above `bottom`; the font is put back after.
void DrawAnnualFitted(DrawingSurface& surface, const ReportDocument& doc, const AnnualPicture& pic, int x, int down,
                      int width, int chartSide, int bottom) {
    const FontSpec font = surface.GetFont();
    int height = font.height;
    const int smallest = font.height * 6 / 10;
    // Heights are tried one unit at a time from the current font down. If none fits, the loop ends
    // at the smallest height and the block is drawn there anyway. For example, height 220 tries
    // 220 down to 133, and if none fits it draws at 132.
    for (; height > smallest; --height) {
        surface.SetFont(FontSpec{font.face, height, font.weight});
        if (DrawAnnualBlock(surface, doc, pic, x, down, width, chartSide, true) <= bottom) break;
    }
    surface.SetFont(FontSpec{font.face, height, font.weight});
    DrawAnnualBlock(surface, doc, pic, x, down, width, chartSide, false);
    surface.SetFont(font);
}

std::string AnnualTitle(const ReportDocument& doc, const AnnualPicture& pic) {
    const AnnualChart& a = pic.annual;
    std::string title = "Annual chart " + std::to_string(a.year) + "  age " + std::to_string(a.age) + "  " +
                        doc.chart.name;
    // The return moment and the annual Ascendant are added only when the chart was computed.
    if (pic.status == VarshaStatus::kDone) {
        title += "  return " + ZoneText(doc, a.returnMoment, a.residence.zoneOffset, true) +
                 (a.dayReturn ? " (day)" : " (night)") + "  Asc " + SignPosition(a.ascendant, doc.chart.language);
    }
    return title;
}

std::string PhaseText(SadeSatiPhase phase) {
    // Each phase is named with its house counted from the Moon's sign; any other value gives an
    // empty text.
    switch (phase) {
        case SadeSatiPhase::kRising: return "Rising (12th)";
        case SadeSatiPhase::kPeak: return "Peak (1st)";
        case SadeSatiPhase::kSetting: return "Setting (2nd)";
    }
    return "";
}

int DrawSadeSatiBlock(DrawingSurface& surface, const ReportDocument& doc, int x, int down) {
    const blocks::ColorScope colorScope(surface);
    const BlockPage page(surface);
    bool ok = false;
    const std::vector<SadeSatiSpan> spans = DocumentSadeSati(doc, ok);
    // When the engine fails for Saturn, a single line of text stands in for the table.
    if (!ok) {
        blocks::PlainText(page, doc, x, down, "The precise ephemeris could not compute Saturn.");
        return down + page.h();
    }
    const double now = DocumentPresentDay(doc);
    Rows rows{{"", "Phase", "Saturn enters", "Saturn leaves"}};
    for (const SadeSatiSpan& s : spans) {
        const bool running = now >= s.start && now < s.end;
        // Span times are read on the birth chart's zone, as the page title says.
        rows.push_back({running ? ">" : "", PhaseText(s.phase), ZoneText(doc, s.start, doc.chart.zoneOffset, true),
                        ZoneText(doc, s.end, doc.chart.zoneOffset, true)});
    }
    if (rows.size() == 1) rows.push_back({"", "none", "", ""});
    return DrawRuledTable(page, doc, x, down, rows);
}

std::string SadeSatiTitle(const ReportDocument& doc) {
    // 30 degrees of 3600 arcseconds make 108000, so the quotient is the Moon's sign index; 200000
    // seconds, for example, is sign 1.
    const int moonSign = doc.chart.positionSeconds[kMoon] / 108000;
    return "Sade Sati  " + doc.chart.name + "  Moon in " + KpSignName(moonSign) + "  " +
           std::to_string(doc.chart.year) + ".." + std::to_string(std::min(2400, doc.chart.year + 100)) +
           ", the birth's clock";
}

}  // namespace

// DocumentPresentDay returns 0.0 when there is no valid present moment; DocumentVarshaYear and the
// running markers treat that as no present. The default zone offset, in minutes west, turns the
// local clock into UT.
double DocumentPresentDay(const ReportDocument& doc) {
    const PresentMoment& p = doc.present;
    if (!p.valid) return 0.0;
    return DayNumber(p.month, p.day, p.year) + (p.hour * 3600 + p.minute * 60 + p.second) * kDaysPerSecond +
           doc.chart.defaultZoneOffset / 1440.0;
}

Residence DocumentResidence(const ReportDocument& doc) {
    // The varsha residence, once set, overrides the birth place for the return.
    if (doc.varshaResidenceSet) return {doc.varshaLongitude, doc.varshaLatitude, doc.varshaZoneOffset};
    return {doc.chart.longitude, doc.chart.latitude, doc.chart.zoneOffset};
}

// An explicit year wins. Without a present moment, the birth year is used. Otherwise the present
// year is clamped to the range from the birth year to 2400 and stepped back once if that year's
// return is still ahead. For example, with a 1980 birth, now in March 2025 and a return due in
// May, the result is 2024. If no return moment comes back, the year is kept.
int DocumentVarshaYear(const ReportDocument& doc) {
    if (doc.varshaYear != 0) return doc.varshaYear;
    const double now = DocumentPresentDay(doc);
    if (now == 0.0) return doc.chart.year;
    int year = std::clamp(UtClock(now).year, doc.chart.year, 2400);
    const std::optional<double> start = SolarReturnMoment(doc.chart, doc.chart, year - doc.chart.year);
    if (start && *start > now && year > doc.chart.year) --year;
    return year;
}

AnnualPicture ComputeAnnualPicture(const ReportDocument& doc) {
    AnnualPicture pic;
    // ComputeAnnualChart fills pic.annual, and its status decides whether the block draws tables
    // or a message.
    pic.status = ComputeAnnualChart(doc.chart, doc.chart, DocumentVarshaYear(doc), DocumentResidence(doc), pic.annual);
    return pic;
}

void DrawAnnualChartPage(DrawingSurface& surface, const ReportDocument& doc) {
    const AnnualPicture pic = ComputeAnnualPicture(doc);
    {
        const BlockPage page(surface);
        blocks::PlainText(page, doc, 20, 2, AnnualTitle(doc, pic));
    }
    const FontSpec font = surface.GetFont();
    surface.SetFont(FontSpec{font.face, 10, font.weight});
    // On the main view, fitting starts at font height 10, with a chart side of 150 units, and
    // stops 4 units above the view's bottom.
    DrawAnnualFitted(surface, doc, pic, 20, 20, kMainViewWidth - 20 - 4, 150, kMainViewHeight - 4);
    surface.SetFont(font);
}

void DrawAnnualChartForm(DrawingSurface& surface, const ReportDocument& doc) {
    const AnnualPicture pic = ComputeAnnualPicture(doc);
    const int b = DrawHeading(surface, doc, 720, 720);
    const BlockPage page(surface);
    blocks::PlainText(page, doc, 720, b + 360, AnnualTitle(doc, pic));
    // On paper, the margins are 720 twips, the chart side is 4320 twips, and the block must end
    // 720 above the page's bottom.
    DrawAnnualFitted(surface, doc, pic, 720, b + 360 + page.h() + 360, kPrintPageWidth - 2 * 720, 4320,
                     kPrintPageHeight - 720);
}

std::vector<SadeSatiSpan> DocumentSadeSati(const ReportDocument& doc, bool& ok) {
    const int moonSign = doc.chart.positionSeconds[kMoon] / 108000;
    // The span ends at 1 January after the last year; a 1950 birth, for example, is searched
    // through the end of 2050.
    const int last = std::min(2400, doc.chart.year + 100);
    return SadeSatiSpans(EngineFor(doc.chart), moonSign, DayNumber(1, 1, doc.chart.year), DayNumber(1, 1, last + 1),
                         ok);
}

void DrawSadeSatiPage(DrawingSurface& surface, const ReportDocument& doc) {
    {
        const BlockPage page(surface);
        blocks::PlainText(page, doc, 20, 2, SadeSatiTitle(doc));
    }
    const FontSpec font = surface.GetFont();
    surface.SetFont(FontSpec{font.face, 10, font.weight});
    // The table is drawn at font height 10 below the title, and the caller's font is set back
    // afterwards.
    DrawSadeSatiBlock(surface, doc, 20, 20);
    surface.SetFont(font);
}

void DrawSadeSatiForm(DrawingSurface& surface, const ReportDocument& doc) {
    const int b = DrawHeading(surface, doc, 720, 720);
    const BlockPage page(surface);
    // The printed form puts the title 360 twips below the heading and the table one line and 360
    // twips further down.
    blocks::PlainText(page, doc, 720, b + 360, SadeSatiTitle(doc));
    DrawSadeSatiBlock(surface, doc, 720, b + 360 + page.h() + 360);
}

}  // namespace vantaro
