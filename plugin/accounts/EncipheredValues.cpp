#include "plugin/accounts/EncipheredValues.h"

#include <new>

#include "plugin/accounts/SettingsKey.h"

std::string ReadEnciphered(const TIniFile& file, const std::string& section, const std::string& key,
                           const std::string& fallback) {
  return DecryptField(file.ReadString(section, key, EncryptField(fallback, kSettingsKey)), kSettingsKey);
}

void WriteEnciphered(TIniFile& file, const std::string& section, const std::string& key, const std::string& text) {
  const std::string letters = EncryptField(text, kSettingsKey);
  // That is how the cipher reports running out of memory; storing it would erase the field.
  if (letters.empty() && !text.empty()) throw std::bad_alloc();
  file.WriteString(section, key, letters);
}
