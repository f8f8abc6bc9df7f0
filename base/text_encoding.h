#pragma once

// Text on disk is in the Windows-1252 code page (the narrow code page of the
// chart files and text exchange formats); inside the program every string is
// UTF-8.  Each of the 256 bytes has a code point (the five bytes the code page
// leaves unassigned map to U+0081, U+008D, U+008F, U+0090 and U+009D, as the
// platform's own conversion does), so reading and writing back an unchanged
// string gives the same bytes.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vantaro {

// Code point of a Windows-1252 byte.
char32_t Cp1252ToCodePoint(unsigned char byte);

// Windows-1252 byte of a code point, or -1 when the code page has no form
// for it.
int CodePointToCp1252(char32_t codePoint);

// Windows-1252 bytes to UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes.  A character without a Windows-1252 form, and
// each byte of a malformed UTF-8 sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

// UTF-16 little-endian code units (two bytes each; an odd last byte is
// ignored) to UTF-8 through the narrow code page: a character without a
// Windows-1252 form (a surrogate pair counts as one character) becomes "?".
std::string Utf16LeToUtf8ViaCp1252(std::span<const uint8_t> bytes);

}  // namespace vantaro
