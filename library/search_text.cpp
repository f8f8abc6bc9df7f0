#include "library/search_text.h"

#include <cstdint>

namespace vantaro {
namespace {

// The base letter of each code point U+00C0..U+024F and U+1E00..U+1EFF in
// lower case ('.' where there is none): the Latin letters with accents, the
// marks of transliterated Sanskrit (a macron, a dot below) included.
constexpr const char* kLatinBase =
    "aaaaaaaceeeeiiiidnooooo.ouuuuytsaaaaaaaceeeeiiiidnooooo.ouuuuyty"
    "aaaaaaccccccccddddeeeeeeeeeegggggggghh..iiiiiiiiii..jjkk.llllll."
    ".llnnnnnn...oooooooorrrrrrsssssssstttt..uuuuuuuuuuuuwwyyyzzzzzz."
    "................................oo.............uu..............."
    ".............aaiioouuuuuuuuuu.aaaa....ggkkoooo..j...gg..nnaa...."
    "aaaaeeeeiiiioooorrrruuuusstt..hh......aaeeooooooooyy............"
    "................";
constexpr const char* kLatinAdditionalBase =
    "aabbbbbbccddddddddddeeeeeeeeeeffgghhhhhhhhhhiiiikkkkkkllllllllmm"
    "mmmmnnnnnnnnoooooooopppprrrrrrrrssssssssssttttttttuuuuuuuuuuvvvv"
    "wwwwwwwwwwxxxxyyzzzzzzhtwy......aaaaaaaaaaaaaaaaaaaaaaaaeeeeeeee"
    "eeeeeeeeiiiioooooooooooooooooooooooouuuuuuuuuuuuuuyyyyyyyy......";

constexpr uint32_t kNotUtf8 = 0xFFFD;

// The next code point of UTF-8 text at `i` (advanced past it); a byte that
// does not begin a well-formed sequence is kNotUtf8 and is kept as it is.
uint32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length <= 1 || i + static_cast<size_t>(length) > text.size()) {
        ++i;
        return lead < 0x80 ? lead : kNotUtf8;
    }
    uint32_t cp = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const uint8_t next = byte(i + static_cast<size_t>(k));
        if ((next >> 6) != 0x2) {
            ++i;
            return kNotUtf8;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(length);
    return cp;
}

}  // namespace

std::string FoldForSearch(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t begin = i;
        const uint32_t cp = NextCodePoint(text, i);
        char base = 0;
        if (cp < 0x80) {
            base = static_cast<char>(cp >= 'A' && cp <= 'Z' ? cp - 'A' + 'a' : cp);
        } else if (cp >= 0xC0 && cp < 0x250) {
            base = kLatinBase[cp - 0xC0];
        } else if (cp >= 0x1E00 && cp < 0x1F00) {
            base = kLatinAdditionalBase[cp - 0x1E00];
        }
        if (base != 0 && base != '.') {
            folded += base;
        } else {
            folded.append(text.substr(begin, i - begin));
        }
    }
    return folded;
}

}  // namespace vantaro
