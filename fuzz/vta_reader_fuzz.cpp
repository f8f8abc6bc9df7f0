// libFuzzer target: the atlas file reader.  Every line that reads must
// write back (as the personal atlas writes it) to a line that reads to the
// same place.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "atlas/atlas_file.h"
#include "atlas/birth_entry_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vantaro;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = AtlasLines(bytes);
    // An empty search text is passed, and each entry in its result is checked below; the only
    // messages allowed on the whole input are none or a malformed line.
    const AtlasSearch all = SearchAtlasLines(lines, "");
    if (all.message != AtlasMessage::kNone && all.message != AtlasMessage::kMalformed) __builtin_trap();
    // A second search, by the first three bytes of the first line (or "a" when there are no
    // lines), runs only to exercise the search; its result is dropped.
    const AtlasSearch some = SearchAtlasLines(lines, lines.empty() ? "a" : lines[0].substr(0, 3));
    (void)some;
    for (const AtlasEntry& entry : all.entries) {
        // An entry that yields no place must report it as malformed; any other message stops the
        // run.
        const AtlasLookup lookup = PlaceOfEntry(entry, "fuzz.vta");
        if (!lookup.place) {
            if (lookup.message != AtlasMessage::kMalformed) __builtin_trap();
            continue;
        }
        const PlaceRecord& p = *lookup.place;
        PersonalPlace personal;
        personal.place = p.place;
        // The coordinates go through the degree-and-minute fields of the entry form, as the
        // personal atlas keeps them, before the line is written.
        LocationValues location;
        SetLongitude(location, p.longitude);
        SetLatitude(location, p.latitude);
        personal.longitudeDegrees = location.longitudeDegrees;
        personal.longitudeMinutes = location.longitudeMinutes;
        personal.east = location.east;
        personal.latitudeDegrees = location.latitudeDegrees;
        personal.latitudeMinutes = location.latitudeMinutes;
        personal.south = location.south;
        personal.zone = p.zone;
        personal.zoneName = p.zoneName;
        personal.zoneId = p.zoneId;
        const std::vector<std::string> again = AtlasLines(FormatPersonalLine(personal));
        if (again.size() != 1) __builtin_trap();
        PlaceRecord q;
        if (!ParseAtlasLine(again[0], q)) __builtin_trap();
        // Only the longitude, latitude and zone must come back equal; names are not compared.
        if (q.longitude != p.longitude || q.latitude != p.latitude || q.zone != p.zone) __builtin_trap();
    }
    return 0;
}
