#pragma once

// The form of a name or place the chart library searches: letters in lower
// case and without their accents, so that "sívá" finds "Siva".

#include <string>
#include <string_view>

namespace vantaro {

// `text` (UTF-8) with A..Z in lower case and every Latin letter with an
// accent or a mark (U+00C0..U+024F, U+1E00..U+1EFF) as its base letter;
// other characters stay as they are.
std::string FoldForSearch(std::string_view text);

}  // namespace vantaro
