/*
 * Builds the tabular ephemeris. EphemerisDates gives the row dates, ComputeEphemeris evaluates the
 * chart engine at local midnight of each date, EphemerisRowText and EphemerisLines format the rows
 * under a heading and column line, and EphemerisText joins them with CRLF. The yearly step is
 * handled apart from the fixed day steps.
 */
#include "tools/ephemeris_table.h"

#include <cstdio>

#include "chart/engine_for.h"
#include "chart/names.h"
#include "engine/chart_engine.h"

namespace vantaro {
namespace {

int StepDays(EphemerisStep step) {
    switch (step) {
        case EphemerisStep::kDaily: return 1;
        case EphemerisStep::kWeekly: return 7;
        case EphemerisStep::kMonthly: return 30;
        // Yearly has no fixed day count; EphemerisDates takes it out before this value is used.
        case EphemerisStep::kYearly: return 0;
    }
    return 1;
}

constexpr const char* kEnglishColumns =
    "Date          Sun      Moon     Mars      Mercury   Jupiter   Venus     Saturn    Rahu";
constexpr const char* kSanskritColumns =
    "Date          Surya    Chandra  Mangal    Bhudhi    Guru      Shukra    Shani     Rahu";

// Characters of a UTF-8 text: every byte that does not continue a sequence.
int CodePoints(const std::string& text) {
    int count = 0;
    for (char c : text) {
        // Counts each byte whose top two bits are not 10, so "15°" counts 3, not 4.
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
    }
    return count;
}

}  // namespace

std::vector<CivilDate> EphemerisDates(const CivilDate& start, EphemerisStep step, int count) {
    std::vector<CivilDate> dates;
    // A negative count reserves nothing, and the loops below then add no dates.
    dates.reserve(static_cast<size_t>(count > 0 ? count : 0));
    if (step == EphemerisStep::kYearly) {
        for (int k = 0; k < count; ++k) {
            // Each year is built from the start's own month and day, so a clamped day never
            // carries on: 29 Feb 2024 gives 28 Feb 2025 and 29 Feb 2028.
            CivilDate d{start.month, start.day, start.year + k};
            const int last = DaysInMonth(d.month, d.year);
            if (d.day > last) d.day = last;
            dates.push_back(d);
        }
        return dates;
    }
    // Whole days from the start's day number; the day number of 0h UT falls
    // half a day before the integral day number that names the civil date.
    const double first = DayNumber(start.month, start.day, start.year) + 0.5;
    const int days = StepDays(step);
    // Each date is computed from the first day number directly, so monthly rows are exactly 30
    // days apart: 1 Jan, 31 Jan, 2 Mar in a leap year.
    for (int k = 0; k < count; ++k) dates.push_back(CalendarDate(first + k * days));
    return dates;
}

std::vector<EphemerisRow> ComputeEphemeris(const CivilDate& start, EphemerisStep step, const DefaultLocation& place,
                                           const ChartSettings& settings) {
    ChartEngine engine = EngineFor(settings);

    std::vector<EphemerisRow> rows;
    // Always the default kEphemerisRows dates.
    for (const CivilDate& date : EphemerisDates(start, step)) {
        EphemerisRow row;
        row.date = date;
        // Local midnight: UT = local time + zoneOffset.
        row.utSeconds = place.defaultZoneOffset * 60;
        // The moment is the date's day number shifted by the zone offset in days; this moment also
        // sets the centuries.
        const double dayNumber = DayNumber(date.month, date.day, date.year) + row.utSeconds * kDaysPerSecond;
        row.centuries = CenturiesOf(dayNumber);
        engine.ComputePositions(row.centuries, row.utSeconds, place.defaultLongitude, place.defaultLatitude,
                                row.positionSeconds.data(), row.motions.data());
        rows.push_back(row);
    }
    return rows;
}

std::string EphemerisRowText(const EphemerisRow& row, int language, const std::string& dateText) {
    std::string line = dateText;
    const int width = CodePoints(dateText);
    // A date of 10 characters gets 4 spaces; one of 15 or more gets 14.
    line += std::string(static_cast<size_t>(width > 14 ? 14 : 14 - width), ' ');
    for (int b = kSun; b <= kRahu; ++b) {
        // Worked: 54,420 arc-seconds gives p = 907, so 907/60 % 30 = 15 degrees, sign 907/1800 =
        // 0, 907 % 60 = 7 minutes, "15°" + sign + "07'".
        const int p = row.positionSeconds[b] / 60;  // arc-minutes
        char cell[32];
        std::snprintf(cell, sizeof cell, "%2d\u00B0%s%02d'", (p / 60) % 30,
                      SignAbbrev2((p / 1800) % 12, language).c_str(), p % 60);
        line += cell;
        // Sun, Moon and Rahu get no motion column here; Rahu gets only the "D" below.
        if (b >= kMars && b <= kSaturn) line += row.motions[b] < 0 ? "R" : " ";
        if (b == kRahu && row.motions[b] > 0) line += "D";
        line += ' ';
    }
    return line;
}

std::vector<std::string> EphemerisLines(const std::vector<EphemerisRow>& rows, int language,
                                        const std::string& midnightText, const std::string& zoneName,
                                        const EphemerisDateText& dateText, const std::string& settingsText) {
    std::vector<std::string> lines;
    lines.push_back("Ephemeris for: " + midnightText + "  " + zoneName + settingsText);
    // Any language other than kEnglish gets the Sanskrit column names.
    lines.push_back(language == kEnglish ? kEnglishColumns : kSanskritColumns);
    for (const EphemerisRow& row : rows) lines.push_back(EphemerisRowText(row, language, dateText(row.date)));
    return lines;
}

std::string EphemerisSettingsText(const ChartSettings& settings) {
    // Any ephemeris other than the precise one adds nothing to the heading.
    if (settings.ephemeris != kPreciseEphemeris) return {};
    return "  Precise Ephemeris  " + AyanamshaLabel(settings.ayanamsha, settings.preciseAyanamsha, settings.ephemeris) +
           " Ayanamsha";
}

std::string EphemerisText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace vantaro
