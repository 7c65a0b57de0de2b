#pragma once

#include <array>
#include <cstddef>
#include <string>

// Form files are windows-1252 unless they say otherwise. The five bytes that
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control of the same number, so every byte has a character and reading then
// writing a file keeps every byte.

// The character of each byte.
extern const std::array<char16_t, 256> Cp1252ToUnicode;

// The byte for a character, or -1 when the code page has none.
int UnicodeToCp1252(char32_t codePoint);

// The length of the UTF-8 form of windows-1252 bytes, and the form itself
// written to out, which must have room for that length.
std::size_t Cp1252AsUtf8Size(const char *data, std::size_t size);
void WriteCp1252AsUtf8(char *out, const char *data, std::size_t size);

// Reads one character from UTF-8 at data[pos] and advances pos. A malformed
// sequence reads as U+FFFD and skips one byte, so the caller always progresses.
char32_t NextUtf8CodePoint(const char *data, std::size_t size, std::size_t &pos);
