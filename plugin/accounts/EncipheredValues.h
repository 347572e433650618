// The text fields that the settings file holds in enciphered form.
#pragma once

#include <string>

#include "cipher/Unit5.h"
#include "platform/IniFile.h"

// The longest text that can always be stored.
inline constexpr size_t kMaxEncipheredTextLength = (TIniFile::kMaxValueLength - kCipherOverhead) / 2;

// `fallback` is plain text, and applies only while the key is absent.
std::string ReadEnciphered(const TIniFile& file, const std::string& section, const std::string& key,
                           const std::string& fallback = {});

void WriteEnciphered(TIniFile& file, const std::string& section, const std::string& key, const std::string& text);
