// The listener's keys in the section Server of the settings file.
#pragma once

#include <cstdint>

inline constexpr char kPortKey[] = "Port";
inline constexpr char kPerHostLimitKey[] = "PerHostLimit";
inline constexpr char kActiveKey[] = "Active";
inline constexpr int32_t kDefaultPerHostLimit = 16;
