#pragma once

// One entry point for every kind of chart file the main program reads, and
// the step after reading: the chart is computed afresh from the birth data
// (the positions, speeds and dasha start a file may carry are not trusted).

#include <optional>
#include <string>

#include "chart/birth_data.h"
#include "chart/chart_record.h"
#include "document/file_status.h"

namespace vantaro {

enum class ChartFileKind {
    kUnknown,
    kVto,         // ".vto": the main program's chart file
    kTlv,         // ".tlv": the smaller program's chart file
    kQuickChart,  // ".qck": QuickChart records, one chart per line
    kHandheld,    // ".pdb": the handheld program's chart database
};

// The kind of a file by its extension, in any letter case.
ChartFileKind ChartFileKindOf(const std::string& path);

// The birth data of a chart file of any kind.  `index` (0-based) picks the
// line of a QuickChart file or the record of a handheld database and is
// ignored for the other kinds.
FileResult<BirthData> ReadBirthDataFile(const std::string& path, int index = 0);

// `base` with its birth data replaced and the whole chart computed for the
// present moment `now`; the settings and default location of `base` are kept.
ChartRecord RecastWithBirthData(const ChartRecord& base, const BirthData& birth, const PresentMoment& now);

// The same, or nothing when the precise ephemeris could not compute the
// chart (PreciseMomentFailure says why): a chart of zeros is never handed on.
std::optional<ChartRecord> CastWithBirthData(const ChartRecord& base, const BirthData& birth, const PresentMoment& now);

// Reads a chart file of any kind and computes the chart.  On failure `chart`
// is left exactly as it was.
FileStatus LoadChartFile(const std::string& path, int index, const PresentMoment& now, ChartRecord& chart);

// Reads a ".vto" file and computes the chart; on failure `chart` is left as
// it was.
FileStatus OpenVtoChart(const std::string& path, const PresentMoment& now, ChartRecord& chart);

// Writes the chart to a ".vto" file (atomically).
FileStatus SaveVtoChart(const std::string& path, const ChartRecord& chart);

}  // namespace vantaro
