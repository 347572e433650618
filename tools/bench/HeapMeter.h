// Counts the bytes that one loaded copy of the module takes from the C library's heap.
// The hostlist belongs to the stand-in, so it is left out exactly.
#pragma once

#include <malloc.h>

#include <atomic>
#include <cstdlib>

#include "tools/standin/Probes.h"

// A redirected import has no context, so each metered module needs a number of its own.
template <int Number>
class HeapMeter {
 public:
  // Counts from 0. The module must be idle.
  static void Attach(HMODULE module) {
    held_ = peak_ = 0;
    RedirectImport(module, "malloc", Malloc);
    RedirectImport(module, "calloc", Calloc);
    RedirectImport(module, "realloc", Realloc);
    RedirectImport(module, "free", Free);
  }

  static long Held() { return held_; }
  static long Peak() { return peak_; }

 private:
  static long SizeOf(void* block) { return block ? static_cast<long>(_msize(block)) : 0; }

  static void* Count(void* block) {
    const long held = held_ += SizeOf(block);
    for (long peak = peak_; held > peak && !peak_.compare_exchange_weak(peak, held);) continue;
    return block;
  }

  static void* Malloc(size_t size) { return Count(std::malloc(size)); }
  static void* Calloc(size_t count, size_t size) { return Count(std::calloc(count, size)); }
  static void* Realloc(void* block, size_t size) {
    held_ -= SizeOf(block);
    return Count(std::realloc(block, size));
  }
  static void Free(void* block) {
    held_ -= SizeOf(block);
    std::free(block);
  }

  static inline std::atomic<long> held_ = 0;
  static inline std::atomic<long> peak_ = 0;
};
