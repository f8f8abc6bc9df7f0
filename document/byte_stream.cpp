/*
 * Implements the little-endian field reader and writer declared in the header. Every read goes
 * through Take, which checks the bytes left and advances the offset, and through Fail, which keeps
 * only the first problem. So once a read fails, every later read returns false at once and the
 * first message survives. The writer picks its length prefix by the same thresholds the reader
 * decodes, so a string written here reads back with the same length.
 */
#include "document/byte_stream.h"

#include <bit>
#include <utility>

#include "base/text_encoding.h"

namespace vantaro {

// Returns false so that callers can end with `return Fail(...)`; a later failure never replaces
// the first problem.
bool ByteReader::Fail(std::string problem) {
    if (problem_.empty()) problem_ = std::move(problem);
    return false;
}

bool ByteReader::Take(size_t count, std::string_view field, const uint8_t*& out) {
    if (failed()) return false;
    // Comparing against remaining(), rather than adding count to the offset, keeps a huge count
    // from wrapping around. On failure, the offset and `out` stay as they were.
    if (count > remaining()) {
        return Fail("it ends inside the " + std::string(field) + " (byte " + std::to_string(offset_) + " of " +
                    std::to_string(bytes_.size()) + ")");
    }
    out = bytes_.data() + offset_;
    offset_ += count;
    return true;
}

bool ByteReader::ReadU8(uint8_t& value, std::string_view field) {
    const uint8_t* p = nullptr;
    if (!Take(1, field, p)) return false;
    value = p[0];
    return true;
}

bool ByteReader::ReadU16(uint16_t& value, std::string_view field) {
    const uint8_t* p = nullptr;
    if (!Take(2, field, p)) return false;
    value = static_cast<uint16_t>(p[0] | (p[1] << 8));
    return true;
}

bool ByteReader::ReadI16(int16_t& value, std::string_view field) {
    uint16_t u = 0;
    if (!ReadU16(u, field)) return false;
    value = static_cast<int16_t>(u);
    return true;
}

bool ByteReader::ReadU32(uint32_t& value, std::string_view field) {
    const uint8_t* p = nullptr;
    if (!Take(4, field, p)) return false;
    value = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
            (static_cast<uint32_t>(p[3]) << 24);
    return true;
}

bool ByteReader::ReadI32(int32_t& value, std::string_view field) {
    uint32_t u = 0;
    if (!ReadU32(u, field)) return false;
    value = static_cast<int32_t>(u);
    return true;
}

bool ByteReader::ReadF64(double& value, std::string_view field) {
    const uint8_t* p = nullptr;
    if (!Take(8, field, p)) return false;
    uint64_t u = 0;
    // Takes the bytes from the last to the first, so p[7] ends up in the top byte; this is
    // little-endian, the same order WriteF64 writes.
    for (int i = 7; i >= 0; --i) u = (u << 8) | p[i];
    value = std::bit_cast<double>(u);
    return true;
}

bool ByteReader::Skip(size_t count, std::string_view field) {
    const uint8_t* p = nullptr;
    return Take(count, field, p);
}

bool ByteReader::ReadStringLength(uint32_t& length, bool& wide, std::string_view field) {
    uint8_t b = 0;
    uint16_t w = 0;
    if (!ReadU8(b, field)) return false;
    if (b < 0xFF) {
        length = b;
        return true;
    }
    if (!ReadU16(w, field)) return false;
    // The !wide guard lets the marker be taken only once: inside the restarted length, a 16-bit
    // 0xFFFE is a plain length. For example, FF FE FF 05 reads as wide with 5 characters, which is
    // 10 bytes.
    if (w == 0xFFFE && !wide) {
        // Wide characters: the length starts over in the same scheme.
        wide = true;
        return ReadStringLength(length, wide, field);
    }
    if (w < 0xFFFF) {
        length = w;
        return true;
    }
    return ReadU32(length, field);
}

bool ByteReader::ReadString(std::string& utf8, std::string_view field) {
    if (failed()) return false;
    bool wide = false;
    uint32_t length = 0;
    if (!ReadStringLength(length, wide, std::string(field) + " length")) return false;
    // Counted in 64 bits so that a 32-bit length doubled for wide characters cannot wrap before
    // the comparison below.
    const uint64_t byteCount = static_cast<uint64_t>(length) * (wide ? 2u : 1u);
    if (byteCount > remaining()) {
        return Fail("the " + std::string(field) + " declares " + std::to_string(length) + " characters but only " +
                    std::to_string(remaining()) + " bytes follow (byte " + std::to_string(offset_) + ")");
    }
    const uint8_t* p = nullptr;
    // The check just above has shown that the bytes are there, so this Take succeeds.
    Take(static_cast<size_t>(byteCount), field, p);
    if (wide) {
        utf8 = Utf16LeToUtf8ViaCp1252(std::span<const uint8_t>(p, static_cast<size_t>(byteCount)));
    } else {
        utf8 = Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(byteCount)));
    }
    return true;
}

void ByteWriter::WriteU16(uint16_t value) {
    bytes_.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<uint8_t>(value >> 8));
}

void ByteWriter::WriteU32(uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
}

void ByteWriter::WriteF64(double value) {
    const auto u = std::bit_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>((u >> (8 * i)) & 0xFF));
}

void ByteWriter::WriteString(std::string_view utf8) { WriteNarrowString(Utf8ToCp1252(utf8)); }

void ByteWriter::WriteNarrowString(std::string_view narrow) {
    const size_t length = narrow.size();
    // Mirrors ReadStringLength: after the 0xFF byte, 0xFFFE and 0xFFFF are markers, so a length of
    // 0xFFFE or more takes the 32-bit form. A 300-byte string starts FF 2C 01.
    if (length < 0xFF) {
        WriteU8(static_cast<uint8_t>(length));
    } else if (length < 0xFFFE) {
        WriteU8(0xFF);
        WriteU16(static_cast<uint16_t>(length));
    } else {
        WriteU8(0xFF);
        WriteU16(0xFFFF);
        WriteU32(static_cast<uint32_t>(length));
    }
    bytes_.insert(bytes_.end(), narrow.begin(), narrow.end());
}

}  // namespace vantaro
