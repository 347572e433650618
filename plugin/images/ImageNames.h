// The client trusts no name that a server gives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The path below the Themes directory for a name as it was received. Nothing when Windows
// could take that path for anything other than a file in there.
std::optional<std::string> CheckedImagePath(std::string_view escapedName);

// True when the name can stand as a key in the settings file without adding a line or a section.
bool IsPlainKey(std::string_view escapedName);
