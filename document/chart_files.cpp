/*
 * Routes chart files to their readers by extension and casts charts from the birth data they hold.
 * Reading yields only a BirthData, which is laid over a copy of the caller's chart so that the
 * chart's other settings carry over. ComputeChart then fills in the rest, and the caller's chart
 * is replaced only when the cast succeeds.
 */
#include "document/chart_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "casting/compute_chart.h"
#include "document/handheld_db.h"
#include "document/quick_chart.h"
#include "document/tlv_file.h"
#include "document/vto_file.h"
#include "engine/swiss_ephemeris.h"

namespace vantaro {

ChartFileKind ChartFileKindOf(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // The extension is lower-cased so that "A.VTO" and "a.vto" match alike; a path with no
    // extension gives an empty string and so kUnknown.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".vto") return ChartFileKind::kVto;
    if (ext == ".tlv") return ChartFileKind::kTlv;
    if (ext == ".qck") return ChartFileKind::kQuickChart;
    if (ext == ".pdb") return ChartFileKind::kHandheld;
    return ChartFileKind::kUnknown;
}

FileResult<BirthData> ReadBirthDataFile(const std::string& path, int index) {
    switch (ChartFileKindOf(path)) {
        case ChartFileKind::kVto: {
            // Reads the whole VTO chart but keeps only its birth data. `index` is passed only to
            // the quick-chart and handheld readers.
            FileResult<VtoChart> chart = ReadVtoFile(path);
            if (!chart.ok()) return FileResult<BirthData>::Failure(chart.status);
            return FileResult<BirthData>::Success(std::move(chart.value.birth));
        }
        case ChartFileKind::kTlv: return ImportTlvFile(path);
        case ChartFileKind::kQuickChart: return ImportQuickRecord(path, index);
        case ChartFileKind::kHandheld: return ReadHandheldRecord(path, index);
        case ChartFileKind::kUnknown: break;
    }
    return FileResult<BirthData>::Failure(CannotReadMessage(
        "chart file", path, "its kind is not known (the extension must be .vto, .tlv, .qck or .pdb)"));
}

ChartRecord RecastWithBirthData(const ChartRecord& base, const BirthData& birth, const PresentMoment& now) {
    ChartRecord chart = base;
    // Assigns only the BirthData part of the copy, leaving the rest of base in place. Unlike
    // CastWithBirthData, this returns the recast chart whatever ComputeChart reports.
    static_cast<BirthData&>(chart) = birth;
    ComputeChart(chart, now);
    return chart;
}

std::optional<ChartRecord> CastWithBirthData(const ChartRecord& base, const BirthData& birth,
                                             const PresentMoment& now) {
    ChartRecord chart = base;
    static_cast<BirthData&>(chart) = birth;
    if (!ComputeChart(chart, now)) return std::nullopt;
    return chart;
}

// `chart` is both the settings to cast with and the result; it is left untouched when reading or
// casting fails.
FileStatus LoadChartFile(const std::string& path, int index, const PresentMoment& now, ChartRecord& chart) {
    const FileResult<BirthData> birth = ReadBirthDataFile(path, index);
    if (!birth.ok()) return birth.status;
    std::optional<ChartRecord> cast = CastWithBirthData(chart, birth.value, now);
    if (!cast) return FileStatus::Failure(PreciseMomentFailure());
    chart = std::move(*cast);
    return FileStatus::Success();
}

FileStatus OpenVtoChart(const std::string& path, const PresentMoment& now, ChartRecord& chart) {
    const FileResult<VtoChart> file = ReadVtoFile(path);
    if (!file.ok()) return file.status;
    std::optional<ChartRecord> cast = CastWithBirthData(chart, file.value.birth, now);
    if (!cast) return FileStatus::Failure(PreciseMomentFailure());
    chart = std::move(*cast);
    return FileStatus::Success();
}

FileStatus SaveVtoChart(const std::string& path, const ChartRecord& chart) {
    return WriteVtoFile(path, VtoChartOf(chart));
}

}  // namespace vantaro
