#pragma once

// Little-endian field readers and writers over a byte buffer, with the
// length-prefixed string encoding shared by the chart files of both programs:
//   length below 255:        one length byte;
//   length below 0xFFFE:     0xFF, then a 16-bit length;
//   otherwise:               0xFF, 0xFFFF, then a 32-bit length;
// followed by the characters in the narrow code page, without terminator.
// The wide form (0xFF, 0xFFFE, then a length in the same scheme, then two
// bytes per character) is accepted on reading and converted to the narrow
// code page.  Inside the program strings are UTF-8.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantaro {

// Reads fields in order from a buffer it does not own.  Every read checks
// the bytes left; the first failure stops all further reads and records what
// went wrong in words ("it ends inside the place").
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // Each returns false, leaving `value` unchanged, when the field does not
    // fit in the bytes left or an earlier read failed.  `field` names the
    // field in the problem text.
    bool ReadU8(uint8_t& value, std::string_view field);
    bool ReadU16(uint16_t& value, std::string_view field);
    bool ReadI16(int16_t& value, std::string_view field);
    bool ReadU32(uint32_t& value, std::string_view field);
    bool ReadI32(int32_t& value, std::string_view field);
    bool ReadF64(double& value, std::string_view field);
    bool Skip(size_t count, std::string_view field);
    // A length-prefixed string, returned as UTF-8.
    bool ReadString(std::string& utf8, std::string_view field);

    bool failed() const { return !problem_.empty(); }
    // What went wrong, for a message such as `Cannot read "x.vto": <problem>.`
    const std::string& problem() const { return problem_; }
    size_t offset() const { return offset_; }
    size_t remaining() const { return bytes_.size() - offset_; }

private:
    bool ReadStringLength(uint32_t& length, bool& wide, std::string_view field);
    bool Take(size_t count, std::string_view field, const uint8_t*& out);
    bool Fail(std::string problem);

    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
    std::string problem_;
};

// Appends fields to a growing buffer.
class ByteWriter {
public:
    void WriteU8(uint8_t value) { bytes_.push_back(value); }
    void WriteU16(uint16_t value);
    void WriteI16(int16_t value) { WriteU16(static_cast<uint16_t>(value)); }
    void WriteU32(uint32_t value);
    void WriteI32(int32_t value) { WriteU32(static_cast<uint32_t>(value)); }
    void WriteF64(double value);
    // A length-prefixed string from UTF-8, in the narrow code page.
    void WriteString(std::string_view utf8);
    // A length-prefixed string whose bytes are already in the narrow code page.
    void WriteNarrowString(std::string_view narrow);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace vantaro
