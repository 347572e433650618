// Letter case for native builds, where there is no Windows to ask.
#include "platform/CodePage.h"
#include "platform/Text.h"

std::string LowerCase(std::string_view text) { return AsciiLowerCase(text); }

int Collate(std::string_view a, std::string_view b) { return LowerCase(a).compare(LowerCase(b)); }
