/*
 * Finds, checks and makes the index files of the world place list. The list's identity is its size
 * plus the CRC-32 and length in its gzip trailer; an index is looked for first beside the list,
 * then in the cache folder. Each candidate is mapped and judged absent, damaged, stale or good
 * against that identity. When neither is good, the list's text is parsed and its index is written
 * atomically into the cache folder. At most one message about a damaged or unwritable index is
 * kept, the first one met.
 */
#include "atlas/place_index.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>

#include "base/file_access.h"
#include "base/mapped_file.h"

namespace vantaro {
namespace {

// The index of the full list is about 25 MB; a file past this is not one.
constexpr size_t kMaxIndexBytes = size_t{1} << 30;

// Writes the index through the atomic writer with symbolic links refused; the text is handed over
// as its raw bytes.
WriteOutcome WriteImage(const std::string& path, std::string_view image) {
    AtomicWrite how;
    how.links = LinkRule::kRefuse;
    return WriteFileAtomically(path, std::span(reinterpret_cast<const uint8_t*>(image.data()), image.size()), how);
}

}  // namespace

// O_NONBLOCK keeps the open from blocking on a FIFO, and S_ISREG then rejects anything but a
// regular file. A file shorter than eight bytes, or one whose last eight bytes cannot all be read,
// gives nothing.
std::optional<place_index::Source> ReadPlaceListSource(const std::string& listPath) {
    const int fd = ::open(listPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    unsigned char trailer[8];
    const bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 8 &&
                      ::pread(fd, trailer, sizeof trailer, info.st_size - 8) == 8;
    ::close(fd);
    if (!read) return std::nullopt;
    return place_index::SourceOfTrailer(static_cast<uint64_t>(info.st_size), trailer);
}

// Only one ending is stripped, the longer one first. For example "/opt/places.tsv.gz" gives
// "places.idx", "world.gz" gives "world.idx" and "list.txt" gives "list.txt.idx".
std::string PlaceIndexName(const std::string& listPath) {
    std::string name = std::filesystem::path(listPath).filename().string();
    for (const char* ending : {".tsv.gz", ".gz"}) {
        if (name.ends_with(ending)) {
            name.resize(name.size() - std::strlen(ending));
            break;
        }
    }
    return name + ".idx";
}

// A relative XDG_CACHE_HOME is ignored. An unset or empty HOME falls back to /tmp/.cache/Vantaro.
std::string PlaceIndexCacheFolder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && *xdg == '/') {
        return std::string(xdg) + "/Vantaro";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr && *home != '\0' ? home : "/tmp") + "/.cache/Vantaro";
}

// Only a file that fails to open and does not exist stays kAbsent. Any other open failure, an
// unparsable image or an index without places is kDamaged. A sound index whose recorded source
// differs from `source` is kStale, and its atlas is dropped.
MappedPlaceIndex MapPlaceIndex(const std::string& indexPath, const place_index::Source& source) {
    MappedPlaceIndex mapped;
    FileError error = FileError::kNone;
    std::string detail;
    std::shared_ptr<const MappedFile> file = MappedFile::Open(indexPath, kMaxIndexBytes, error, detail);
    if (!file) {
        std::error_code ec;
        // If exists() itself fails, it returns false, so the file is then also taken as absent.
        if (error == FileError::kCannotOpen && !std::filesystem::exists(indexPath, ec)) return mapped;
        mapped.state = PlaceIndexState::kDamaged;
        mapped.problem = FileErrorProblem(error, detail);
        return mapped;
    }
    const std::string_view bytes = file->bytes();
    std::optional<WorldAtlas> atlas = WorldAtlas::FromIndex(bytes, file, &mapped.problem);
    if (!atlas || atlas->empty()) {
        // An index is only ever written for a list that holds places.
        if (atlas) mapped.problem = "it holds no place";
        mapped.state = PlaceIndexState::kDamaged;
        return mapped;
    }
    place_index::Header header;
    // The header is copied out, so no aligned access into the mapping is needed.
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.sourceBytes != source.bytes || header.sourceCrc != source.crc || header.sourceLength != source.length) {
        mapped.state = PlaceIndexState::kStale;
        return mapped;
    }
    mapped.state = PlaceIndexState::kGood;
    mapped.atlas = std::move(atlas);
    return mapped;
}

// The order is: the packaged index beside the list, then the cache, then the text. A stale or
// absent index adds no note and just moves on to the next source.
OpenedWorldAtlas OpenWorldAtlas(const std::string& listPath, const std::string& cacheFolder) {
    OpenedWorldAtlas opened;
    const std::optional<place_index::Source> source = ReadPlaceListSource(listPath);
    if (source) {
        const std::string name = PlaceIndexName(listPath);
        const std::string packaged = (std::filesystem::path(listPath).parent_path() / name).string();
        MappedPlaceIndex beside = MapPlaceIndex(packaged, *source);
        if (beside.state == PlaceIndexState::kGood) {
            opened.atlas = std::move(beside.atlas);
            return opened;
        }
        if (beside.state == PlaceIndexState::kDamaged) {
            opened.note = "the place index " + packaged + " is damaged (" + beside.problem +
                          "); the program's data should be installed again";
        }
        // With an empty cache folder, no cache is read and no index is written.
        const std::string cached = cacheFolder.empty() ? std::string() : cacheFolder + "/" + name;
        if (!cached.empty()) {
            MappedPlaceIndex cache = MapPlaceIndex(cached, *source);
            if (cache.state == PlaceIndexState::kGood) {
                opened.atlas = std::move(cache.atlas);
                return opened;
            }
            // A note already made about the packaged index wins over this one.
            if (cache.state == PlaceIndexState::kDamaged && opened.note.empty()) {
                opened.note = "the place index " + cached + " was damaged (" + cache.problem +
                              ") and is built again from the place list";
            }
        }
        opened.atlas = WorldAtlas::Load(listPath, &opened.problem);
        if (!opened.atlas || cached.empty()) return opened;
        // The list read from its text: its index is kept for the next start.
        std::error_code ec;
        // An error here is ignored, because the write that follows reports the failure.
        std::filesystem::create_directories(cacheFolder, ec);
        const WriteOutcome written = WriteImage(cached, opened.atlas->IndexImage());
        if (written.error != FileError::kNone && opened.note.empty()) {
            opened.note = "the place index cannot be written to " + cached + " (" +
                          FileErrorProblem(written.error, written.detail) +
                          "); the place list is read from its text at each start";
        }
        return opened;
    }
    // Unreadable: the reason as the list's reader gives it.
    opened.atlas = WorldAtlas::Load(listPath, &opened.problem);
    return opened;
}

// Builds the index from the text even when one already exists, replacing it atomically.
bool WritePlaceIndex(const std::string& listPath, const std::string& indexPath, std::string& problem) {
    const std::optional<WorldAtlas> atlas = WorldAtlas::Load(listPath, &problem);
    if (!atlas) return false;
    const WriteOutcome written = WriteImage(indexPath, atlas->IndexImage());
    if (written.error != FileError::kNone) {
        problem = "the place index " + indexPath + " cannot be written (" +
                  FileErrorProblem(written.error, written.detail) + ")";
        return false;
    }
    return true;
}

}  // namespace vantaro
