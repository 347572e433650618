// The cipher of the settings file's text fields: a variant of the PC1 stream cipher with a
// 256-bit key. It obscures and no more. Stored settings depend on every detail of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The letters of a text of length n number at most 2 * n + kCipherOverhead.
inline constexpr size_t kCipherOverhead = 18;

// Both return their input when the key text is empty, and the empty text when memory runs out.
std::string EncryptField(std::string_view text, std::string_view keyText);
std::string DecryptField(std::string_view letters, std::string_view keyText);

// EncryptField with the given filler in place of a random one.
std::string EncryptWithFiller(std::string_view filler, std::string_view text, std::string_view keyText);
