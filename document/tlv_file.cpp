/*
 * Imports the smaller program's ".tlv" charts into the main program's birth data and chart files.
 * A file's bytes go through ReadWholeFile, then ParseTlvChart (the field layout), then
 * BirthDataFromTlv (plausibility, unit conversion and the birth chart's range check).
 * ConvertTlvFile writes one result as a ".vto" chart file. ConvertTlvFolder runs the same path
 * over a folder, writing each chart through WriteFileAtomically with one file-system sync at the
 * end, and gathers counts and messages into a TlvBatchResult. IsTlvFile decides by name or by the
 * leading mark whether a path takes this route at all.
 */
#include "document/tlv_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/file_access.h"
#include "document/birth_data_check.h"
#include "document/byte_stream.h"
#include "document/vto_file.h"
#include "engine/calendar.h"

namespace vantaro {

namespace {

// Names the file kind in every "cannot read" message this file builds.
constexpr const char* kKind = "Tilvara chart file";

// Beyond this magnitude a value cannot be a time in hours or an angle in
// degrees; refusing it also keeps the conversions to int well defined.
constexpr double kLargestPlausible = 1.0e6;

// NaN and the infinities fail isfinite; a finite value must also stay below kLargestPlausible in
// magnitude, so 1.0e6 itself is refused.
bool Plausible(double value) { return std::isfinite(value) && std::fabs(value) < kLargestPlausible; }

// Nearest whole number of a value already known to be plausible.
int NearestInt(double value) { return static_cast<int>(std::lround(value)); }

// Names shorter than four characters cannot end in ".tlv"; the last four are compared in lower
// case, so "CHART.TLV" matches. The folder listing uses this, while IsTlvFile goes by
// std::filesystem's extension.
bool EndsWithTlv(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".tlv";
}

}  // namespace

// Only the problem text of the shortage reaches the message; its field number and magic are not
// used here.
FileResult<TlvChart> ParseTlvChart(std::span<const uint8_t> bytes, const std::string& fileName) {
    TlvChart t;
    TlvShortage shortage;
    if (!DecodeTlvChart(bytes, t, shortage)) {
        return FileResult<TlvChart>::Failure(CannotReadMessage(kKind, fileName, shortage.problem));
    }
    return FileResult<TlvChart>::Success(std::move(t));
}

// A failed read and content too short both come back as a failure naming `path`; nothing beyond
// the layout is judged here.
FileResult<TlvChart> ReadTlvChart(const std::string& path) {
    const FileBytes file = ReadWholeFile(path);
    if (file.error != FileError::kNone) {
        return FileResult<TlvChart>::Failure(CannotReadMessage(kKind, path, FileErrorProblem(file.error, file.detail)));
    }
    return ParseTlvChart(file.bytes, path);
}

FileResult<BirthData> BirthDataFromTlv(const TlvChart& t, const std::string& fileName) {
    // Worked through: universal time 10.5, zone -5.5 (east) and no daylight saving give 10.5 + 5.5
    // + 0 = 16.0, that is 16:00 local. Each part may be plausible while the sum is not, so the sum
    // is checked on its own below.
    const double localHours = t.universalHours - t.zoneHours + t.daylightSavingHours;
    const char* bad = nullptr;
    // The checks run in this order and the first value that fails is the one named.
    if (!Plausible(t.universalHours)) {
        bad = "the universal time is not a usable number of hours";
    } else if (!Plausible(t.zoneHours)) {
        bad = "the time zone is not a usable number of hours";
    } else if (t.daylightSavingHours < -24 || t.daylightSavingHours > 24) {
        // Named as itself: a wild value would otherwise surface as the hour
        // of the local time it shifts ("the hour -32757").
        return FileResult<BirthData>::Failure(CannotReadMessage(
            kKind, fileName,
            "the daylight saving " + std::to_string(t.daylightSavingHours) + " is outside -24..24 hours"));
    } else if (!Plausible(localHours)) {
        bad = "the local time is not a usable number of hours";
    } else if (!Plausible(t.longitudeDegrees)) {
        bad = "the longitude is not a usable number of degrees";
    } else if (!Plausible(t.latitudeDegrees)) {
        bad = "the latitude is not a usable number of degrees";
    }
    if (bad != nullptr) return FileResult<BirthData>::Failure(CannotReadMessage(kKind, fileName, bad));

    BirthData b;
    // The space is added even when both names are empty, giving a name of one space.
    b.name = t.firstName + " " + t.lastName;
    b.place = t.place;
    // The writer adds the minutes as fractions of an hour; the nearest whole
    // minute recovers them exactly (a truncation would turn 00:01 into 00:00
    // for about half of all times and zones).
    const int localMinutes = NearestInt(localHours * 60.0);
    b.hour = localMinutes / 60;
    b.minute = localMinutes % 60;
    b.second = 0;
    // Example: zone -5.5 gives -330 minutes; with one daylight-saving hour, -330 - 60 = -390, so
    // zoneHours -6 and zoneMinutes -30, both carrying the sign through C++'s truncating division.
    const int zone = NearestInt(t.zoneHours * 60.0) - 60 * t.daylightSavingHours;
    b.zoneHours = zone / 60;
    b.zoneMinutes = zone % 60;
    b.zoneName.clear();
    // Degrees to arc-minutes: 77.5 degrees becomes 4650.
    b.longitude = NearestInt(t.longitudeDegrees * 60.0);
    b.latitude = NearestInt(t.latitudeDegrees * 60.0);
    const CivilDate date = CalendarDate(t.julianDay);
    b.month = date.month;
    b.day = date.day;
    b.year = date.year;
    b.notes.clear();
    // The range check sees the split fields; timeOfDay and zoneOffset are set only after it
    // passes, from the same minutes.
    if (const std::string problem = BirthDataRangeProblem(b); !problem.empty()) {
        return FileResult<BirthData>::Failure(CannotReadMessage(kKind, fileName, problem));
    }
    // Seconds of the day: 961 minutes gives 57660.
    b.timeOfDay = localMinutes * 60;
    b.zoneOffset = zone;
    return FileResult<BirthData>::Success(std::move(b));
}

// A read failure's status is passed on unchanged, so the message still names the path.
FileResult<BirthData> ImportTlvFile(const std::string& path) {
    const FileResult<TlvChart> tlv = ReadTlvChart(path);
    if (!tlv.ok()) return FileResult<BirthData>::Failure(tlv.status);
    return BirthDataFromTlv(tlv.value, path);
}

// Too few bytes for the length or the string make the read fail, which gives false; the comparison
// is case-sensitive.
bool StartsWithTlvMark(std::span<const uint8_t> bytes) {
    ByteReader r(bytes);
    std::string magic;
    return r.ReadString(magic, "magic") && magic == "TLVR";
}

// std::filesystem's extension is the part from the last dot, so "a.b.TLV" gives ".tlv"; a name
// with no such extension falls through to reading the content.
bool IsTlvFile(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".tlv") return true;
    // The mark and the first string's length are all that is looked at.
    const FileBytes file = ReadWholeFile(path);
    return file.error == FileError::kNone && StartsWithTlvMark(file.bytes);
}

// Only the birth part of the chart is filled; nothing is written unless the import succeeded.
FileStatus ConvertTlvFile(const std::string& tlvPath, const std::string& vtoPath) {
    FileResult<BirthData> birth = ImportTlvFile(tlvPath);
    if (!birth.ok()) return birth.status;
    VtoChart chart;
    chart.birth = std::move(birth.value);
    return WriteVtoFile(vtoPath, chart);
}

TlvBatchResult ConvertTlvFolder(const std::string& sourceFolder, const std::string& targetFolder,
                                const std::function<void(int done, int total)>& progress,
                                const std::function<bool()>& stopRequested) {
    TlvBatchResult result;
    // The empty source folder is refused before the disk is touched.
    if (sourceFolder.empty()) {
        result.status = FileStatus::Failure("No Tilvara Folder Selected");
        return result;
    }

    // The ".tlv" files of the source folder, by name.
    std::vector<std::filesystem::path> sources;
    std::error_code ec;
    // The error_code overloads keep the listing free of exceptions; a folder that cannot be opened
    // gives one message and no counts.
    std::filesystem::directory_iterator it(sourceFolder, ec);
    if (ec) {
        result.status = FileStatus::Failure(CannotReadMessage("Tilvara folder", sourceFolder, ec.message()));
        return result;
    }
    // An error while stepping through the folder ends the listing, but the files found so far are
    // still converted.
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code typeError;
        // typeError is not looked at: when the entry's type cannot be told, is_directory gives
        // false and the file is kept, leaving its read to decide. A folder named "x.tlv" is left
        // out.
        if (EndsWithTlv(it->path().filename().string()) && !it->is_directory(typeError)) {
            sources.push_back(it->path());
        }
    }
    // All paths share one folder, so sorting the paths sorts by file name.
    std::sort(sources.begin(), sources.end());
    result.found = static_cast<int>(sources.size());
    // With nothing found the target folder is never checked, so an empty target then gives no
    // message either.
    if (result.found == 0) return result;
    // The first progress call comes before the target check, so a caller may see progress(0,
    // total) followed by "No Destination Folder".
    if (progress) progress(0, result.found);

    if (targetFolder.empty()) {
        result.status = FileStatus::Failure("No Destination Folder");
        return result;
    }

    // Stale temporaries are cleared once here, which is why each write below has removeStale off.
    RemoveStaleTemporaries(targetFolder);
    // The names are made here, inside a folder the user chose: a link there
    // must not send a chart file to wherever it points.
    AtomicWrite how;
    how.durability = Durability::kDeferred;  // one flush for the whole run: a thousand flushes take seconds
    how.links = LinkRule::kRefuse;
    how.removeStale = false;

    std::string unreadableList;
    std::string refusedList;
    // The stop request is asked before each file only, so files already written stay and a request
    // after the last file goes unseen.
    for (const auto& source : sources) {
        if (stopRequested && stopRequested()) {
            result.stopped = true;
            break;
        }
        const FileBytes file = ReadWholeFile(source.string());
        // A file that cannot be opened is only counted; every other read error falls through as an
        // unreadable file with its problem in the list.
        if (file.error == FileError::kCannotOpen) {
            ++result.notOpened;
            continue;
        }
        // The birth result starts as the read failure and is replaced only when the bytes were
        // read.
        FileResult<BirthData> birth = FileResult<BirthData>::Failure(
            CannotReadMessage(kKind, source.string(), FileErrorProblem(file.error, file.detail)));
        if (file.error == FileError::kNone) {
            const FileResult<TlvChart> tlv = ParseTlvChart(file.bytes, source.string());
            birth = tlv.ok() ? BirthDataFromTlv(tlv.value, source.string())
                             : FileResult<BirthData>::Failure(tlv.status);
        }
        if (!birth.ok()) {
            ++result.unreadable;
            unreadableList += "\n" + birth.status.Text();
            continue;
        }
        const std::string name = source.filename().string();
        // EndsWithTlv guarantees at least four characters ending in ".tlv", so cutting four is in
        // range: "Chart.TLV" gives "Chart.vto". Two sources that differ only in the case of the
        // extension name the same target, and the one later in the sort replaces the other.
        const std::string base = name.substr(0, name.size() - 4);
        const std::filesystem::path target = std::filesystem::path(targetFolder) / (base + ".vto");
        VtoChart chart;
        chart.birth = std::move(birth.value);
        // A refused name is listed with the writer's detail; any other write error is only
        // counted.
        const WriteOutcome written = WriteFileAtomically(target.string(), SerializeVtoChart(chart), how);
        if (written.error == FileError::kRefused) {
            ++result.refused;
            refusedList += "\n" + target.string() + " (" + written.detail + ")";
            continue;
        }
        if (written.error != FileError::kNone) {
            ++result.writeErrors;
            continue;
        }
        ++result.converted;
        // Only written files advance `done`, so with skipped or failed files the last call stays
        // below `total`.
        if (progress) progress(result.converted, result.found);
    }

    // The one sync that the deferred durability leaves for the end of the run, skipped when
    // nothing was written.
    if (result.converted > 0) SyncFileSystem(targetFolder);
    // The messages are added in this fixed order: write errors, then unreadable files, then
    // refused names.
    if (result.writeErrors > 0) result.status.messages.push_back("Error writing files");
    if (result.unreadable > 0) {
        result.status.messages.push_back("These Tilvara files could not be read and were not converted:" +
                                         unreadableList);
    }
    if (result.refused > 0) {
        result.status.messages.push_back(
            "These chart files were not written, because their names in the Vantaro folder belong to a "
            "symbolic link or a special file:" +
            refusedList);
    }
    return result;
}

}  // namespace vantaro
