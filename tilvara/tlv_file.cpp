#include "tilvara/tlv_file.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>

#include "base/file_access.h"
#include "engine/calendar.h"
#include "engine/nutation.h"
#include "tilvara/codepage.h"

namespace tilvara {
namespace {

static_assert(std::endian::native == std::endian::little, "chart files are read and written little-endian");

// Larger files are refused before reading: a chart file is a few hundred
// bytes, and the strings of one cannot sensibly reach this.
constexpr size_t kMaxFileBytes = 1 << 24;

// The years a chart of this program can have: those its chart data dialog
// takes.  A date outside them ("Nov 24,-4713" from a day number 0) is a
// damaged file, not a chart.
constexpr int kFirstYear = 1700;
constexpr int kLastYear = 2300;

void PutBytes(std::string& out, const void* p, size_t n) { out.append(static_cast<const char*>(p), n); }

template <typename T>
void Put(std::string& out, T value) {
    PutBytes(out, &value, sizeof value);
}

void PutString(std::string& out, const std::string& utf8) {
    const std::string s = Utf8ToCp1252(utf8);
    const size_t n = s.size();
    if (n < 0xFF) {
        Put<uint8_t>(out, static_cast<uint8_t>(n));
    } else if (n < 0xFFFE) {
        Put<uint8_t>(out, 0xFF);
        Put<uint16_t>(out, static_cast<uint16_t>(n));
    } else {
        Put<uint8_t>(out, 0xFF);
        Put<uint16_t>(out, 0xFFFF);
        Put<uint32_t>(out, static_cast<uint32_t>(n));
    }
    out += s;
}

// Reads fields one after the other; the first failure sticks and names the
// field.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    template <typename T>
    T Get(const char* field) {
        T value{};
        if (!Take(&value, sizeof value, field)) return T{};
        return value;
    }

    std::string GetString(const char* field) {
        uint32_t length = Get<uint8_t>(field);
        bool wide = false;
        if (length == 0xFF) {
            length = Get<uint16_t>(field);
            if (length == 0xFFFE) {
                wide = true;
                length = Get<uint8_t>(field);
                if (length == 0xFF) length = Get<uint16_t>(field);
            }
            if (length == 0xFFFF) length = Get<uint32_t>(field);
        }
        if (!ok()) return {};
        const size_t width = wide ? 2 : 1;
        if (length > (bytes_.size() - pos_) / width) {
            Fail(field);
            return {};
        }
        if (!wide) {
            const std::string_view narrow = bytes_.substr(pos_, length);
            pos_ += length;
            return Cp1252ToUtf8(narrow);
        }
        // Wide characters are brought to the narrow code page: a character
        // it cannot hold (a surrogate pair counting as one) becomes '?'.
        std::string s;
        for (uint32_t i = 0; i < length; ++i) {
            const uint16_t unit = Get<uint16_t>(field);
            const bool high = unit >= 0xD800 && unit < 0xDC00;
            if (high && i + 1 < length) {
                const uint16_t next = Get<uint16_t>(field);
                ++i;
                s += '?';  // the pair, or a high half standing alone
                if (next < 0xDC00 || next >= 0xE000) s += CodePointViaCp1252(next);
                continue;
            }
            s += CodePointViaCp1252(unit);  // a lone half has no form: '?'
        }
        return s;
    }

    void Invalid(const char* field, const char* why) {
        if (ok()) error_ = std::string("The chart file is damaged: ") + field + " " + why + ".";
    }

private:
    bool Take(void* p, size_t n, const char* field) {
        if (!ok()) return false;
        if (bytes_.size() - pos_ < n) {
            Fail(field);
            return false;
        }
        std::memcpy(p, bytes_.data() + pos_, n);
        pos_ += n;
        return true;
    }

    void Fail(const char* field) {
        if (ok()) error_ = std::string("The chart file is too short: it ends inside the ") + field + ".";
    }

    std::string_view bytes_;
    size_t pos_ = 0;
    std::string error_;
};

void CheckRange(Reader& r, const char* field, double value, double limit) {
    if (!std::isfinite(value)) {
        r.Invalid(field, "is not a number");
    } else if (std::fabs(value) > limit) {
        r.Invalid(field, "is out of range");
    }
}

}  // namespace

TlvFields TlvFieldsOf(const SmallChart& chart) {
    TlvFields f;
    f.magic = "TLVR";
    f.formatNumber = 0.01;
    f.firstName = chart.firstName;
    f.lastName = chart.lastName;
    f.place = chart.place;
    f.universalHours = chart.universalHours;
    f.zone = chart.zone;
    f.daylightSaving = static_cast<int16_t>(chart.daylightSaving);
    f.dayNumber = chart.dayNumber;
    f.centuriesPlusOne = chart.centuries + 1.0;
    f.nutation = vantaro::NutationLongitude(chart.centuries);
    f.longitude = chart.longitude;
    f.latitude = chart.latitude;
    return f;
}

std::string EncodeTlv(const TlvFields& f) {
    std::string out;
    PutString(out, f.magic);
    Put<double>(out, f.formatNumber);
    PutString(out, f.firstName);
    PutString(out, f.lastName);
    PutString(out, f.place);
    Put<double>(out, f.universalHours);
    Put<double>(out, f.zone);
    Put<int16_t>(out, f.daylightSaving);
    Put<int32_t>(out, f.dayNumber);
    Put<double>(out, f.centuriesPlusOne);
    Put<double>(out, f.nutation);
    Put<double>(out, f.longitude);
    Put<double>(out, f.latitude);
    return out;
}

bool DecodeTlv(std::string_view bytes, TlvFields& out, std::string& error) {
    Reader r(bytes);
    TlvFields f;
    f.magic = r.GetString("file type");
    f.formatNumber = r.Get<double>("format number");
    f.firstName = r.GetString("first name");
    f.lastName = r.GetString("last name");
    f.place = r.GetString("place");
    f.universalHours = r.Get<double>("universal time");
    f.zone = r.Get<double>("time zone");
    f.daylightSaving = r.Get<int16_t>("daylight saving");
    f.dayNumber = r.Get<int32_t>("date");
    f.centuriesPlusOne = r.Get<double>("centuries");
    f.nutation = r.Get<double>("nutation");
    f.longitude = r.Get<double>("longitude");
    f.latitude = r.Get<double>("latitude");

    // Values no chart can have would make the computation meaningless (or,
    // for the date, overflow the calendar arithmetic).  The format number
    // and the nutation are not used and not checked.
    CheckRange(r, "the universal time", f.universalHours, 48.0);
    CheckRange(r, "the time zone", f.zone, 24.0);
    if (r.ok() && (f.daylightSaving < -24 || f.daylightSaving > 24)) {
        r.Invalid("the daylight saving", "is out of range");
    }
    if (r.ok() && (f.dayNumber < NoonDayNumber(1, 1, kFirstYear) || f.dayNumber > NoonDayNumber(12, 31, kLastYear))) {
        const vantaro::CivilDate d = vantaro::CalendarDate(f.dayNumber);
        const std::string why = "(day number " + std::to_string(f.dayNumber) + ", year " + std::to_string(d.year) +
                                ") is outside the years " + std::to_string(kFirstYear) + ".." +
                                std::to_string(kLastYear);
        r.Invalid("the date", why.c_str());
    }
    // The clock time the chart shows is universal time - zone + daylight
    // saving; the program writes it as whole minutes of one day, so anything
    // else ("53:30") is damage.
    if (r.ok()) {
        const double localMinutes = (f.universalHours - f.zone + f.daylightSaving) * 60.0;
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
    CheckRange(r, "the longitude", f.longitude, 180.0);
    CheckRange(r, "the latitude", f.latitude, 90.0);

    if (!r.ok()) {
        error = r.error();
        return false;
    }
    out = std::move(f);
    return true;
}

SmallChart ChartFromTlv(const TlvFields& f) {
    SmallChart chart;
    chart.firstName = f.firstName;
    chart.lastName = f.lastName;
    chart.place = f.place;
    chart.universalHours = f.universalHours;
    chart.zone = f.zone;
    chart.daylightSaving = f.daylightSaving;
    chart.dayNumber = f.dayNumber;
    // From the date and time, not from the stored centuries: a file whose
    // centuries disagree with its date would otherwise show the positions of
    // another moment under the date it shows.  The writer stores this same
    // value (plus 1), so a sound file reads as before.
    chart.centuries = SmallCenturies(f.dayNumber, f.universalHours);
    chart.longitude = f.longitude;
    chart.latitude = f.latitude;
    return chart;
}

bool SaveTlvFile(const std::string& path, const SmallChart& chart, std::string& error) {
    const std::string bytes = EncodeTlv(TlvFieldsOf(chart));
    // A chart whose values no reader would take back is not written.
    TlvFields check;
    std::string why;
    if (!DecodeTlv(bytes, check, why)) {
        error = "Cannot save \"" + path + "\": the chart holds values outside the chart file's ranges (" + why + ")";
        return false;
    }

    // The one atomic writer: a failed write leaves the old file as it was.
    const vantaro::WriteOutcome outcome = vantaro::WriteFileAtomically(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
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
    const std::string bytes(file.bytes.begin(), file.bytes.end());
    TlvFields fields;
    std::string why;
    if (!DecodeTlv(bytes, fields, why)) {
        error = "\"" + path + "\": " + why;
        return false;
    }
    SmallChart loaded = ChartFromTlv(fields);
    ComputeSmallChart(loaded);
    chart = std::move(loaded);
    return true;
}

}  // namespace tilvara
