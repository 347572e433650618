#include "plugin/images/FileStamp.h"

#include "platform/Text.h"

std::string FileStamp(uint32_t size, uint64_t fileTime) {
  return std::to_string(size) + '_' + std::to_string(static_cast<uint32_t>(fileTime >> 32)) + '-' +
         std::to_string(static_cast<uint32_t>(fileTime));
}

bool IsFileStamp(std::string_view text) {
  const size_t sizeEnd = text.find('_');
  const size_t highEnd = text.find('-', sizeEnd);
  if (highEnd == std::string_view::npos) return false;
  const auto size = ParseUnsigned(text.substr(0, sizeEnd));
  const auto high = ParseUnsigned(text.substr(sizeEnd + 1, highEnd - sizeEnd - 1));
  const auto low = ParseUnsigned(text.substr(highEnd + 1));
  return size && high && low && text == FileStamp(*size, uint64_t{*high} << 32 | *low);
}

std::optional<uint32_t> SizeInStamp(std::string_view stamp) {
  if (stamp.find('_') == std::string_view::npos) return std::nullopt;
  const std::string_view digits = stamp.substr(0, stamp.find_first_not_of("0123456789"));
  return digits.empty() ? 0 : ParseUnsigned(digits);
}
