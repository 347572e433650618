#pragma once

#include <algorithm>
#include <cstdint>

// A time from the settings, for Windows' waits and timers. Too long a time saturates just
// below INFINITE. A negative one wraps, which makes the small ones as good as endless.
constexpr uint32_t SecondsToMilliseconds(int32_t seconds) {
  return static_cast<uint32_t>(std::min<int64_t>(int64_t{seconds} * 1000, UINT32_MAX - 1));
}
