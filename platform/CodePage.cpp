#include "platform/CodePage.h"

#include "platform/Win32.h"

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  CharLowerBuffA(lower.data(), lower.size());
  return lower;
}

int Collate(std::string_view a, std::string_view b) {
  if (a == b) return 0;
  const int order = CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                                   static_cast<int>(b.size()));
  return order == 0 ? a.compare(b) : order - CSTR_EQUAL;
}
