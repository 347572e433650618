#include "plugin/wire/Escaping.h"

#include <array>
#include <cstdint>

namespace {

using namespace std::string_view_literals;

constexpr char kEscape = '\\';
// In the order of their digits, from 1.
constexpr std::string_view kSpecialBytes = "\r\n\0$#=\\\t "sv;
constexpr std::string_view kFramingBytes = "\r\n$#";

// The digit of each byte; 0 for one that passes unchanged.
constexpr std::array<char, 256> kDigits = [] {
  std::array<char, 256> digits{};
  char digit = '1';
  for (const char special : kSpecialBytes) digits[static_cast<uint8_t>(special)] = digit++;
  return digits;
}();

}  // namespace

size_t EscapeBytes(const char* source, size_t count, char* destination) {
  char* out = destination;
  for (const char byte : std::string_view(source, count)) {
    const char digit = kDigits[static_cast<uint8_t>(byte)];
    if (digit != 0) *out++ = kEscape;
    *out++ = digit != 0 ? digit : byte;
  }
  return static_cast<size_t>(out - destination);
}

size_t UnescapeField(char* buffer) {
  char* out = buffer;
  for (const char* in = buffer; *in != '\0'; ++in) {
    if (*in == kEscape && in[1] == '\0') break;
    const bool escaped = *in == kEscape && in[1] >= '1' && in[1] <= '9';
    *out++ = escaped ? kSpecialBytes[static_cast<size_t>(*++in - '1')] : *in;
  }
  return static_cast<size_t>(out - buffer);
}

std::string EscapeText(std::string_view text) {
  std::string escaped;
  AppendEscaped(escaped, text);
  return escaped;
}

std::string UnescapeText(std::string_view text) {
  std::string plain(text);
  plain.resize(UnescapeField(plain.data()));
  return plain;
}

void AppendEscaped(std::string& out, std::string_view text) {
  const size_t start = out.size();
  out.resize(start + 2 * text.size());
  out.resize(start + EscapeBytes(text.data(), text.size(), out.data() + start));
}

void AppendAddress(std::string& out, std::string_view address) {
  for (size_t at = 0; (at = address.find_first_of(kFramingBytes)) != std::string_view::npos;) {
    out += address.substr(0, at);
    AppendEscaped(out, address.substr(at, 1));
    address.remove_prefix(at + 1);
  }
  out += address;
}
