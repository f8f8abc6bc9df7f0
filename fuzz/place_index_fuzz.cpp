// libFuzzer target: the place index reader.  The input is read as it is
// (so that damage is refused) and again with its checksum made to fit (so
// that the checks behind the checksum are reached); an index that opens
// must answer searches, ids, zones and places within its own places.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "atlas/place_index_format.h"
#include "atlas/world_atlas.h"

namespace {

void Check(const vantaro::WorldAtlas& atlas) {
    using namespace vantaro;
    const size_t count = atlas.size();
    for (const char* text : {"a", "Pa", "Paris, TX", "Las Vegas, S", "z\xC3\xBC", "1275339"}) {
        for (const WorldMatch& m : atlas.Search(text, 8)) {
            if (m.index < 0 || static_cast<size_t>(m.index) >= count) __builtin_trap();
            (void)MatchText(atlas.place(m.index), m);
            (void)FitPlaceText(atlas.place(m.index), 26);
        }
        for (const WorldMatch& m : atlas.SearchEveryPlace(text, 8)) {
            if (m.index < 0 || static_cast<size_t>(m.index) >= count) __builtin_trap();
        }
    }
    for (const int i : atlas.PlacesOfZone("Asia/Kolkata")) {
        if (i < 0 || static_cast<size_t>(i) >= count) __builtin_trap();
    }
    for (size_t i = 0; i < count && i < 64; ++i) {
        const WorldPlace p = atlas.place(static_cast<int>(i));
        if (const auto found = atlas.FindId(p.id); found && static_cast<size_t>(*found) >= count) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vantaro;
    // The reader takes the bytes as a mapping gives them: aligned.
    auto image = std::make_shared<std::string>(reinterpret_cast<const char*>(data), size);
    if (const auto atlas = WorldAtlas::FromIndex(*image, image)) Check(*atlas);
    if (size >= sizeof(place_index::Header)) {
        const uint64_t fileBytes = size;
        std::memcpy(image->data() + offsetof(place_index::Header, fileBytes), &fileBytes, sizeof fileBytes);
        const uint64_t checksum = place_index::IndexChecksum(*image);
        std::memcpy(image->data() + offsetof(place_index::Header, checksum), &checksum, sizeof checksum);
        if (const auto atlas = WorldAtlas::FromIndex(*image, image)) Check(*atlas);
    }
    return 0;
}
