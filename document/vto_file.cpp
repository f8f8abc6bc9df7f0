#include "document/vto_file.h"

#include <cmath>
#include <limits>
#include <utility>

#include "base/file_access.h"
#include "document/birth_data_check.h"
#include "document/byte_stream.h"

namespace vantaro {

namespace {

constexpr const char* kKind = "chart file";

// dashaStart as the file stores it: whole days, truncated toward zero; 0 when
// the value does not fit the field.
int32_t StoredDashaStart(double dashaStart) {
    if (!std::isfinite(dashaStart) || dashaStart <= static_cast<double>(std::numeric_limits<int32_t>::min()) - 1.0 ||
        dashaStart >= static_cast<double>(std::numeric_limits<int32_t>::max()) + 1.0) {
        return 0;
    }
    return static_cast<int32_t>(dashaStart);
}

}  // namespace

std::vector<uint8_t> SerializeVtoChart(const VtoChart& chart) {
    const BirthData& b = chart.birth;
    ByteWriter w;
    w.WriteString("VTOS");
    w.WriteI16(static_cast<int16_t>(kVtoVersion));
    w.WriteI32(0);
    w.WriteString(b.name);
    w.WriteString(b.place);
    w.WriteI32(b.month);
    w.WriteI32(b.day);
    w.WriteI32(b.year);
    w.WriteI32(b.hour);
    w.WriteI32(b.minute);
    w.WriteI32(b.longitude);
    w.WriteI32(b.latitude);
    w.WriteI32(b.zoneHours);
    w.WriteI32(b.zoneMinutes);
    w.WriteString(b.zoneName);
    w.WriteI32(StoredDashaStart(chart.dashaStart));
    w.WriteI32(b.second);
    w.WriteI32(0);
    for (const int32_t p : chart.positions) w.WriteI32(p);
    for (const int32_t s : chart.speeds) w.WriteI32(s);
    w.WriteString(b.notes);
    return w.Take();
}

FileResult<VtoChart> ParseVtoChart(std::span<const uint8_t> bytes, const std::string& fileName) {
    ByteReader r(bytes);
    std::string magic;
    int16_t version = 0;
    BirthData b;
    int32_t dashaStart = 0;
    int32_t second = 0;
    VtoChart chart;

    r.ReadString(magic, "magic");
    r.ReadI16(version, "version");
    r.Skip(4, "reserved word after the version");
    r.ReadString(b.name, "name");
    r.ReadString(b.place, "place");
    r.ReadI32(b.month, "month");
    r.ReadI32(b.day, "day");
    r.ReadI32(b.year, "year");
    r.ReadI32(b.hour, "hour");
    r.ReadI32(b.minute, "minute");
    r.ReadI32(b.longitude, "longitude");
    r.ReadI32(b.latitude, "latitude");
    r.ReadI32(b.zoneHours, "zone hours");
    r.ReadI32(b.zoneMinutes, "zone minutes");
    r.ReadString(b.zoneName, "zone name");
    r.ReadI32(dashaStart, "dasha start");
    r.ReadI32(second, "second");
    r.Skip(4, "reserved word after the second");
    for (auto& p : chart.positions) r.ReadI32(p, "positions");
    for (auto& s : chart.speeds) r.ReadI32(s, "speeds");
    if (version > 1) r.ReadString(b.notes, "notes");
    if (r.failed()) return FileResult<VtoChart>::Failure(CannotReadMessage(kKind, fileName, r.problem()));

    b.second = version > 2 ? second : 0;
    if (const std::string problem = BirthDataRangeProblem(b); !problem.empty()) {
        return FileResult<VtoChart>::Failure(CannotReadMessage(kKind, fileName, problem));
    }
    b.timeOfDay = TimeOfDaySeconds(b.hour, b.minute, b.second);
    b.zoneOffset = ZoneOffsetFromParts(b.zoneHours, b.zoneMinutes);

    chart.birth = std::move(b);
    chart.dashaStart = dashaStart;
    chart.version = version;
    return FileResult<VtoChart>::Success(std::move(chart));
}

FileResult<VtoChart> ReadVtoFile(const std::string& path) {
    const FileBytes file = ReadWholeFile(path);
    if (file.error != FileError::kNone) {
        return FileResult<VtoChart>::Failure(CannotReadMessage(kKind, path, FileErrorProblem(file.error, file.detail)));
    }
    return ParseVtoChart(file.bytes, path);
}

FileStatus WriteVtoFile(const std::string& path, const VtoChart& chart, const AtomicWrite& how) {
    const std::vector<uint8_t> bytes = SerializeVtoChart(chart);
    const WriteOutcome outcome = WriteFileAtomically(path, bytes, how);
    if (outcome.error != FileError::kNone) {
        return FileStatus::Failure(CannotSaveMessage(kKind, path, FileErrorProblem(outcome.error, outcome.detail)));
    }
    return FileStatus::Success();
}

VtoChart VtoChartOf(const ChartRecord& chart) {
    VtoChart v;
    v.birth = static_cast<const BirthData&>(chart);
    v.positions = chart.positions;
    v.speeds = chart.speeds;
    v.dashaStart = chart.dashaStart;
    return v;
}

}  // namespace vantaro
