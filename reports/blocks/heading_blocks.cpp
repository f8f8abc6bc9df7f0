// The heading block, the natal and transit positions tables and the Iyer
// house table.

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "chart/dasha.h"
#include "chart/names.h"
#include "chart/panchanga.h"
#include "chart/zone_name.h"
#include "display/drawer_support.h"
#include "engine/ayanamsha.h"
#include "engine/ayanamsha_catalogue.h"
#include "engine/chart_engine.h"
#include "reports/blocks/block_support.h"
#include "reports/blocks/report_blocks.h"

namespace vantaro {

using blocks::BlockPage;
using blocks::Format;
using blocks::Mod;

namespace {

// Column offsets of the positions tables, in units of u.
constexpr int kLabelColumn = 0;
constexpr int kDegreeColumn = 24;
constexpr int kSignColumn = 40;
constexpr int kMinuteColumn = 54;
constexpr int kNakshatraColumn = 76;  // the transit table: whole degrees of the speed
constexpr int kSpeedMinuteColumn = 96;
constexpr int kSpeedSecondColumn = 112;
constexpr int kLordColumn = 136;
constexpr int kTableWidth = 152;

std::string LordText(const ReportDocument& doc, int lord) { return DashaLordAbbrev2(lord, doc.chart.language); }

// "Yoga Pt: ..." and "AviYogi: ..." of the yoga point of the chart.
std::string YogaPointLine(const ReportDocument& doc) {
    const ChartRecord& c = doc.chart;
    const int y = std::abs(c.yogaPoint);
    return Format("Yoga Pt: %0d:%02d %s  Yogi:%s", (y / 60) % 30, y % 60,
                  SignAbbrev2(YogaPointSign(c.yogaPoint), c.language).c_str(),
                  LordText(doc, YogiLord(c.yogaPoint)).c_str());
}

std::string AvayogiLine(const ReportDocument& doc) {
    const ChartRecord& c = doc.chart;
    return Format("AviYogi:%s  DupYogi: %s", LordText(doc, AvayogiLord(c.avayogiPoint)).c_str(),
                  DuplicateYogiLord(c.yogaPoint).c_str());
}

std::string TithiLine(const ReportDocument& doc) { return "Tithi: " + TithiName(doc.chart.tithi); }

// The frame, title and head line shared by both positions tables; returns
// the row height r.
struct TableFrame {
    int r = 0;
    int firstRow = 0;  // y of the first body row
    int bottom = 0;    // y of the frame's bottom line
};

// The rows' texts take a font that fits rows r apart (compact rows are
// shorter than the block's font).
void SelectRowFont(DrawingSurface& surface, const BlockPage& page, int r) {
    blocks::SelectStackedFont(surface, page, std::min(r, page.h()));
}

// The frame reaches `bottom` below y (a multiple of r and a remainder).
TableFrame DrawTableFrame(const BlockPage& page, const ReportDocument& doc, int x, int y, bool compact, double rowsDown,
                          const std::string& title) {
    TableFrame f;
    f.r = compact ? page.h() - page.U(2) : page.h();
    const int r = f.r;
    const int right = x + page.U(kTableWidth) + r / 2;
    f.bottom = y + static_cast<int>(rowsDown * r);
    page.Rect(x - r / 2, y - r / 2, right, f.bottom);
    // Compact rows are shorter than the font: the title and the rows take a
    // font as high as a row.
    SelectRowFont(page.surface(), page, r);
    blocks::PlainText(page, doc, x, y - r / 4, title);
    page.Line(x - r / 2, y + r, right, y + r);
    f.firstRow = y + r + r / 4;
    return f;
}

// Where the degree, sign and minute of a longitude and the column after
// them stand in a table at x: at their columns, or further right when the
// widest degree, sign (the Sanskrit abbreviations are wider) or minute
// would reach into the next column.
struct LongitudeColumns {
    int degree = 0;
    int sign = 0;
    int minute = 0;
    int next = 0;  // the nakshatra, or the transit table's speed
};

LongitudeColumns LongitudeColumnsAt(const BlockPage& page, const ReportDocument& doc, int x) {
    const int gap = std::max(3, page.Width(" ") / 2);
    int widestSign = 0;
    for (int sign = 0; sign < 12; ++sign) {
        widestSign = std::max(widestSign, page.Width(SignAbbrev2(sign, doc.chart.language)));
    }
    LongitudeColumns at;
    at.degree = x + page.U(kDegreeColumn);
    at.sign = std::max(x + page.U(kSignColumn), at.degree + page.Width("29°") + gap);
    at.minute = std::max(x + page.U(kMinuteColumn), at.sign + widestSign + gap);
    at.next = std::max(x + page.U(kNakshatraColumn), at.minute + page.Width("59'") + gap);
    return at;
}

// Sign, degree and minute of a longitude (arc-minutes) at the table's columns.
void DrawLongitude(const BlockPage& page, const ReportDocument& doc, const LongitudeColumns& at, int rowY,
                   int32_t arcMinutes) {
    const int m = Mod(arcMinutes, 21600);
    blocks::PlainText(page, doc, at.degree, rowY, Format("%2d°", (m / 60) % 30));
    blocks::PlainText(page, doc, at.sign, rowY, SignAbbrev2(m / 1800, doc.chart.language));
    blocks::PlainText(page, doc, at.minute, rowY, Format("%02d'", m % 60));
}

// A bhava point in arc-seconds, rounded to arc-minutes, as "15° Ar 23'".
std::string BhavaPointText(const ReportDocument& doc, int32_t arcSeconds) {
    const int m = Mod((arcSeconds + 30) / 60, 21600);
    return Format("%2d° %s %02d'", (m / 60) % 30, SignAbbrev2(m / 1800, doc.chart.language).c_str(), m % 60);
}

// The text, or its longest beginning that fits `width` with an ellipsis
// after it (only the ellipsis when nothing more fits).
std::string ElideToWidth(const DrawingSurface& surface, const std::string& text, int width) {
    if (surface.MeasureText(text).width <= width) return text;
    static const std::string kEllipsis = "\u2026";
    std::string head = text;
    while (!head.empty()) {
        // Drop the last UTF-8 code point (its lead byte and continuation bytes), then blanks.
        size_t cut = head.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(head[cut]) & 0xC0) == 0x80) --cut;
        head.erase(cut);
        while (!head.empty() && head.back() == ' ') head.pop_back();
        if (surface.MeasureText(head + kEllipsis).width <= width) return head + kEllipsis;
    }
    return kEllipsis;
}

// The short form of an ayanamsha's label: without a parenthesis or a
// second clause ("True Pushya (PVRN Rao)" is "True Pushya") where that
// still names one ayanamsha of the catalogue; a user-defined one by its
// value alone ("User 23.5000").
std::string ShortAyanamshaLabel(const ChartRecord& c) {
    std::string label = AyanamshaLabel(c.ayanamsha, c.preciseAyanamsha, c.ephemeris);
    if (label.rfind("User ", 0) == 0) return label.substr(0, label.find(" at "));
    const size_t cut = label.find_first_of("(,=");
    if (cut == std::string::npos) return label;
    std::string head = label.substr(0, cut);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    for (const AyanamshaEntry& entry : AyanamshaCatalogue()) {
        if (entry.label != label && std::string(entry.label).rfind(head, 0) == 0) return label;
    }
    return head;
}

}  // namespace

// Draws a text that must end before x = `right`: in the surface's font, or a
// smaller one a step at a time down to two thirds of it, then shortened with
// an ellipsis.  The font is put back.
void FittedText(DrawingSurface& surface, const BlockPage& page, const ReportDocument& doc, int x, int down,
                const std::string& text, int right) {
    const drawing::FontScope fontScope(surface);
    FontSpec font = surface.GetFont();
    const int floor = std::max(1, font.height * 2 / 3);
    while (font.height > floor && x + page.Width(text) > right) {
        --font.height;
        surface.SetFont(font);
    }
    blocks::PlainText(page, doc, x, down, ElideToWidth(surface, text, right - x));
}

std::vector<std::string> HeadingSettingsForms(const ChartRecord& c) {
    const int ayanamsha = std::abs(c.speeds[0] / 60);  // arc-minutes
    const std::string value = Format("%d:%02d", ayanamsha / 60, ayanamsha % 60);
    const std::string year = DashaYearChoiceOf(c.dashaYear).label;
    const std::string node = c.meanNode ? "Mean Node" : "True Node";
    // The ayanamsha by the name it was cast with: the kind's name with the
    // classic ephemeris (as it always read), the catalogue's label with the
    // precise one.
    const std::string label = AyanamshaLabel(c.ayanamsha, c.preciseAyanamsha, c.ephemeris);
    // A chart of the precise ephemeris says so, so that two printouts of the
    // same birth can be told apart; a classic one reads as it always did.
    if (c.ephemeris != kPreciseEphemeris) return {label + " Ayanamsha: " + value + "  " + year + "   " + node};
    const std::string shortLabel = ShortAyanamshaLabel(c);
    return {
        label + " Ayanamsha: " + value + "  " + year + "   " + node + "   Precise Ephemeris",
        label + " Ayanamsha: " + value + "  " + year + "  " + node + "  Precise",
        shortLabel + " Ayanamsha: " + value + "  " + year + "  " + node + "  Precise",
        shortLabel + " " + value + "  " + year + "  " + node + "  Precise",
    };
}

int DrawHeadingSettings(DrawingSurface& surface, const ReportDocument& doc, int x, int y, int right) {
    const BlockPage page(surface);
    const blocks::ColorScope colorScope(surface);
    // The first of its forms that ends before `right`, else the shortest in
    // a font made smaller as far as two thirds, else shortened.
    const int end = right > 0 ? right : INT_MAX;
    const std::vector<std::string> forms = HeadingSettingsForms(doc.chart);
    const auto fits = std::find_if(forms.begin(), forms.end(),
                                   [&](const std::string& form) { return x + page.Width(form) <= end; });
    if (fits != forms.end()) {
        blocks::PlainText(page, doc, x, y, *fits);
    } else {
        FittedText(surface, page, doc, x, y, forms.back(), end);
    }
    return y + page.h();
}

int DrawHeading(DrawingSurface& surface, const ReportDocument& doc, int x, int y, const TextObstacle* obstacle,
                int right) {
    const drawing::FontScope fontScope(surface);
    const BlockPage page(surface);
    // Five lines a font's height apart.
    blocks::SelectStackedFont(surface, page, page.h());
    const blocks::ColorScope colorScope(surface);
    const ChartRecord& c = doc.chart;
    const int h = page.h();
    // A line beside the obstacle ends a blank's width before it.
    const auto line = [&](int lineY, const std::string& text) {
        if (obstacle != nullptr && lineY + h > obstacle->top && lineY < obstacle->bottom) {
            blocks::PlainText(page, doc, x, lineY, ElideToWidth(surface, text, obstacle->left - page.Width(" ") - x));
        } else {
            blocks::PlainText(page, doc, x, lineY, text);
        }
    };

    line(y, c.name);

    const int zone = std::abs(c.zoneOffset);
    std::string when = DocumentDateTime(doc, CivilDate{c.month, c.day, c.year}, c.hour, c.minute, c.second);
    when += Format(c.zoneOffset < 0 ? " Zone: -%02d:%02d " : " Zone:  %02d:%02d ", zone / 60, zone % 60);
    when += ZoneNameForPeople(c.zoneName);
    when += Format("  Internet: %d beats", c.internetBeats);
    line(y + h, when);

    line(y + 2 * h, c.place);

    const int lon = std::abs(c.longitude);
    const int lat = std::abs(c.latitude);
    std::string where = Format(c.longitude < 0 ? "Longitude: %dE%02d" : "Longitude: %dW%02d", lon / 60, lon % 60);
    where += "  ";
    where += Format(c.latitude < 0 ? "Latitude: %dS%02d" : "Latitude: %dN%02d", lat / 60, lat % 60);
    where += Format("  CurPer: %s/%s/%s", LordText(doc, c.currentMahaLord).c_str(),
                    LordText(doc, c.currentAntarLord).c_str(), LordText(doc, c.currentPratyantarLord).c_str());
    line(y + 3 * h, where);

    // The settings line ends before the obstacle beside it.
    const int lineY = y + 4 * h;
    int end = right;
    if (obstacle != nullptr && lineY + h > obstacle->top && lineY < obstacle->bottom) {
        const int beside = obstacle->left - page.Width(" ");
        end = end > 0 ? std::min(end, beside) : beside;
    }
    DrawHeadingSettings(surface, doc, x, lineY, end);
    return y + 5 * h;
}


int DrawPositions(DrawingSurface& surface, const ReportDocument& doc, int x, int y, bool compact) {
    const drawing::FontScope fontScope(surface);
    const BlockPage page(surface);
    const blocks::ColorScope colorScope(surface);
    const ChartRecord& c = doc.chart;
    const bool flag = doc.display.colorCharts;

    const TableFrame f = DrawTableFrame(page, doc, x, y, compact, compact ? 12 : 16, "Rashi Chart");
    const LongitudeColumns at = LongitudeColumnsAt(page, doc, x);
    int widestNakshatra = 0;
    for (int n = 0; n < 27; ++n) widestNakshatra = std::max(widestNakshatra, page.Width(blocks::NakshatraText(n)));
    const int lordX = std::max(x + page.U(kLordColumn), at.next + widestNakshatra + std::max(3, page.Width(" ") / 2));
    const int r = f.r;
    int rowY = f.firstRow;
    for (int b = 0; b < kBodyCount; ++b, rowY += r) {
        const int32_t p = Mod(c.positions[b], 21600);
        blocks::StatusText(page, doc, flag, c.saStatus[b], x + page.U(kLabelColumn), rowY,
                           drawing::BodyLabel(b, c.speeds[b], c.language));
        DrawLongitude(page, doc, at, rowY, p);
        const int nakshatra = p / 800;
        blocks::PlainText(page, doc, at.next, rowY, blocks::NakshatraText(nakshatra));
        blocks::PlainText(page, doc, lordX, rowY, LordText(doc, NakshatraLord(nakshatra)));
    }
    if (!compact) {
        // The panchanga lines, half a row below the last body.
        rowY += r / 2;
        std::string day = "Day: " + WeekdayName(Weekday(CivilDate{c.month, c.day, c.year})) + "   ";
        if (c.sunrise == -1) {
            day += "Below";
        } else if (c.sunrise < 0) {
            day += "Above";
        } else {
            day += Format("Sunrise: %d:%02d AM", c.sunrise / 60, c.sunrise % 60);
        }
        // The day line ends inside the frame (a long weekday and sunrise).
        FittedText(surface, page, doc, x, rowY, day, x + page.U(kTableWidth));
        blocks::PlainText(page, doc, x, rowY + r, TithiLine(doc));
        blocks::PlainText(page, doc, x, rowY + 2 * r, YogaPointLine(doc));
        blocks::PlainText(page, doc, x, rowY + 3 * r, AvayogiLine(doc));
    }
    return f.bottom;
}

int DrawTransitPositions(DrawingSurface& surface, const ReportDocument& doc, int x, int y, bool compact) {
    const drawing::FontScope fontScope(surface);
    const BlockPage page(surface);
    const blocks::ColorScope colorScope(surface);
    const ChartRecord& c = doc.chart;
    const bool flag = doc.display.colorCharts;

    // The title and nine bodies: ten rows inside the frame, which leaves a
    // quarter row below the last body as above the title.
    constexpr double kBottomRows = 10.5;
    const TableFrame f = DrawTableFrame(page, doc, x, y, compact, kBottomRows, "Transits " + c.transitMomentText);
    const LongitudeColumns at = LongitudeColumnsAt(page, doc, x);
    // The speed's minutes and seconds move right only when the widest degrees
    // and minutes before them would reach into them.
    const int gap = std::max(3, page.Width(" ") / 2);
    const int speedMinuteX = std::max(x + page.U(kSpeedMinuteColumn), at.next + page.Width("-29°") + gap);
    const int speedSecondX = std::max(x + page.U(kSpeedSecondColumn), speedMinuteX + page.Width("59'") + gap);
    const int r = f.r;
    int rowY = f.firstRow;
    for (int b = 1; b < kBodyCount; ++b, rowY += r) {
        const int s = c.transitSpeeds[b];  // arc-seconds per day
        blocks::StatusText(page, doc, flag, c.transitSaStatus[b], x + page.U(kLabelColumn), rowY,
                           drawing::BodyLabel(b, s, c.language));
        DrawLongitude(page, doc, at, rowY, c.transitPositions[b]);
        const int as = std::abs(s);
        blocks::PlainText(page, doc, at.next, rowY, s >= 0 ? Format("%3d°", s / 3600) : Format("-%2d°", as / 3600));
        blocks::PlainText(page, doc, speedMinuteX, rowY, Format("%02d'", std::abs(s / 60) % 60));
        blocks::PlainText(page, doc, speedSecondX, rowY, Format("%02d\"", as % 60));
    }
    return f.bottom;
}

int DrawHouseTable(DrawingSurface& surface, const ReportDocument& doc, int x, int y, int right) {
    const drawing::FontScope fontScope(surface);
    const BlockPage page(surface);
    const blocks::ColorScope colorScope(surface);
    const ChartRecord& c = doc.chart;

    // The texts of the twelve rows: house, madhya, sandhi, nakshatra, lord.
    std::array<std::array<std::string, 5>, 12> rows;
    for (int house = 1; house <= 12; ++house) {
        const int32_t madhya = c.bhavaPoints[static_cast<size_t>(2 * house - 2)];
        const int32_t sandhi = c.bhavaPoints[house == 1 ? 23 : static_cast<size_t>(2 * house - 3)];
        const int nakshatra = Mod((madhya + 30) / 48000, 27);
        rows[static_cast<size_t>(house - 1)] = {Format("%2d", house), BhavaPointText(doc, madhya),
                                                BhavaPointText(doc, sandhi), blocks::NakshatraText(nakshatra),
                                                LordText(doc, NakshatraLord(nakshatra))};
    }
    const std::string tithi = TithiLine(doc);
    const std::string dagdha = "Dagha Rashis: " + DagdhaSigns(c.tithi);
    const std::string yoga = YogaPointLine(doc);
    const std::string avayogi = AvayogiLine(doc);

    // Columns at 0, 16, 64, 112 and 172 u; a column moves right only when the
    // widest text of the column before it would reach into it.
    constexpr int kColumns[5] = {0, 16, 64, 112, 172};
    const int lordHeadShift = page.U(172) - page.U(168);
    std::array<int, 5> columnX{};
    int tableRight = 0;
    constexpr const char* kHeads[5] = {"Hs", "Madhya", "Sandhi", "Nakshatra", "Lord"};
    int lordHeadX = 0;
    const auto layOut = [&]() {
        const int gap = page.Width(" ");
        for (size_t k = 0; k < 5; ++k) {
            columnX[k] = x + page.U(kColumns[k]);
            if (k == 0) continue;
            int widest = page.Width(kHeads[k - 1]);
            for (const auto& row : rows) widest = std::max(widest, page.Width(row[k - 1]));
            columnX[k] = std::max(columnX[k], columnX[k - 1] + widest + gap);
        }
        // "Lord" stands a little left of its column, but clear of "Nakshatra".
        lordHeadX = std::max(columnX[4] - lordHeadShift, columnX[3] + page.Width(kHeads[3]) + gap);
        tableRight = std::max(x + page.U(188), lordHeadX + page.Width(kHeads[4]));
        for (const auto& row : rows) tableRight = std::max(tableRight, columnX[4] + page.Width(row[4]));
        for (const std::string* line : {&tithi, &dagdha, &yoga, &avayogi}) {
            tableRight = std::max(tableRight, x + page.Width(*line));
        }
    };
    // A table that would pass `right` is drawn in a smaller font, a step at
    // a time, down to two thirds of the block's font; the rows keep their places.
    layOut();
    FontSpec font = surface.GetFont();
    const int floor = std::max(1, font.height * 2 / 3);
    while (right > 0 && tableRight > right && font.height > floor) {
        --font.height;
        surface.SetFont(font);
        layOut();
    }

    for (size_t k = 0; k < 4; ++k) blocks::PlainText(page, doc, columnX[k], y, kHeads[k]);
    blocks::PlainText(page, doc, lordHeadX, y, kHeads[4]);
    const int lineRight = std::max(x + page.U(188), lordHeadX + page.Width(kHeads[4]));
    page.Line(x, y + page.U(14), lineRight, y + page.U(14));

    const int step = page.U(14);
    int rowY = y + page.U(16);
    for (const auto& row : rows) {
        for (size_t k = 0; k < 5; ++k) blocks::PlainText(page, doc, columnX[k], rowY, row[k]);
        rowY += step;
    }
    // rowY is where a thirteenth row would stand.
    int lineY = rowY + page.U(8);
    blocks::PlainText(page, doc, x, lineY, tithi);
    lineY += step;
    blocks::PlainText(page, doc, x, lineY, dagdha);
    lineY += step;
    blocks::PlainText(page, doc, x, lineY, yoga);
    lineY += step;
    blocks::PlainText(page, doc, x, lineY, avayogi);
    return lineY;
}

}  // namespace vantaro
