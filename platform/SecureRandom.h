#pragma once

#include <cstddef>
#include <string>

// Letters from a to z, each equally likely, from the system's cryptographic random source.
// Throws when that source fails.
std::string SecureRandomLetters(size_t count);
