// What the fuzz targets share.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/support/Fakes.h"

inline void Check(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "Broken promise: %s\n", promise);
  std::abort();
}

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// A "~" in the input ends one receive, so the fuzzer also chooses where the stream is cut.
inline MemoryStream CutIntoReceives(std::string_view input) {
  MemoryStream stream;
  const std::string closed = std::string(input) + '~';
  for (const std::string_view chunk : ClosedTokens(closed, '~')) stream.Incoming.emplace_back(chunk);
  return stream;
}
