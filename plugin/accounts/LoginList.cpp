#include "plugin/accounts/LoginList.h"

#include <set>

#include "platform/Text.h"

namespace {
constexpr char kEntryEnd = '|';
}

LoginList ParseLoginList(std::string_view value) {
  const std::vector<std::string_view> entries = ClosedTokens(value, kEntryEnd);
  return {entries.begin(), entries.end()};
}

std::string FormatLoginList(const LoginList& entries) {
  std::string value;
  for (const std::string& entry : entries) value += entry + kEntryEnd;
  return value;
}

uint32_t FreeLoginNumber(const LoginList& entries) {
  std::set<uint32_t> used;
  for (const std::string& entry : entries) used.insert(LeadingNumber(entry));
  uint32_t number = 0;
  while (used.contains(number)) ++number;
  return number;
}
