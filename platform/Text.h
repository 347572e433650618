// Numbers, lines and tokens in 8-bit text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kCrLf = "\r\n";

// The whole text as a decimal integer; leading blanks and a sign are allowed.
std::optional<int32_t> ParseInteger(std::string_view text);

// The whole text as nothing but digits.
std::optional<uint32_t> ParseUnsigned(std::string_view text, int base = 10);

// A number in the settings file: decimal, or any 32 bits in hexadecimal after "0x".
std::optional<int32_t> ParseSettingInteger(std::string_view text);

// The signed decimal number at the start of the text, wrapped to 32 bits; 0 without digits.
uint32_t LeadingNumber(std::string_view text);

// A line ends at CR LF, CR or LF. A break at the very end adds no line.
std::vector<std::string> SplitLines(std::string_view text);

// Turns each lone CR or LF into CR LF.
std::string WithCrLf(std::string_view text);

// The tokens that `closer` ends, empty ones included. Text after the last closer is no token.
std::vector<std::string_view> ClosedTokens(std::string_view text, char closer);

std::string AsciiLowerCase(std::string_view text);
