#pragma once

// The text report ("Chart as Text"): the chart written as a plain text file.
// In order: a header with the birth data, the chart information block, the
// Systems Approach block ("SA Info"), the Rashi chart drawn with characters
// in the chart style, a second chart (a divisional chart, Ashtakavarga or
// Shripati), the Iyer house table ("Iyer Info"), the Vimshottari bhuktis
// ("Dashas"), the antardashas of other dasha systems, the yogas ("Yogas")
// and the chart notes ("Chart Notes").  Everything comes from the
// chart record; the report computes nothing astrological but the list of
// functional malefics that closely conjoin or aspect a planet, and the yogas
// judged by the table of analysis/yogas.h.
//
// The report writes to a plain output stream.  Every line end of the report
// is written as the context's line end (carriage return + line feed in the
// file, as the program has always written it).  Dates of the dasha list come
// from a formatter that the caller hands in, so that this code stays free of
// any user-interface library.

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "chart/chart_record.h"
#include "engine/calendar.h"
#include "reports/char_grid.h"
#include "reports/report_options.h"

namespace vantaro {

// A start date of a period as text, "date only in the user's locale".
using ReportDateFormatter = std::function<std::string(const CivilDate&)>;

// The date as "YYYY-MM-DD", the formatter used when none is given.
std::string IsoDateText(const CivilDate& date);

// What the report reads from the chart document besides the chart record
// (the `notes` are the record's).
struct TextReportDocument {
    const ChartRecord& chart;
    int chartStyle = kNorthFrame;     // 1 North, 2 South, 3 East, 4 West; others draw North
    bool contemporaryDashas = false;  // the "Contemporary" dasha display
};

// The surroundings of one run of the report.
struct TextReportContext {
    double todayDateValue = 0.0;     // the present moment as a calendar date value, days
                                     // (read only by the contemporary dasha list)
    ReportDateFormatter formatDate;  // empty: IsoDateText
    std::string lineEnd = "\r\n";    // written for every line end of the report
    // The moment of the KP section's ruling planets (a clock time of the
    // chart's zone at its place); none: the section has no ruling planets.
    std::optional<BirthData> kpRulingMoment;
};

enum class TextReportStatus {
    kWritten,      // the whole report was written
    kNotCreated,   // the file could not be created: nothing written, nothing to show
    kWriteFailed,  // a write failed; the rest was not written: show kErrorWritingFile
};

// The message shown when a write of the report fails.
inline constexpr const char* kErrorWritingFile = "Error Writing File";

// Writes the whole report to `out`.  The "Chart Info" block is written
// whatever the flags say; "Iyer Info" makes the second chart Shripati.
// Stops at the first failed write and returns kWriteFailed.
TextReportStatus writeTextReport(std::ostream& out, const TextReportOptions& options,
                                 const TextReportDocument& document, const TextReportContext& context);

// --- Pieces of the report, for the smaller exports and for tests ----------

// Draws one chart of the report into a cleared grid: the frame of `style`
// (others than 1..4 draw North) and the chart's contents.  `chartIndex` 0 is
// the Rashi chart (bodies with degree and minute), 1..21 an entry of the
// "Second Chart" list (labels only, or the Ashtakavarga totals); any other
// index draws the frame alone.  Labels are the upper-case two-letter body
// labels of the chart's `language`.
void DrawReportChart(CharGrid& grid, const ChartRecord& chart, int style, int chartIndex);

// The panchanga lines of the chart information block, each ending in "\n":
// the node and dasha year with the internet time, the weekday with the
// sunrise, the tithi, the yoga point with its yogi, avayogi and duplicate
// yogi, and the dagdha signs.
std::string PanchangaText(const ChartRecord& chart);

}  // namespace vantaro
