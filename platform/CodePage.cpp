#include "platform/CodePage.h"

#include "platform/Win32.h"

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  CharLowerBuffA(lower.data(), lower.size());
  return lower;
}

int CompareIgnoringCase(std::string_view a, std::string_view b) {
  if (a == b) return 0;
  const int order = CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                                   static_cast<int>(b.size()));
  if (order == CSTR_LESS_THAN) return -1;
  if (order == CSTR_GREATER_THAN) return 1;
  // The collation passes over control characters and equates ligatures with their letters.
  // Such names belong to different sublists, and a right to one is no right to the other.
  return LowerCase(a).compare(LowerCase(b));
}
