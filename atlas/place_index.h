#pragma once

// The world place list through its index.  Parsing the list's 12 MB of text
// takes a noticeable part of a second; the index (atlas/place_index_format.h)
// holds the same places ready to search and is mapped from its file instead.
// It is built once: with the package, beside the list ("places.idx" beside
// "places.tsv.gz"), or else at first use into the user's cache folder.  An
// index is used only when it belongs to the list as it is now (the list's
// size and its text's CRC-32 and length); a stale one is built again, a
// damaged one (cut short, checksum wrong, of another version or machine) is
// built again or passed by, with one message.

#include <optional>
#include <string>

#include "atlas/place_index_format.h"
#include "atlas/world_atlas.h"

namespace vantaro {

// The identity of the gzip place list at `listPath` (its size and trailer);
// nothing when it cannot be read.
std::optional<place_index::Source> ReadPlaceListSource(const std::string& listPath);

// The index file name of a list: "places.idx" for ".../places.tsv.gz".
std::string PlaceIndexName(const std::string& listPath);

// The user's cache folder for the index: $XDG_CACHE_HOME/Vantaro, else
// ~/.cache/Vantaro.
std::string PlaceIndexCacheFolder();

enum class PlaceIndexState {
    kGood,     // maps, checks and belongs to the list
    kAbsent,   // no such file
    kStale,    // a sound index of another list (or of an older form of it)
    kDamaged,  // not an index, cut short, checksum wrong, another version or byte order, unreadable
};

struct MappedPlaceIndex {
    PlaceIndexState state = PlaceIndexState::kAbsent;
    std::optional<WorldAtlas> atlas;  // with kGood
    std::string problem;              // with kDamaged: "its checksum is wrong"
};

// Maps the index file at `indexPath` and checks it against the list's
// identity.
MappedPlaceIndex MapPlaceIndex(const std::string& indexPath, const place_index::Source& source);

struct OpenedWorldAtlas {
    std::optional<WorldAtlas> atlas;
    std::string problem;  // without an atlas: why the list could not be read (as WorldAtlas::Load says it)
    std::string note;     // with an atlas: the one message about a damaged or unwritable index, else empty
};

// The world atlas of the list at `listPath`: from the index beside it, else
// from the index in `cacheFolder`, else read from the list's text and its
// index written into `cacheFolder` (through the atomic writer) for the next
// start.
OpenedWorldAtlas OpenWorldAtlas(const std::string& listPath, const std::string& cacheFolder = PlaceIndexCacheFolder());

// Reads the list and writes its index to `indexPath` (the package's build);
// false with the reason in `problem`.
bool WritePlaceIndex(const std::string& listPath, const std::string& indexPath, std::string& problem);

}  // namespace vantaro
