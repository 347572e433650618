// Letter case in the system code page. Native test builds link an ASCII version instead.
#pragma once

#include <string>
#include <string_view>

std::string LowerCase(std::string_view text);

// Orders by the user's locale, letter case ignored. It also passes over some characters,
// and equates ligatures with their letters.
int Collate(std::string_view a, std::string_view b);
