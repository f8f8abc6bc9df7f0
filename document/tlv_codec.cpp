/*
 * Turns the thirteen fields of a ".tlv" chart into bytes and back through ByteReader and
 * ByteWriter, in one fixed order that both functions must keep alike. Decoding fills a local chart
 * and moves it into the caller's only once every field has been read, so a short file leaves `out`
 * as it was and tells which field ran out.
 */
#include "document/tlv_codec.h"

#include <utility>

#include "document/byte_stream.h"

namespace vantaro {

bool DecodeTlvChart(std::span<const uint8_t> bytes, TlvChart& out, TlvShortage& shortage) {
    ByteReader r(bytes);
    TlvChart t;
    // Each read is skipped once one has failed, so the first failure is the
    // field the bytes end inside.
    const bool read[13] = {
        r.ReadString(t.magic, "magic"),           r.ReadF64(t.formatNumber, "format number"),
        r.ReadString(t.firstName, "first name"),  r.ReadString(t.lastName, "last name"),
        r.ReadString(t.place, "place"),           r.ReadF64(t.universalHours, "universal time"),
        r.ReadF64(t.zoneHours, "time zone"),      r.ReadI16(t.daylightSavingHours, "daylight-saving hours"),
        r.ReadI32(t.julianDay, "day number"),     r.ReadF64(t.centuriesPlusOne, "centuries"),
        r.ReadF64(t.nutationDegrees, "nutation"), r.ReadF64(t.longitudeDegrees, "longitude"),
        r.ReadF64(t.latitudeDegrees, "latitude"),
    };
    // Fields are numbered from 1, so read[field - 1] holds field `field`; the first false entry is
    // the one reported.
    for (int field = 1; field <= 13; ++field) {
        if (!read[field - 1]) {
            shortage.field = field;
            shortage.problem = r.problem();
            // Field 1 is whole only when a later field failed, so only then is the magic handed
            // on, letting the caller tell a file of another kind.
            if (field > 1) shortage.magic = t.magic;
            return false;
        }
    }
    out = std::move(t);
    return true;
}

// The write order must match the read order in DecodeTlvChart field for field, or files written
// here will not decode.
std::vector<uint8_t> SerializeTlvChart(const TlvChart& t) {
    ByteWriter w;
    w.WriteString(t.magic);
    w.WriteF64(t.formatNumber);
    w.WriteString(t.firstName);
    w.WriteString(t.lastName);
    w.WriteString(t.place);
    w.WriteF64(t.universalHours);
    w.WriteF64(t.zoneHours);
    w.WriteI16(t.daylightSavingHours);
    w.WriteI32(t.julianDay);
    w.WriteF64(t.centuriesPlusOne);
    w.WriteF64(t.nutationDegrees);
    w.WriteF64(t.longitudeDegrees);
    w.WriteF64(t.latitudeDegrees);
    return w.Take();
}

}  // namespace vantaro
