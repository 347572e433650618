/*
 * Turns a condition that is not met into an exception with the given text.
 */
#pragma once

#include <stdexcept>

inline void Require(bool met, const char* failure) {
  if (!met) throw std::runtime_error(failure);
}
