// Letter case in the system code page. Native test builds link an ASCII version instead.
#pragma once

#include <string>
#include <string_view>

std::string LowerCase(std::string_view text);

// Orders by the user's locale. Gives 0 only for texts that differ in nothing but letter case.
int CompareIgnoringCase(std::string_view a, std::string_view b);
