#include "platform/Text.h"

#include <algorithm>
#include <charconv>

namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text, int base) {
  Number value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string_view SkipLeading(std::string_view text, std::string_view characters) {
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

size_t BreakLength(std::string_view atBreak) { return atBreak.starts_with(kCrLf) ? 2 : 1; }

}  // namespace

std::optional<int32_t> ParseInteger(std::string_view text) {
  text = SkipLeading(text, " ");
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseWhole<int32_t>(text, 10);
}

std::optional<uint32_t> ParseUnsigned(std::string_view text, int base) { return ParseWhole<uint32_t>(text, base); }

std::optional<int32_t> ParseSettingInteger(std::string_view text) {
  if (!text.starts_with("0x") && !text.starts_with("0X")) return ParseInteger(text);
  const std::optional<uint32_t> bits = ParseUnsigned(text.substr(2), 16);
  if (!bits) return std::nullopt;
  return static_cast<int32_t>(*bits);
}

uint32_t LeadingNumber(std::string_view text) {
  text = SkipLeading(text, " \t\n\v\f\r");
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  uint32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  return negative ? 0 - value : value;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = text.find_first_of(kCrLf);
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + BreakLength(text.substr(end)));
  }
  return lines;
}

std::string WithCrLf(std::string_view text) {
  std::string result;
  for (size_t end = 0; (end = text.find_first_of(kCrLf)) != std::string_view::npos;) {
    result.append(text.substr(0, end)).append(kCrLf);
    text.remove_prefix(end + BreakLength(text.substr(end)));
  }
  return result.append(text);
}

std::vector<std::string_view> ClosedTokens(std::string_view text, char closer) {
  std::vector<std::string_view> tokens;
  for (size_t end = 0; (end = text.find(closer)) != std::string_view::npos; text.remove_prefix(end + 1))
    tokens.push_back(text.substr(0, end));
  return tokens;
}

std::string AsciiLowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}
