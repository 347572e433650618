// Keeps separators and line ends out of text fields: each travels as a backslash and a digit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// `destination` has room for twice `count`. Returns the number of bytes written.
size_t EscapeBytes(const char* source, size_t count, char* destination);

// Unescapes a NUL-terminated field in place and returns its new length, which counts any NUL
// that it now holds. A backslash without a digit from 1 to 9 stays, unless it is the last byte.
size_t UnescapeField(char* buffer);

std::string EscapeText(std::string_view text);
std::string UnescapeText(std::string_view text);

void AppendEscaped(std::string& out, std::string_view text);

// Peers do not unescape an address, so only the bytes that would break the framing are escaped.
void AppendAddress(std::string& out, std::string_view address);
