#pragma once

// The layout of a place index: the world place list parsed once and laid out
// so that a program maps the file and answers searches from it without
// reading the list's text.  All numbers in this machine's byte order (the
// header's byte-order mark tells a file of another machine, which is then
// built again); every section starts on a multiple of eight bytes.
//
//   Header                       offsets and sizes of the sections below
//   records   Record[placeCount]  one per place, in the list's order
//   texts     char[]              each text once: a 32-bit length, then its bytes
//   firstKey  uint32[placeCount+1] keys of place i: firstKey[i] .. firstKey[i + 1]
//   keys      Key[keyCount]       the folded names of each place, in the list's order
//   byKey     KeyPlace[keyCount]  the same keys sorted by their folded text
//   byId      uint32[placeCount]  place numbers sorted by GeoNames id
//
// Nothing in a file is trusted beyond its checksum: every text reference,
// key number and place number is checked against its section when read.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantaro::place_index {

inline constexpr char kMagic[8] = {'V', 'n', 't', 'P', 'l', 'I', 'd', 'x'};
inline constexpr uint32_t kVersion = 1;
inline constexpr uint32_t kByteOrderMark = 0x01020304;

enum Section : int { kRecords, kTexts, kFirstKey, kKeys, kByKey, kById, kSectionCount };

struct Header {
    char magic[8];
    uint32_t version;
    uint32_t byteOrder;  // kByteOrderMark as written
    uint64_t fileBytes;
    uint64_t checksum;  // IndexChecksum of the whole file, this field counted as zero
    // The gzip place list the index was made from: its size in bytes and the
    // CRC-32 and length of its text (the gzip trailer).
    uint64_t sourceBytes;
    uint32_t sourceCrc;
    uint32_t sourceLength;
    uint32_t placeCount;
    uint32_t keyCount;
    uint64_t offset[kSectionCount];
    uint64_t bytes[kSectionCount];
};

// The texts of a place, each a reference into `texts`.
enum Text : int {
    kName,
    kAsciiName,
    kAdmin1,
    kCountryCode,
    kCountry,
    kZoneId,
    kAlternates,
    kAdmin1Code,
    kFoldedRegion,   // admin1 folded, for the narrowing pieces
    kFoldedCountry,  // country name folded
    kTextCount
};

struct Record {
    int64_t id;
    int64_t population;
    int32_t latitude;   // arc-seconds, north positive
    int32_t longitude;  // arc-seconds, west positive
    uint32_t text[kTextCount];
};

struct Key {
    uint32_t text;      // the folded name
    int32_t alternate;  // -1: the place's own name; else the alternate's number
};

struct KeyPlace {
    uint32_t text;
    uint32_t place;
};

static_assert(sizeof(Header) == 152);
static_assert(sizeof(Record) == 64);
static_assert(sizeof(Key) == 8 && sizeof(KeyPlace) == 8);

// The identity of a gzip place list as an index records it.
struct Source {
    uint64_t bytes = 0;   // the file's size
    uint32_t crc = 0;     // CRC-32 of its text (gzip trailer)
    uint32_t length = 0;  // its text's length modulo 2^32 (gzip trailer)
};
static_assert(sizeof(Source) == 16 && offsetof(Header, sourceLength) == offsetof(Header, sourceBytes) + 12);

// The identity from the file's bytes, or from its size and its last eight
// bytes (the trailer, both numbers least significant byte first).
inline Source SourceOfTrailer(uint64_t fileBytes, const unsigned char* trailer) {
    Source s;
    s.bytes = fileBytes;
    for (int i = 3; i >= 0; --i) {
        s.crc = (s.crc << 8) | trailer[i];
        s.length = (s.length << 8) | trailer[4 + i];
    }
    return s;
}
inline Source SourceOfGzip(std::string_view file) {
    if (file.size() < 8) return Source{file.size(), 0, 0};
    return SourceOfTrailer(file.size(), reinterpret_cast<const unsigned char*>(file.data() + file.size() - 8));
}

// A 64-bit checksum of an index image with its checksum field counted as
// zero: four interleaved multiply-rotate lanes over 8-byte words, fast
// enough to check a whole index at every start.  Finds damage, not
// forgery.
uint64_t IndexChecksum(std::string_view image);

}  // namespace vantaro::place_index
