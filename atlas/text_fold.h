#pragma once

// Folding of place names for the search: lower case, Latin diacritics
// removed ("São Paulo" -> "sao paulo", "Łódź" -> "lodz", "Straße" ->
// "strasse"), other characters kept as they are.  Punctuation stays, so the
// user's text and the name fold alike.

#include <string>
#include <string_view>

namespace vantaro {

struct FoldEntry {
    char32_t codePoint;
    const char* folded;  // lower-case ASCII
};
extern const FoldEntry kFoldTable[];
extern const int kFoldTableSize;

// The folded form of a UTF-8 text.
std::string FoldPlaceText(std::string_view utf8);

// Appends the folded form of a UTF-8 text to `out`.
void AppendFolded(std::string& out, std::string_view utf8);

// The German spelling of the folded umlauts (ä -> ae, ö -> oe, ü -> ue) with
// every other letter folded as above; empty when the text has no umlaut.
// German users type "Muenchen" for "München".
std::string FoldGermanUmlauts(std::string_view utf8);

}  // namespace vantaro
