#include "tilvara/tlv_file.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/file_access.h"
#include "engine/calendar.h"
#include "engine/nutation.h"

namespace tilvara {
namespace {

// Larger files are refused before reading: a chart file is a few hundred
// bytes, and the strings of one cannot sensibly reach this.
constexpr size_t kMaxFileBytes = 1 << 24;

// The years a chart of this program can have: those its chart data dialog
// takes.  A date outside them ("Nov 24,-4713" from a day number 0) is a
// damaged file, not a chart.
constexpr int kFirstYear = 1700;
constexpr int kLastYear = 2300;

// The fields as this program names them in its messages, in file order.
constexpr const char* kFieldNames[13] = {
    "file type",       "format number", "first name", "last name", "place",     "universal time", "time zone",
    "daylight saving", "date",          "centuries",  "nutation",  "longitude", "latitude",
};

// The file type every chart file of this program begins with is not checked
// on a sound file (older versions may have written others), but a file that
// fails the checks without it is said to be of another kind.
constexpr const char* kNotTilvaraFile = "The file is not a Tilvara chart file: it does not begin with TLVR.";

// The first check that fails names the field; later ones add nothing.
struct Checks {
    std::string error;
    bool ok() const { return error.empty(); }
    void Invalid(const char* field, const char* why) {
        if (ok()) error = std::string("The chart file is damaged: ") + field + " " + why + ".";
    }
};

void CheckRange(Checks& r, const char* field, double value, double limit) {
    if (!std::isfinite(value)) {
        r.Invalid(field, "is not a number");
    } else if (std::fabs(value) > limit) {
        r.Invalid(field, "is out of range");
    }
}

}  // namespace

vantaro::TlvChart TlvFieldsOf(const SmallChart& chart) {
    vantaro::TlvChart f;
    f.magic = "TLVR";
    f.formatNumber = 0.01;
    f.firstName = chart.firstName;
    f.lastName = chart.lastName;
    f.place = chart.place;
    f.universalHours = chart.universalHours;
    f.zoneHours = chart.zone;
    f.daylightSavingHours = static_cast<int16_t>(chart.daylightSaving);
    f.julianDay = chart.dayNumber;
    f.centuriesPlusOne = chart.centuries + 1.0;
    f.nutationDegrees = vantaro::NutationLongitude(chart.centuries);
    f.longitudeDegrees = chart.longitude;
    f.latitudeDegrees = chart.latitude;
    return f;
}

bool DecodeTlv(std::string_view bytes, vantaro::TlvChart& out, std::string& error) {
    vantaro::TlvChart f;
    vantaro::TlvShortage shortage;
    if (!vantaro::DecodeTlvChart(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                                 f, shortage)) {
        error = shortage.field > 1 && shortage.magic != "TLVR"
                    ? kNotTilvaraFile
                    : std::string("The chart file is too short: it ends inside the ") +
                          kFieldNames[shortage.field - 1] + ".";
        return false;
    }
    Checks r;

    // Values no chart can have would make the computation meaningless (or,
    // for the date, overflow the calendar arithmetic).  The format number
    // and the nutation are not used and not checked.
    CheckRange(r, "the universal time", f.universalHours, 48.0);
    CheckRange(r, "the time zone", f.zoneHours, 24.0);
    if (r.ok() && (f.daylightSavingHours < -24 || f.daylightSavingHours > 24)) {
        r.Invalid("the daylight saving", "is out of range");
    }
    if (r.ok() && (f.julianDay < NoonDayNumber(1, 1, kFirstYear) || f.julianDay > NoonDayNumber(12, 31, kLastYear))) {
        const vantaro::CivilDate d = vantaro::CalendarDate(f.julianDay);
        const std::string why = "(day number " + std::to_string(f.julianDay) + ", year " + std::to_string(d.year) +
                                ") is outside the years " + std::to_string(kFirstYear) + ".." +
                                std::to_string(kLastYear);
        r.Invalid("the date", why.c_str());
    }
    // The clock time the chart shows is universal time - zone + daylight
    // saving; the program writes it as whole minutes of one day, so anything
    // else ("53:30") is damage.
    if (r.ok()) {
        const double localMinutes = (f.universalHours - f.zoneHours + f.daylightSavingHours) * 60.0;
        const long rounded = std::lround(localMinutes);
        if (rounded < 0 || rounded >= 24 * 60) {
            const long magnitude = rounded < 0 ? -rounded : rounded;
            char clock[32];
            std::snprintf(clock, sizeof clock, "%s%ld:%02ld", rounded < 0 ? "-" : "", magnitude / 60, magnitude % 60);
            const std::string why = std::string("(") + clock +
                                    ", from the universal time, zone and daylight saving) is outside 0:00..23:59";
            r.Invalid("the local time", why.c_str());
        }
    }
    // The centuries are not used (the chart is cast from its date and time),
    // but a value no chart can have still marks a damaged file.
    CheckRange(r, "the centuries", f.centuriesPlusOne, 100.0);
    CheckRange(r, "the longitude", f.longitudeDegrees, 180.0);
    CheckRange(r, "the latitude", f.latitudeDegrees, 90.0);

    if (!r.ok()) {
        // A file of another kind (a main-program .vto) fails somewhere in
        // its numbers; its first bytes say what it is.
        error = f.magic != "TLVR" ? kNotTilvaraFile : r.error;
        return false;
    }
    out = std::move(f);
    return true;
}

SmallChart ChartFromTlv(const vantaro::TlvChart& f) {
    SmallChart chart;
    chart.firstName = f.firstName;
    chart.lastName = f.lastName;
    chart.place = f.place;
    chart.universalHours = f.universalHours;
    chart.zone = f.zoneHours;
    chart.daylightSaving = f.daylightSavingHours;
    chart.dayNumber = f.julianDay;
    // From the date and time, not from the stored centuries: a file whose
    // centuries disagree with its date would otherwise show the positions of
    // another moment under the date it shows.  The writer stores this same
    // value (plus 1), so a sound file reads as before.
    chart.centuries = SmallCenturies(f.julianDay, f.universalHours);
    chart.longitude = f.longitudeDegrees;
    chart.latitude = f.latitudeDegrees;
    return chart;
}

bool SaveTlvFile(const std::string& path, const SmallChart& chart, std::string& error) {
    const std::vector<uint8_t> bytes = vantaro::SerializeTlvChart(TlvFieldsOf(chart));
    // A chart whose values no reader would take back is not written.
    vantaro::TlvChart check;
    std::string why;
    if (!DecodeTlv(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), check, why)) {
        error = "Cannot save \"" + path + "\": the chart holds values outside the chart file's ranges (" + why + ")";
        return false;
    }

    // The one atomic writer: a failed write leaves the old file as it was.
    const vantaro::WriteOutcome outcome = vantaro::WriteFileAtomically(path, bytes);
    if (outcome.error != vantaro::FileError::kNone) {
        error = "Cannot save \"" + path + "\": " + vantaro::FileErrorProblem(outcome.error, outcome.detail);
        return false;
    }
    return true;
}

bool LoadTlvFile(const std::string& path, SmallChart& chart, std::string& error) {
    // Only a regular file is read: a pipe or a device named .tlv is refused
    // at once instead of blocking the program.
    const vantaro::FileBytes file = vantaro::ReadWholeFile(path, kMaxFileBytes);
    if (file.error == vantaro::FileError::kTooLarge) {
        error = "\"" + path + "\" is too large to be a chart file.";
        return false;
    }
    if (file.error != vantaro::FileError::kNone) {
        error = std::string(file.error == vantaro::FileError::kCannotOpen ? "Cannot open" : "Cannot read") + " \"" +
                path + "\": " + file.detail;
        return false;
    }
    vantaro::TlvChart fields;
    std::string why;
    if (!DecodeTlv(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()), fields,
                   why)) {
        error = "\"" + path + "\": " + why;
        return false;
    }
    SmallChart loaded = ChartFromTlv(fields);
    ComputeSmallChart(loaded);
    chart = std::move(loaded);
    return true;
}

}  // namespace tilvara
