#include "plugin/images/ImageNames.h"

#include <algorithm>

#include "platform/Text.h"
#include "plugin/wire/Escaping.h"

namespace {

// More than any path that Windows opens, in any code page. A far longer name would keep
// the client creating directories for hours.
constexpr size_t kMaxNameLength = 2048;

bool HasControlByte(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<uint8_t>(c) < 0x20; });
}

// Windows goes by the part before the first dot, less its trailing blanks, in any directory.
bool IsDeviceName(std::string_view component) {
  std::string stem = AsciiLowerCase(component.substr(0, component.find('.')));
  stem.erase(stem.find_last_not_of(' ') + 1);
  for (const char* device : {"con", "prn", "aux", "nul", "conin$", "conout$", "clock$"})
    if (stem == device) return true;
  if (!stem.starts_with("com") && !stem.starts_with("lpt")) return false;
  std::string_view number = std::string_view(stem).substr(3);
  // The superscripts 1, 2 and 3 count as digits, in the Latin code pages and in UTF-8.
  if (number.starts_with('\xC2')) number.remove_prefix(1);
  return number.size() == 1 && number.find_first_of("0123456789\xB9\xB2\xB3") == 0;
}

// Windows drops trailing dots and blanks, so ".. " is as good as "..".
// An empty one is harmless, and shows where a double-byte character ends in the backslash's byte.
bool IsOrdinaryComponent(std::string_view component) {
  return component.empty() || (component.find_first_not_of(". ") != std::string_view::npos && !IsDeviceName(component));
}

}  // namespace

std::optional<std::string> CheckedImagePath(std::string_view escapedName) {
  if (escapedName.size() > kMaxNameLength) return std::nullopt;
  std::string path = UnescapeText(escapedName);
  if (HasControlByte(escapedName) || HasControlByte(path) || path.find(':') != std::string::npos) return std::nullopt;
  std::string closed = path + '\\';
  std::replace(closed.begin(), closed.end(), '/', '\\');
  const std::vector<std::string_view> components = ClosedTokens(closed, '\\');
  if (components.front().empty() || components.back().empty()) return std::nullopt;
  if (!std::all_of(components.begin(), components.end(), IsOrdinaryComponent)) return std::nullopt;
  return path;
}

bool IsPlainKey(std::string_view escapedName) {
  return !escapedName.empty() && !HasControlByte(escapedName) && escapedName.find('=') == std::string_view::npos &&
         escapedName.find_first_of(" [;") != 0 && escapedName.back() != ' ';
}
