// libFuzzer target: the world place list reader.  The input is read both as
// the gzip file and as its uncompressed text; a list that loads must answer
// searches with places of its own, exact names before the others.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "atlas/world_atlas.h"

namespace {

void Check(const vantaro::WorldAtlas& atlas) {
    using namespace vantaro;
    if (atlas.empty()) return;
    const WorldPlace& first = atlas.place(0);
    const std::string name(first.name.substr(0, 4));
    for (const std::string& text : {name, name + ", " + std::string(first.countryCode), std::to_string(first.id)}) {
        const std::vector<WorldMatch> matches = atlas.Search(text, 8);
        bool exact = true;
        for (const WorldMatch& m : matches) {
            if (m.index < 0 || static_cast<size_t>(m.index) >= atlas.size()) __builtin_trap();
            if (m.exact && !exact) __builtin_trap();
            exact = m.exact;
            (void)MatchText(atlas.place(m.index), m);
            (void)FitPlaceText(atlas.place(m.index), 26);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vantaro;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto atlas = WorldAtlas::FromGzip(bytes)) Check(*atlas);
    if (const auto atlas = WorldAtlas::FromText(std::string(bytes))) Check(*atlas);
    return 0;
}
