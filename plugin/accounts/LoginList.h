// The value of the key LoginList: the section name of each login, each followed by "|".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using LoginList = std::vector<std::string>;

LoginList ParseLoginList(std::string_view value);
std::string FormatLoginList(const LoginList& entries);

// The smallest number that no entry holds.
uint32_t FreeLoginNumber(const LoginList& entries);
